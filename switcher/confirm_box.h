// The yes-or-no box before a deletion: Continue and Abort, by key or click.
#pragma once

#include <string>
#include <string_view>

#include "switcher/kivetra_run.h"

namespace zelvoria {

inline constexpr std::string_view kContinueAnswer = "Continue";
inline constexpr std::string_view kAbortAnswer = "Abort";

// Gives "Continue", "Abort" or the key that was pressed. A mouse button
// counts only when it goes down after the box is shown: one still held
// from the click that opened the box is waited out first.
std::string ConfirmBox(KivetraRun& run, std::string_view text);

}  // namespace zelvoria
