#include "platform/machine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/clipboard.h"
#include "platform/command/command_interpreter.h"
#include "platform/command/text_console.h"
#include "platform/cp437_text.h"
#include "platform/dos/dos.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse_driver.h"
#include "platform/machine_stop.h"
#include "platform/random.h"
#include "platform/sound/sound.h"
#include "platform/timer_chip.h"
#include "platform/video/display.h"
#include "platform/video/glyph_sets.h"
#include "platform/video/video_bios.h"

namespace zelvoria {

namespace {

constexpr double kTicksPerSecond = TimerChip::kInputHz / 65536.0;  // about 18.2065
constexpr int64_t kTicksPerDay = 0x1800B0;                         // BIOS midnight rollover
// Processor cycles that one step of a program's empty counting loop costs:
// the loops count in floating point, which that era's processors did slowly.
constexpr double kBusyLoopCyclesPerStep = 2000.0;
// Cycles of one AAM instruction by processor class 1-5.
constexpr int kAamCycles[6] = {0, 83, 83, 16, 17, 15};
constexpr double kFmAccessSeconds = 1e-6;  // one port access to the FM card
// Polls that do not wait after input arrived or was read: enough for a loop
// that reads the mouse and the clock around its keyboard poll to come round
// to its key and answer it, few enough that one that leaves its input alone
// spins only briefly.
constexpr int kPollsWithoutWaitAfterInput = 8;
// Keyboard polls without a mouse read in between after which a pointer
// change counts as seen: the program is not looking at the mouse. Loops
// that look at both poll the keyboard once or twice per mouse read.
constexpr int kKeyboardPollsNotLookingAtTheMouse = 8;

bool isLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int m, int y) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

Machine::Machine(Host& host, MachineConfig config)
    : host_(host),
      config_(std::move(config)),
      display_(std::make_unique<Display>()),
      video_bios_(std::make_unique<VideoBios>(low_memory_)),
      keyboard_(std::make_unique<Keyboard>(low_memory_)),
      mouse_(std::make_unique<MouseDriver>(low_memory_, config_.mouse)),
      sound_(std::make_unique<Sound>()),
      dos_(config_.drive_c_files
               ? std::make_unique<Dos>(config_.drive_c, config_.start_dir, config_.drive_c_files())
               : std::make_unique<Dos>(config_.drive_c, config_.start_dir)),
      timer_chip_(std::make_unique<TimerChip>()),
      random_(std::make_unique<Random>()),
      console_(std::make_unique<TextConsole>(*display_, low_memory_)),
      commands_(std::make_unique<CommandInterpreter>(*dos_, *console_, commandServices())),
      clipboard_(std::make_unique<Clipboard>(host_)) {
  display_->setTextFont(glyphs8x14().data());
  display_->setMode(0x03);
  video_bios_->onModeSet(0x03);
  host_.setAudioSource(sound_.get());
  dos_->onWork([this](double seconds) { work(seconds); });
}

// A batch line takes about a millisecond of machine time, as on the PC, so
// a batch file that loops lets the clock, the time limit and a closed
// window reach it.
constexpr double kBatchLineSeconds = 0.001;

CommandServices Machine::commandServices() {
  CommandServices services;
  services.wait_key = [this] { return waitKey(); };
  services.break_pressed = [this] { return takeBreak(); };
  services.batch_line = [this] { work(kBatchLineSeconds); };
  services.date = [this] { return date(); };
  services.time = [this] { return time(); };
  services.set_date = [this](int m, int d, int y) { return setDate(m, d, y); };
  services.set_time = [this](int h, int m, int s) { return setTime(h, m, s); };
  return services;
}

Machine::~Machine() {
  host_.setAudioSource(nullptr);
}

// --- Keyboard ---

std::string Machine::inkey() {
  takeInput();
  uint8_t scan = 0;
  uint8_t character = 0;
  if (keyboard_->read(scan, character)) {
    // The program has a key to act on: its next polls are on the way to
    // answering it, not waiting.
    free_polls_ = kPollsWithoutWaitAfterInput;
    return Keyboard::asInkey(scan, character);
  }
  noteKeyboardPoll();
  idle(IdleReason::kInputPoll);
  return {};
}

bool Machine::keyWaiting() {
  takeInput();
  if (!keyboard_->empty()) return true;
  noteKeyboardPoll();
  idle(IdleReason::kInputPoll);
  return false;
}

std::string Machine::peekKey() {
  takeInput();
  uint8_t scan = 0;
  uint8_t character = 0;
  if (keyboard_->peek(scan, character)) return Keyboard::asInkey(scan, character);
  return {};
}

bool Machine::takeBreak() {
  takeInput();
  if (keyboard_->takeBreak()) return true;
  // A look at the keyboard like any other: the host may deliver input now.
  idle(IdleReason::kInputPoll);
  return false;
}

std::string Machine::waitKey() {
  for (;;) {
    std::string key = inkey();
    if (!key.empty()) return key;
  }
}

// --- Clock ---

double Machine::secondsSinceMidnight() const {
  return config_.start_seconds + host_.now();
}

double Machine::timer() {
  const auto ticks = static_cast<int64_t>(std::floor(secondsSinceMidnight() * kTicksPerSecond));
  idle(IdleReason::kClockRead);
  return static_cast<double>(ticks % kTicksPerDay) / kTicksPerSecond;
}

std::string Machine::date() {
  const auto days = static_cast<int64_t>(std::floor(secondsSinceMidnight() / 86400.0));
  int d = config_.start_day, m = config_.start_month, y = config_.start_year;
  for (int64_t i = 0; i < days; ++i) {
    if (++d > daysInMonth(m, y)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  idle(IdleReason::kClockRead);
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", m, d, y % 10000);
  return text;
}

std::string Machine::time() {
  const auto second_of_day = static_cast<int64_t>(std::floor(secondsSinceMidnight())) % 86400;
  idle(IdleReason::kClockRead);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(second_of_day / 3600),
                static_cast<int>(second_of_day / 60 % 60), static_cast<int>(second_of_day % 60));
  return text;
}

bool Machine::setDate(int month, int day, int year) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1 ||
      day > daysInMonth(month, year)) {
    return false;
  }
  // The day starts again from the new date at the same time of day.
  const double of_day = std::fmod(secondsSinceMidnight(), 86400.0);
  config_.start_month = month;
  config_.start_day = day;
  config_.start_year = year;
  config_.start_seconds = of_day - host_.now();
  return true;
}

bool Machine::setTime(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  const double days = std::floor(secondsSinceMidnight() / 86400.0);
  config_.start_seconds = days * 86400.0 + hour * 3600.0 + minute * 60.0 + second - host_.now();
  return true;
}

void Machine::sleepSeconds(int seconds) {
  if (seconds > 0) wait(seconds);
}

void Machine::busyWait(long steps) {
  if (steps <= 0 || config_.mhz <= 0) return;
  wait(static_cast<double>(steps) * kBusyLoopCyclesPerStep / (config_.mhz * 1e6));
}

// --- Speaker ---

void Machine::tone(double freq_hz, double ticks) {
  wait(sound_->tone(host_.now(), freq_hz, ticks));
}

void Machine::playMusic(std::string_view music) {
  wait(sound_->play(host_.now(), music));
}

// --- Low level ---

void Machine::interrupt(uint8_t number, Registers& regs, std::span<uint8_t> data) {
  switch (number) {
    case 0x10:
      if (regs.ah() == 0x00) {
        const uint8_t mode = regs.al() & 0x7F;
        display_->setMode(mode);
        video_bios_->onModeSet(mode);
      } else if (regs.ah() == 0x05) {  // select the shown page
        display_->setPages(display_->drawPage(), regs.al());
        video_bios_->setActivePage(static_cast<uint8_t>(display_->shownPage()));
      } else {
        video_bios_->handle(regs);
      }
      return;
    case 0x33: {
      if (low_memory_.vectorSegment(0x33) == 0 && low_memory_.vectorOffset(0x33) == 0) return;
      const bool is_read = regs.ax == 3;
      const bool had_input = takeInput();
      mouse_->handle(regs, data);
      if (is_read) noteMouseRead();
      if (is_read && !had_input) idle(IdleReason::kInputPoll);
      return;
    }
    default:
      return;
  }
}

uint8_t Machine::peek(uint16_t segment, uint16_t offset) const {
  const uint32_t linear = static_cast<uint32_t>(segment) * 16u + offset;
  if (linear < 0x500) return low_memory_.read(linear);
  if (linear >= 0xB8000 && linear < 0xC0000) {
    return display_->textRead(static_cast<uint16_t>(linear - 0xB8000));
  }
  if (linear >= 0xC0000) return video_bios_->romRead(linear);
  return 0;
}

void Machine::poke(uint16_t segment, uint16_t offset, uint8_t value) {
  const uint32_t linear = static_cast<uint32_t>(segment) * 16u + offset;
  if (linear < 0x500) {
    low_memory_.write(linear, value);
  } else if (linear >= 0xB8000 && linear < 0xC0000) {
    display_->textWrite(static_cast<uint16_t>(linear - 0xB8000), value);
  }
}

void Machine::outPort(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x3C4:
    case 0x3C5:
    case 0x3CE:
    case 0x3CF:
      display_->ega().writePort(port, value);
      return;
    case 0x42:
    case 0x43:
    case 0x61:
      timer_chip_->writePort(port, value);
      return;
    case 0x388:
    case 0x389:
      sound_->fmWrite(fmBusTime(), port, value);
      return;
    default:
      return;
  }
}

uint8_t Machine::inPort(uint16_t port) {
  switch (port) {
    case 0x3C4:
    case 0x3C5:
    case 0x3CE:
    case 0x3CF:
      return display_->ega().readPort(port);
    case 0x42:
    case 0x43:
    case 0x61:
      return timer_chip_->readPort(port);
    case 0x388:
    case 0x389:
      fmBusTime();
      return sound_->fmRead(port);
    default:
      return 0xFF;
  }
}

double Machine::fmBusTime() {
  // An access to the card takes about a microsecond on the bus: each one is
  // placed at least that long after the one before, so a run of register
  // writes sounds as long as it did, whether the program's clock stands still
  // (the headless runner) or creeps on by less than that per access (a fine
  // clock and a fast processor, or the browser's clock in coarse steps).
  fm_bus_time_ = std::max(host_.now(), fm_bus_time_ + kFmAccessSeconds);
  return fm_bus_time_;
}

void Machine::peekBlock(uint16_t segment, uint16_t offset, std::span<uint8_t> out) const {
  const uint32_t linear = static_cast<uint32_t>(segment) * 16u + offset;
  // Bytes all in the video ROM (a glyph table) are copied at once, others
  // read one by one.
  const auto rom = offset + out.size() <= 0x10000u
                       ? video_bios_->romBytes(linear, static_cast<uint32_t>(out.size()))
                       : std::span<const uint8_t>{};
  if (!rom.empty() || out.empty()) {
    std::copy(rom.begin(), rom.end(), out.begin());
    return;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = peek(segment, static_cast<uint16_t>(offset + i));
  }
}

uint8_t Machine::videoRead(uint16_t offset) {
  return display_->ega().cpuRead(offset);
}

void Machine::videoWrite(uint16_t offset, uint8_t value) {
  display_->ega().cpuWrite(offset, value);
}

void Machine::videoWriteRun(uint16_t offset, int count, uint8_t value) {
  display_->ega().cpuWriteRun(offset, count, value);
}

void Machine::videoReadWriteColumn(uint16_t offset, int stride, int count, uint8_t value) {
  display_->ega().cpuReadWriteColumn(offset, stride, count, value);
}

void Machine::videoWriteColumn(uint16_t offset, int stride, std::span<const uint8_t> values,
                               bool read_first) {
  display_->ega().cpuWriteColumn(offset, stride, values, read_first);
}

void Machine::runAam(int count) {
  if (count <= 0) return;
  const int cls = config_.cpu_class >= 1 && config_.cpu_class <= 5 ? config_.cpu_class : 4;
  const double cycles = static_cast<double>(count) * kAamCycles[cls];
  const double mhz = config_.mhz > 0 ? config_.mhz : 1;
  timer_chip_->advance(
      static_cast<uint32_t>(std::lround(cycles * TimerChip::kInputHz / (mhz * 1e6))));
}

// --- Running ---

bool Machine::takeInput() {
  events_.swap(held_events_);
  held_events_.clear();
  host_.pollInput(events_);
  bool modifiers_changed = false;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const InputEvent& e = events_[i];
    if (e.type == InputEvent::Type::kModifiers) {
      if (modifiers_changed) {
        held_events_.assign(events_.begin() + static_cast<std::ptrdiff_t>(i), events_.end());
        events_.resize(i);
        break;
      }
      modifiers_changed = true;
    }
    if (e.type == InputEvent::Type::kMouseMove || e.type == InputEvent::Type::kMouseButton ||
        e.type == InputEvent::Type::kMouseWheel) {
      mouse_->hostEvent(e);
      if (mouse_->installed()) {
        pointer_unread_ = true;
        keyboard_polls_since_mouse_read_ = 0;
      }
    } else {
      keyboard_->hostEvent(e);
    }
  }
  const bool any = !events_.empty();
  if (any) {
    activity_ = true;
    free_polls_ = kPollsWithoutWaitAfterInput;
  }
  return any;
}

bool Machine::inputUnread() const {
  return !keyboard_->empty() || pointer_unread_ || !held_events_.empty();
}

void Machine::noteKeyboardPoll() {
  if (++keyboard_polls_since_mouse_read_ >= kKeyboardPollsNotLookingAtTheMouse) {
    pointer_unread_ = false;
  }
}

void Machine::noteMouseRead() {
  if (pointer_unread_) free_polls_ = kPollsWithoutWaitAfterInput;  // a change to act on
  pointer_unread_ = false;
  keyboard_polls_since_mouse_read_ = 0;
}

void Machine::presentIfChanged() {
  const uint64_t change = display_->changeCount();
  const PointerImage pointer = mouse_->pointer();
  const bool pointer_moved =
      pointer.visible != last_pointer_.visible ||
      (pointer.visible && (pointer.x != last_pointer_.x || pointer.y != last_pointer_.y ||
                           pointer.screen_mask != last_pointer_.screen_mask ||
                           pointer.pointer_mask != last_pointer_.pointer_mask));
  if (change == presented_change_ && !pointer_moved) return;
  display_->render(frame_);
  frame_.pointer = pointer;
  host_.present(frame_);
  presented_change_ = change;
  last_pointer_ = pointer;
  activity_ = true;
}

void Machine::checkStop() {
  if (host_.stopRequested()) throw MachineStop{StopReason::kHostClosed};
}

void Machine::requestAttention(std::string_view title, std::string_view text) {
  host_.requestAttention({cp437ToUtf8(title), cp437ToUtf8(text)});
}

void Machine::idle(IdleReason reason) {
  presentIfChanged();
  const double now = host_.now();
  // A program that did something since the last idle is running: let it go
  // on at once. One that only polls waits for input or the next clock tick,
  // the first moment at which anything it reads can change. A loop that
  // polls the keyboard and then reads the clock waits once, at the poll, so
  // the clock it reads is the tick it woke at; a loop that only reads the
  // clock waits at every reading. The first few polls after input arrived
  // or was read do not wait either: the loop is on its way to reading it
  // (it polls the mouse and the clock before the keyboard, say) or to
  // answering it.
  bool waits = !activity_ &&
               (reason == IdleReason::kInputPoll || last_idle_reason_ == IdleReason::kClockRead);
  if (free_polls_ > 0) {
    --free_polls_;
    waits = false;
  }
  const IdleReason told =
      reason == IdleReason::kInputPoll && inputUnread() ? IdleReason::kInputUnread : reason;
  const double wake_at = waits ? (std::floor(now * kTicksPerSecond) + 1.0) / kTicksPerSecond : now;
  activity_ = false;
  last_idle_reason_ = reason;
  host_.idle(told, wake_at);
  checkStop();
}

void Machine::wait(double seconds) {
  presentIfChanged();
  if (seconds > 0) host_.sleep(seconds);
  activity_ = true;
  checkStop();
}

void Machine::work(double seconds) {
  if (seconds > 0) host_.work(seconds);
  activity_ = true;
  checkStop();
}

void Machine::refresh() {
  presentIfChanged();
  takeInput();
}

void Machine::end() {
  dos_->closeAll();
  display_->setMode(0x03);
  video_bios_->onModeSet(0x03);
  throw MachineStop{StopReason::kProgramEnd};
}

void Machine::endWithFailure() {
  try {
    end();
  } catch (const MachineStop&) {
    throw MachineStop{StopReason::kProgramFailed};
  }
}

void Machine::restart() {
  dos_->closeAll();
  throw MachineStop{StopReason::kRestart};
}

}  // namespace zelvoria
