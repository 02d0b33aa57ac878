// Work that need not hold up the first picture: run once the window has painted itself.
#pragma once

#include <QWidget>
#include <functional>

// Runs `work` from the event loop right after the first paint of `window` (or of any
// widget in it) has gone to the screen.
void RunAfterFirstPaint(QWidget& window, std::function<void()> work);
