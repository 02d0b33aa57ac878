// Finds and opens the drawing module of `rotix-cli render` (see RenderPicture.h).
#pragma once

#include <string>

#include "cli/RenderPicture.h"

// The module beside the executable (build tree) or in the install's library folder.
// Returns nullptr and sets `error` when neither can be opened.
RenderPngFunction* LoadRenderPng(std::string& error);
