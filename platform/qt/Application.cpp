#include "platform/qt/Application.h"

#include <QAction>
#include <QMessageBox>

namespace {

ErrorDisplay& InstalledDisplay() {
  static ErrorDisplay display;
  return display;
}

void ShowMessageBox(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromStdString(message), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ShowError(const std::string& message) {
  const ErrorDisplay& display = InstalledDisplay();
  if (display) {
    display(message);
  } else {
    ShowMessageBox(message);
  }
}

ErrorDisplay SetErrorDisplay(ErrorDisplay display) {
  ErrorDisplay previous = std::move(InstalledDisplay());
  InstalledDisplay() = std::move(display);
  return previous;
}

void ConnectGuarded(QAction* action, QObject* context, std::function<void()> command) {
  QObject::connect(action, &QAction::triggered, context,
                   [command = std::move(command)] { RunGuarded(command); });
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}
