// What the command interpreter needs of the machine beyond the drive and
// the screen: keys, the break keys, machine time for each batch line and
// the machine's own clock. Every service may be left empty: tests and the
// fuzz target run the interpreter over a drive alone.
#pragma once

#include <functional>
#include <string>

namespace zelvoria {

struct CommandServices {
  // Waits for one key and gives it as Machine::waitKey gives it.
  std::function<std::string()> wait_key;
  // True when Ctrl+C or Ctrl+Break is waiting; the key is taken.
  std::function<bool()> break_pressed;
  // One batch line ran: machine time passes, as it did on the PC.
  std::function<void()> batch_line;
  // The machine's clock: "MM-DD-YYYY" and "HH:MM:SS".
  std::function<std::string()> date;
  std::function<std::string()> time;
  // Sets the machine's clock (never the host's); false when refused.
  std::function<bool(int month, int day, int year)> set_date;
  std::function<bool(int hour, int minute, int second)> set_time;
};

}  // namespace zelvoria
