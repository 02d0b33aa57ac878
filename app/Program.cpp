// Start-up: the main window, then the speed dialog, then the About box, then the event loop.
// Icon lookups wait until they are needed or the first picture is on the screen.
#include <QFile>

#include "app/MainWindow.h"
#include "dialogs/AboutBox.h"
#include "dialogs/SpeedDialog.h"
#include "platform/qt/AfterFirstPaint.h"
#include "platform/qt/Application.h"
#include "platform/qt/LazyIconStyle.h"
#include "storage/Settings.h"
#include "storage/StateFile.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  Application::setApplicationName("Rotix");
  Application::setStyle(new LazyIconStyle);
  const std::string settingsPath =
      FindSettingsPath(QFile::encodeName(Application::applicationFilePath()).toStdString());

  MainWindow form(settingsPath, FindStatePath());
  SpeedDialog config(&form, settingsPath);
  AboutBox about(&form);
  form.AttachDialogs(config, about);
  form.show();
  RunAfterFirstPaint(form, [&form] { form.LoadButtonIcons(); });
  return Application::exec();
}
