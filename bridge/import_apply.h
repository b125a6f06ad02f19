// Carries out an import plan with the desk calendar's own writers: the
// reminder file of a day, the icon file's Remind switch, the alarm store.
#pragma once

#include <string>

#include "bridge/import_plan.h"
#include "calendar/dorvane_state.h"

namespace zelvoria {

// 0 when every change was kept; otherwise the DOS error of the first write
// the drive refused, with `failure` saying which (the changes before it
// stay, each record whole).
int ApplyImport(DorvaneState& state, const ImportPlan& plan, std::string& failure);

}  // namespace zelvoria
