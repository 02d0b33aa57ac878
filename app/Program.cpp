// Start-up: the main window, then the speed dialog, then the About box, then the event loop.
#include <QFile>

#include "app/Main.h"
#include "app/Settings.h"
#include "dialogs/About.h"
#include "dialogs/Configuration.h"
#include "platform/qt/Application.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  Application::setApplicationName("Rotix");
  const std::string settingsPath =
      FindSettingsPath(QFile::encodeName(Application::applicationFilePath()).toStdString());

  TForm1 form(settingsPath);
  TConfigForm config(&form, settingsPath);
  TAboutBox about(&form);
  form.AttachDialogs(config, about);
  form.show();
  return Application::exec();
}
