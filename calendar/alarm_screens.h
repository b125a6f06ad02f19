// The alarm panel's wait for Enter: a fixed stretch of the machine's clock,
// so that it lasts as long in the window as headless.
#pragma once

namespace zelvoria {

inline constexpr double kAlarmWaitSeconds = 30.0;

}  // namespace zelvoria
