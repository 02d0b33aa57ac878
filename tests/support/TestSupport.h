// Helpers shared by the tests.
#pragma once

#include "platform/Pause.h"

// Replaces the animation pause with a no-op for the lifetime of the object.
class NoPauseScope {
 public:
  NoPauseScope() {
    SetPauseHandler([](int) {});
  }
  ~NoPauseScope() { SetPauseHandler(nullptr); }
  NoPauseScope(const NoPauseScope&) = delete;
  NoPauseScope& operator=(const NoPauseScope&) = delete;
};
