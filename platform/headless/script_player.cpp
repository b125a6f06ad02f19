#include "platform/headless/script_player.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/headless/picture_files.h"

namespace zelvoria {
namespace {

InputEvent pointerMove(int16_t x, int16_t y) {
  InputEvent event;
  event.type = InputEvent::Type::kMouseMove;
  event.x = x;
  event.y = y;
  return event;
}

InputEvent buttonChange(uint8_t button, bool pressed) {
  InputEvent event;
  event.type = InputEvent::Type::kMouseButton;
  event.button = button;
  event.pressed = pressed;
  return event;
}

// `now_ns` plus `seconds`; a wait longer than the clock can count never ends
// (the run's time limit ends it).
int64_t waitEnd(int64_t now_ns, double seconds) {
  const double room = static_cast<double>(std::numeric_limits<int64_t>::max() - now_ns);
  const double wait_ns = std::round(seconds * 1e9);
  if (!(wait_ns < room)) return std::numeric_limits<int64_t>::max();
  return now_ns + static_cast<int64_t>(wait_ns);
}

}  // namespace

void ScriptPlayer::runAtPoll(int64_t now_ns, const Frame& shown, std::vector<InputEvent>& deliver) {
  if (done_) return;
  while (current_ < commands_.size()) {
    if (!step(now_ns, shown, deliver)) return;
  }
  done_ = true;
}

void ScriptPlayer::next() {
  ++current_;
  typed_ = 0;
  started_ = false;
  until_ns_ = 0;
}

bool ScriptPlayer::step(int64_t now_ns, const Frame& shown, std::vector<InputEvent>& deliver) {
  const ScriptCommand& command = commands_[current_];
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::kKey:
    case Kind::kType:
      deliver.push_back(command.keys[typed_++]);
      if (typed_ == command.keys.size()) next();
      return false;
    case Kind::kMove:
      deliver.push_back(pointerMove(command.x, command.y));
      next();
      return false;
    case Kind::kPress:
    case Kind::kRelease:
      deliver.push_back(buttonChange(command.button, command.kind == Kind::kPress));
      next();
      return false;
    case Kind::kClick:
      if (!started_) {
        deliver.push_back(pointerMove(command.x, command.y));
        deliver.push_back(buttonChange(command.button, true));
        started_ = true;
        until_ns_ = now_ns + kClickHoldNs;
        return false;
      }
      if (now_ns < until_ns_) return false;
      deliver.push_back(buttonChange(command.button, false));
      next();
      return false;
    case Kind::kWait:
      if (!started_) {
        started_ = true;
        until_ns_ = waitEnd(now_ns, command.seconds);
      }
      if (now_ns < until_ns_) return false;
      next();
      return true;
    case Kind::kShot:
    case Kind::kDump:
      try {
        if (command.kind == Kind::kShot) {
          writeShotPng(command.file, shown);
        } else {
          writePageDump(command.file, shown);
        }
      } catch (const std::exception& error) {
        write_errors_.push_back("line " + std::to_string(command.line) + ": " + error.what());
      }
      next();
      return true;
  }
  return false;
}

}  // namespace zelvoria
