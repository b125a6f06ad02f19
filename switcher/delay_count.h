// The busy-loop count of one short visual pause, by processor rating.
#pragma once

namespace zelvoria {

long SwitcherDelayCount(int mhz);

}  // namespace zelvoria
