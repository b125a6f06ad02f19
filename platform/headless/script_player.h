// Plays a headless script as a person at the keyboard would: each command
// waits for an input poll at which the program had taken all it was given
// (its type-ahead buffer empty, the pointer read), and at most one key press
// or pointer action is delivered per poll.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/frame.h"
#include "platform/headless/script.h"

namespace zelvoria {

inline constexpr int64_t kClickHoldNs = 50'000'000;  // a click holds the button 50 ms

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

  // Runs the script at an input poll that found nothing waiting, at machine
  // time `now_ns`. Appends what is delivered at this poll to `deliver`; shots
  // and dumps are taken of `shown`.
  void runAtPoll(int64_t now_ns, const Frame& shown, std::vector<InputEvent>& deliver);

  // True once every command has run and the program polled again after the
  // last one, so it has seen everything the script gave it.
  bool done() const { return done_; }

  // Files that could not be written, one message each.
  const std::vector<std::string>& writeErrors() const { return write_errors_; }

 private:
  // Runs the current command; true when the next command may run at the same
  // poll (nothing was delivered).
  bool step(int64_t now_ns, const Frame& shown, std::vector<InputEvent>& deliver);
  void next();

  std::vector<ScriptCommand> commands_;
  std::size_t current_ = 0;
  std::size_t typed_ = 0;  // characters of the current type command delivered
  bool started_ = false;   // the current wait or click has begun
  int64_t until_ns_ = 0;   // when the current wait ends or click releases
  bool done_ = false;
  std::vector<std::string> write_errors_;
};

}  // namespace zelvoria
