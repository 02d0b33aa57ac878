// The application object and its error display: an exception that escapes a command is
// shown to the user with its text, and the program goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

class QAction;

// Receives the text of an error that ended a command.
using ErrorDisplay = std::function<void(const std::string& message)>;

// Shows the message with the installed display (by default a message box).
void ShowError(const std::string& message);
// Installs a display, an empty one restores the message box; returns the one it replaced.
ErrorDisplay SetErrorDisplay(ErrorDisplay display);

// Runs a command; an exception it throws goes to the error display instead of the event loop.
template <typename Command>
void RunGuarded(Command&& command) noexcept {
  try {
    command();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

// Runs `command` whenever the action is triggered, guarded as above.
void ConnectGuarded(QAction* action, QObject* context, std::function<void()> command);

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  // Last resort for handlers not connected through RunGuarded (event overrides).
  bool notify(QObject* receiver, QEvent* event) override;
};
