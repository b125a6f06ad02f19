// Scripted runs of the whole calendar for the tests of its screens: a
// drive with the CALENDAR folder, and a run that its time limit stops
// during a pause, so that what the pause shows can be read.
#pragma once

#include <functional>
#include <string>

#include "tests/calendar/dorvane_run.h"

namespace zelvoria::testing {

inline DorvaneSetup Script(const std::string& script,
                           std::function<void(TestDrive&)> prepare = nullptr) {
  DorvaneSetup setup = Playing(script);
  setup.prepare_drive = [prepare](TestDrive& drive) {
    drive.folder("CALENDAR");
    if (prepare) prepare(drive);
  };
  return setup;
}

// The script waits on after its last command, so that the time limit, not
// the end of the script, stops the run.
inline DorvaneSetup StoppedAt(double seconds, DorvaneSetup setup) {
  setup.script += "wait 100\n";
  setup.limit_seconds = seconds;
  return setup;
}

inline DorvaneSetup At(int hour, int minute, DorvaneSetup setup) {
  setup.seconds = hour * 3600 + minute * 60;
  return setup;
}

inline std::string Record(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

}  // namespace zelvoria::testing
