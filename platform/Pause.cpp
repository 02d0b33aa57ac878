#include "platform/Pause.h"

#include <chrono>
#include <thread>

namespace {
PauseHandler g_handler = nullptr;
}

void Pause(int milliseconds) {
  if (g_handler != nullptr) {
    g_handler(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetPauseHandler(PauseHandler handler) { g_handler = handler; }
