// Changes a settings file's text value by value: the user's own lines,
// comments and spelling stay, and only the values that changed are
// rewritten in place (a value the file lacks is added to its section).
#pragma once

#include <string>

#include "apps/desktop/port_settings.h"

namespace zelvoria {

// `text` with every value that differs between `from` and `to` set to its
// value in `to`; the lines of a gamepad button that `to` leaves out go.
std::string updateSettingsText(const std::string& text, const PortSettings& from,
                               const PortSettings& to);

}  // namespace zelvoria
