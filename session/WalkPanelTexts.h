// The words of the step panel in one of the four languages.
#pragma once

#include <string>

#include "session/Session.h"

struct WalkPanelTexts {
  std::string counter;   // "Step 3 / 17 · R'"; empty when the counter is hidden
  std::string sentence;  // the step, "Finished!" or the verdict; empty when hidden
  // The verdict is two lines and takes the counter's line as well.
  bool sentenceTakesCounterLine = false;
};

// languageCode: 101 Dutch, 102 French, 103 Italian, anything else English.
WalkPanelTexts PanelTexts(const Session& session, int languageCode);
