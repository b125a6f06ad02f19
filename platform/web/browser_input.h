// The page's input as the web host reads it: the page's event handlers call
// the exported functions below (see web_library.js), which translate at once
// and queue the machine's events until the host polls.
#pragma once

#include <vector>

#include "platform/input_event.h"

namespace zelvoria {

// Moves the queued events to `out`.
void takeBrowserInput(std::vector<InputEvent>& out);
bool browserInputWaiting();
void clearBrowserInput();

}  // namespace zelvoria
