// Writes the program's icon, as the windows paint it, to a PNG file of the given size, so
// the installed icon is made from the same drawing at every build.
// Usage: rotix-make-icon SIZE OUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "dialogs/ProgramIcon.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: rotix-make-icon SIZE OUT.png\n");
    return 2;
  }
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!ProgramIconPixmap(std::atoi(argv[1])).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "rotix-make-icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
