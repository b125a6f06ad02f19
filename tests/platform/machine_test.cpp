// The machine as the programs see it: clock, BIOS bytes, ports, interrupts
// and the idle rules that make a headless run deterministic.
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio_source.h"
#include "platform/dos/dos.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/host.h"
#include "platform/machine_stop.h"
#include "platform/video/display.h"
#include "platform/video/glyph_sets.h"
#include "tests/platform/dos_test_drive.h"

namespace zelvoria {
namespace {

constexpr double kTick = 65536.0 / 1193180.0;

class MachineTest : public ::testing::Test {
 protected:
  MachineConfig config() {
    MachineConfig c;
    c.drive_c = std::filesystem::temp_directory_path();
    return c;
  }
};

TEST_F(MachineTest, TimerAdvancesInWholeBiosTicks) {
  HeadlessHost host;
  MachineConfig c = config();
  c.start_seconds = 100.0;
  Machine machine(host, c);
  double last = machine.timer();
  int changes = 0;
  for (int i = 0; i < 300; ++i) {  // each reading lets 1 ms pass
    const double t = machine.timer();
    const double ticks = t / kTick;
    ASSERT_NEAR(ticks, std::round(ticks), 1e-6) << t;
    ASSERT_GE(t, last);
    if (t != last) ++changes;
    last = t;
  }
  // 300 ms hold five or six tick boundaries.
  EXPECT_GE(changes, 5);
  EXPECT_LE(changes, 6);
}

TEST_F(MachineTest, ClockWrapsAtMidnightAndTheDateMovesOn) {
  HeadlessHost host;
  MachineConfig c = config();
  c.start_month = 2;
  c.start_day = 28;
  c.start_year = 1996;  // a leap year
  c.start_seconds = 86399.5;
  Machine machine(host, c);
  EXPECT_GT(machine.timer(), 86399.0);
  EXPECT_EQ(machine.date(), "02-28-1996");
  EXPECT_EQ(machine.time(), "23:59:59");
  machine.wait(1.0);
  EXPECT_LT(machine.timer(), 1.0);
  EXPECT_EQ(machine.date(), "02-29-1996");
  EXPECT_EQ(machine.time(), "00:00:00");
}

TEST_F(MachineTest, DateRollsOverTheYear) {
  HeadlessHost host;
  MachineConfig c = config();
  c.start_month = 12;
  c.start_day = 31;
  c.start_year = 1999;
  c.start_seconds = 86399.9;
  Machine machine(host, c);
  machine.wait(0.5);
  EXPECT_EQ(machine.date(), "01-01-2000");
}

TEST_F(MachineTest, EmptyKeyboardPollTakesOneMillisecond) {
  HeadlessHost host;
  Machine machine(host, config());
  const double before = host.now();
  EXPECT_EQ(machine.inkey(), "");
  EXPECT_NEAR(host.now() - before, 0.001, 1e-9);
}

TEST_F(MachineTest, ScriptedKeyArrivesAtTheNextPoll) {
  HeadlessSettings settings;
  settings.script = parseScript("key A\nkey Up\n");
  HeadlessHost host(std::move(settings));
  Machine machine(host, config());
  EXPECT_EQ(machine.inkey(), "");  // the poll at which the key is typed
  EXPECT_EQ(machine.inkey(), "A");
  EXPECT_EQ(machine.waitKey(), std::string("\0H", 2));
  EXPECT_THROW(machine.waitKey(), MachineStop);  // the script has run out
}

TEST_F(MachineTest, AWaitingKeyIsSeenAndStaysForTheNextRead) {
  HeadlessSettings settings;
  settings.script = parseScript("key B\n");
  HeadlessHost host(std::move(settings));
  Machine machine(host, config());
  const double before = host.now();
  EXPECT_FALSE(machine.keyWaiting());  // a poll: the key is typed here
  EXPECT_NEAR(host.now() - before, 0.001, 1e-9);
  EXPECT_TRUE(machine.keyWaiting());
  EXPECT_TRUE(machine.keyWaiting());
  EXPECT_EQ(machine.inkey(), "B");
}

// A block read gives what byte reads give: in the ROM, across its end, in
// low memory, and where the offset wraps within the segment.
TEST_F(MachineTest, PeekBlockGivesWhatPeekGives) {
  HeadlessHost host;
  Machine machine(host, config());
  machine.poke(0, 0x4FE, 0x12);
  machine.poke(0, 0x4FF, 0x34);
  machine.poke(0, 0x000, 0x56);
  struct Block {
    uint16_t segment, offset;
    std::size_t size;
  };
  for (const Block b :
       {Block{0xC000, 0x0000, 14}, Block{0xC000, 0x27F8, 16}, Block{0x0000, 0x04F8, 16},
        Block{0x0000, 0xFFFE, 4}, Block{0xC000, 0xFFFA, 8}}) {
    std::vector<uint8_t> block(b.size, 0xEE);
    machine.peekBlock(b.segment, b.offset, block);
    for (std::size_t i = 0; i < b.size; ++i) {
      EXPECT_EQ(block[i], machine.peek(b.segment, static_cast<uint16_t>(b.offset + i)))
          << std::hex << b.segment << ":" << b.offset << " + " << i;
    }
  }
}

TEST_F(MachineTest, VideoModeSetFillsTheBiosDataAndGlyphVector) {
  HeadlessHost host;
  Machine machine(host, config());
  Registers r;
  r.ax = 0x0010;
  machine.interrupt(0x10, r);
  EXPECT_EQ(machine.display().mode(), 0x10);
  EXPECT_EQ(machine.peek(0x40, 0x49), 0x10);
  EXPECT_EQ(machine.peek(0x40, 0x85), 14);
  const uint16_t offset =
      static_cast<uint16_t>(machine.peek(0, 0x10C) | machine.peek(0, 0x10D) << 8);
  const uint16_t segment =
      static_cast<uint16_t>(machine.peek(0, 0x10E) | machine.peek(0, 0x10F) << 8);
  const auto glyphs = glyphs8x14();
  for (int i : {0, 65 * 14 + 3, 219 * 14, 3583}) {
    EXPECT_EQ(machine.peek(segment, static_cast<uint16_t>(offset + i)), glyphs[i]) << i;
  }
  Registers query;
  query.ax = 0x0F00;
  machine.interrupt(0x10, query);
  EXPECT_EQ(query.al(), 0x10);
}

TEST_F(MachineTest, NoMouseDriverLeavesRegistersAlone) {
  HeadlessHost host;
  MachineConfig c = config();
  c.mouse = false;
  Machine machine(host, c);
  EXPECT_EQ(machine.peek(0, 0x33 * 4) | machine.peek(0, 0x33 * 4 + 2), 0);
  Registers r;
  r.ax = 0;
  r.bx = 0x1234;
  machine.interrupt(0x33, r);
  EXPECT_EQ(r.ax, 0);
  EXPECT_EQ(r.bx, 0x1234);
}

// Times 430 AAM instructions with timer channel 2 as the processor-speed
// measurement does.
uint16_t elapsedForAam(Machine& machine) {
  machine.outPort(0x61, static_cast<uint8_t>(machine.inPort(0x61) | 1));
  machine.outPort(0x43, 0xB8);
  machine.outPort(0x42, 0);
  machine.outPort(0x42, 0);
  machine.runAam(430);
  const uint8_t low = machine.inPort(0x42);
  const uint8_t high = machine.inPort(0x42);
  return static_cast<uint16_t>(65536 - (low | high << 8));
}

TEST_F(MachineTest, ProcessorRatingGivesTheTimerCountOfThatProcessor) {
  struct Case {
    int mhz, cpu_class;
    uint16_t elapsed;
  };
  for (const Case& k : {Case{33, 4, 264}, Case{12, 3, 684}, Case{25, 5, 308}}) {
    HeadlessHost host;
    MachineConfig c = config();
    c.mhz = k.mhz;
    c.cpu_class = k.cpu_class;
    Machine machine(host, c);
    EXPECT_EQ(elapsedForAam(machine), k.elapsed) << k.mhz;
  }
}

TEST_F(MachineTest, BusyLoopLastsLongerOnSlowerProcessors) {
  double lengths[2];
  int i = 0;
  for (int mhz : {33, 8}) {
    HeadlessHost host;
    MachineConfig c = config();
    c.mhz = mhz;
    Machine machine(host, c);
    const double before = host.now();
    machine.busyWait(750);
    lengths[i++] = host.now() - before;
  }
  EXPECT_GT(lengths[0], 0.0);
  EXPECT_NEAR(lengths[1] / lengths[0], 33.0 / 8.0, 1e-6);
}

TEST_F(MachineTest, EndResetsTheScreenAndStops) {
  HeadlessHost host;
  Machine machine(host, config());
  Registers r;
  r.ax = 0x0010;
  machine.interrupt(0x10, r);
  bool stopped = false;
  try {
    machine.end();
  } catch (const MachineStop& stop) {
    stopped = stop.reason == StopReason::kProgramEnd;
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(machine.display().mode(), 0x03);
}

}  // namespace
}  // namespace zelvoria

namespace zelvoria {
namespace {

// Writes one FM register as the programs do: index, six settling reads,
// value, 35 settling reads.
void fmWrite(Machine& machine, uint8_t reg, uint8_t value) {
  machine.outPort(0x388, reg);
  for (int i = 0; i < 6; ++i) machine.inPort(0x388);
  machine.outPort(0x389, value);
  for (int i = 0; i < 35; ++i) machine.inPort(0x389);
}

double rms(std::span<const int16_t> samples) {
  double sum = 0;
  for (int16_t s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// A note on channel 0, 244 accesses that only take time, then the note off.
void playNoteBurst(Machine& machine) {
  fmWrite(machine, 0x60, 0xF0);
  fmWrite(machine, 0xC0, 0x01);
  fmWrite(machine, 0xA0, 0x71);
  fmWrite(machine, 0xB0, 0x36);
  for (int i = 0; i < 244; ++i) machine.outPort(0x388, 0);
  fmWrite(machine, 0xB0, 0x00);
  fmWrite(machine, 0x80, 0xFF);
}

TEST(MachineFmBus, BurstOfRegisterWritesSoundsAsLongAsItsAccesses) {
  HeadlessSettings settings;
  settings.keep_audio = true;
  HeadlessHost host(std::move(settings));
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  machine.wait(0.01);
  // All without the program's clock moving.
  playNoteBurst(machine);
  EXPECT_NEAR(host.now(), 0.01, 1e-9);
  machine.wait(0.05);
  const auto audio = host.audio();
  const auto start = static_cast<std::size_t>(0.01 * kAudioRate);
  // The note sounds for the half millisecond its writes took on the bus ...
  EXPECT_GT(rms(audio.subspan(start, 96)), 100.0);
  // ... and is gone once the release has run.
  EXPECT_LT(rms(audio.subspan(start + 960, 960)), 10.0);
}

// A real-time host whose clock moves on by a tenth of a microsecond at every
// reading, as a fine clock does under a fast processor; the sound is pulled
// by the test.
class CreepingClockHost final : public Host {
 public:
  double now() const override { return now_s_ += 1e-7; }
  void present(const Frame& /*frame*/) override {}
  void pollInput(std::vector<InputEvent>& /*out*/) override {}
  void idle(IdleReason /*reason*/, double wake_at) override { now_s_ = std::max(now_s_, wake_at); }
  void sleep(double seconds) override { now_s_ += seconds; }
  void setAudioSource(AudioSource* source) override { source_ = source; }
  bool stopRequested() const override { return false; }

  std::vector<int16_t> render(double seconds) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * kAudioRate));
    if (source_) source_->render(samples.data(), samples.size());
    return samples;
  }

 private:
  mutable double now_s_ = 0.0;
  AudioSource* source_ = nullptr;
};

TEST(MachineFmBus, BurstSoundsAsLongWhenTheClockCreepsOnMeanwhile) {
  CreepingClockHost host;
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  machine.wait(0.01);
  const double start_s = host.now();
  playNoteBurst(machine);
  // The program's clock moved on by far less than the accesses take.
  ASSERT_LT(host.now() - start_s, 2e-4);
  const std::vector<int16_t> audio = host.render(0.06);
  const auto start = static_cast<std::size_t>(start_s * kAudioRate);
  // As loud as with the clock standing still (about 1100).
  EXPECT_GT(rms(std::span<const int16_t>(audio).subspan(start, 96)), 500.0);
  EXPECT_LT(rms(std::span<const int16_t>(audio).subspan(start + 960, 960)), 10.0);
}

}  // namespace
}  // namespace zelvoria

namespace zelvoria {
namespace {

// A real-time host stand-in that records which idle calls may wait.
class RecordingHost : public Host {
 public:
  double now() const override { return now_; }
  void present(const Frame&) override { ++presents; }
  void pollInput(std::vector<InputEvent>& out) override {
    out.insert(out.end(), arriving.begin(), arriving.end());
    arriving.clear();
  }
  void idle(IdleReason reason, double wake_at) override {
    waits.push_back({reason, wake_at > now_});
    now_ += 0.0001;
  }
  void sleep(double seconds) override { now_ += seconds; }
  void setAudioSource(AudioSource*) override {}
  bool stopRequested() const override { return false; }

  std::vector<std::pair<IdleReason, bool>> waits;
  std::vector<InputEvent> arriving;  // given at the next pollInput
  int presents = 0;

 private:
  double now_ = 1.0;
};

TEST(MachineIdle, AnIdleLoopWaitsOncePerPassAndAClockLoopAtEveryReading) {
  RecordingHost host;
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  machine.inkey();  // the first pass after start-up drew the screen: no wait
  host.waits.clear();
  for (int pass = 0; pass < 3; ++pass) {
    machine.inkey();
    machine.timer();
  }
  using W = std::pair<IdleReason, bool>;
  const std::vector<W> keyboard_and_clock = {
      {IdleReason::kInputPoll, true}, {IdleReason::kClockRead, false},
      {IdleReason::kInputPoll, true}, {IdleReason::kClockRead, false},
      {IdleReason::kInputPoll, true}, {IdleReason::kClockRead, false}};
  EXPECT_EQ(host.waits, keyboard_and_clock);

  host.waits.clear();
  for (int i = 0; i < 3; ++i) machine.timer();
  const std::vector<W> clock_only = {{IdleReason::kClockRead, true},
                                     {IdleReason::kClockRead, true},
                                     {IdleReason::kClockRead, true}};
  EXPECT_EQ(host.waits, clock_only);

  // Drawing between polls is activity: the program is busy and goes on.
  host.waits.clear();
  machine.display().setMode(0x10);
  machine.display().pset(5, 5, 14);
  machine.inkey();
  EXPECT_EQ(host.waits, (std::vector<W>{{IdleReason::kInputPoll, false}}));
  EXPECT_GE(host.presents, 1);
}

// Function 3 of the mouse driver: buttons, x, y.
int readMouse(Machine& machine) {
  Registers regs;
  regs.ax = 3;
  machine.interrupt(0x33, regs);
  return regs.bx;
}

InputEvent typed(char c) {
  InputEvent event;
  event.type = InputEvent::Type::kText;
  event.text = static_cast<uint8_t>(c);
  return event;
}

TEST(MachineIdle, AKeyTakenAtAMouseReadIsReadWithoutWaitingForTheNextTick) {
  RecordingHost host;
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  machine.inkey();
  readMouse(machine);  // quiet from here on
  host.waits.clear();
  // The calendar's pass: the keyboard, the mouse twice, the clock, the mouse.
  EXPECT_EQ(machine.inkey(), "");
  host.arriving.push_back(typed('x'));  // typed while the keyboard poll waited
  readMouse(machine);                   // takes it into the type-ahead buffer
  readMouse(machine);
  machine.time();
  readMouse(machine);
  EXPECT_EQ(machine.inkey(), "x");
  // The rest of the pass, at whose end the calendar answers the key.
  readMouse(machine);
  readMouse(machine);
  machine.time();
  readMouse(machine);
  using W = std::pair<IdleReason, bool>;
  EXPECT_EQ(host.waits, (std::vector<W>{{IdleReason::kInputPoll, true},
                                        {IdleReason::kInputUnread, false},
                                        {IdleReason::kClockRead, false},
                                        {IdleReason::kInputUnread, false},
                                        {IdleReason::kInputPoll, false},
                                        {IdleReason::kInputPoll, false},
                                        {IdleReason::kClockRead, false},
                                        {IdleReason::kInputPoll, false}}));

  // A loop that leaves its key alone waits again after a few polls.
  host.arriving.push_back(typed('y'));
  host.waits.clear();
  for (int i = 0; i < 20; ++i) readMouse(machine);
  ASSERT_EQ(host.waits.size(), 19u);  // the first read took the key
  EXPECT_EQ(host.waits.front(), (W{IdleReason::kInputUnread, false}));
  EXPECT_EQ(host.waits.back(), (W{IdleReason::kInputUnread, true}));
  EXPECT_EQ(machine.inkey(), "y");
}

TEST(MachineIdle, APointerChangeIsUnreadUntilTheMouseIsRead) {
  RecordingHost host;
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  machine.inkey();
  host.waits.clear();
  InputEvent press;
  press.type = InputEvent::Type::kMouseButton;
  press.button = 1;
  press.pressed = true;
  host.arriving.push_back(press);
  machine.inkey();  // takes the press; the program has not looked yet
  EXPECT_EQ(readMouse(machine), 1);
  machine.inkey();
  using W = std::pair<IdleReason, bool>;
  EXPECT_EQ(host.waits, (std::vector<W>{{IdleReason::kInputUnread, false},
                                        {IdleReason::kInputPoll, false},
                                        {IdleReason::kInputPoll, false}}));

  // A program that reads only the keyboard is not looking at the mouse:
  // after a few polls it has seen the change.
  host.arriving.push_back(press);
  host.waits.clear();
  for (int i = 0; i < 10; ++i) machine.inkey();
  EXPECT_EQ(host.waits.front().first, IdleReason::kInputUnread);
  EXPECT_EQ(host.waits.back().first, IdleReason::kInputPoll);
}

InputEvent modifiersHeld(uint8_t mods) {
  InputEvent event;
  event.type = InputEvent::Type::kModifiers;
  event.mods = mods;
  return event;
}

// Alt tapped quicker than the program polls: both changes come in one batch,
// and a program watching the flag byte still sees Alt down at one poll.
// Modifiers alone are no unread input.
TEST(MachineIdle, EachChangeOfTheHeldModifiersIsSeenAtAPollOfItsOwn) {
  RecordingHost host;
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  machine.inkey();
  host.waits.clear();
  host.arriving = {modifiersHeld(kModAlt), modifiersHeld(0), typed('x'), modifiersHeld(kModCtrl)};
  constexpr uint8_t kAlt = 0x08, kCtrl = 0x04;
  EXPECT_EQ(machine.inkey(), "");
  EXPECT_EQ(machine.keyboardFlags() & 0x0F, kAlt);
  EXPECT_EQ(machine.inkey(), "x");  // the key came with the release
  EXPECT_EQ(machine.keyboardFlags() & 0x0F, 0);
  EXPECT_EQ(machine.inkey(), "");
  EXPECT_EQ(machine.keyboardFlags() & 0x0F, kCtrl);
  EXPECT_EQ(machine.inkey(), "");
  using W = std::pair<IdleReason, bool>;
  // The first poll had more to give; then nothing is waiting.
  EXPECT_EQ(host.waits, (std::vector<W>{{IdleReason::kInputUnread, false},
                                        {IdleReason::kInputPoll, false},
                                        {IdleReason::kInputPoll, false}}));
}

TEST(MachinePacing, LongTypingArrivesWholeAndAQuittingLastKeyEndsTheProgram) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += static_cast<char>('!' + i % 90);
  HeadlessSettings settings;
  settings.script = parseScript("wait 0.5\ntype " + text + "\nkey Esc\n");
  HeadlessHost host(std::move(settings));
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  std::string got;
  std::optional<StopReason> ended;
  try {
    // The calendar's polling order; on Esc it reads the mouse once more
    // and ends.
    for (;;) {
      const std::string key = machine.inkey();
      readMouse(machine);
      readMouse(machine);
      machine.time();
      readMouse(machine);
      if (key == "\x1b") {
        readMouse(machine);
        machine.end();
      }
      got += key;
    }
  } catch (const MachineStop& stop) {
    ended = stop.reason;
  }
  EXPECT_EQ(got, text);
  EXPECT_EQ(ended, StopReason::kProgramEnd);
  EXPECT_FALSE(host.stopReason().has_value()) << "the script ran out before Esc was read";
}

TEST(MachinePacing, AClickIsSeenByALoopThatReadsTheMouseSeldom) {
  HeadlessSettings settings;
  settings.script = parseScript("click 100 50\nclick 200 60\n");
  HeadlessHost host(std::move(settings));
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  int presses_seen = 0;
  bool was_down = false;
  try {
    for (;;) {
      machine.inkey();
      machine.wait(0.2);  // longer than a click holds the button
      machine.inkey();
      const bool down = (readMouse(machine) & 1) != 0;
      if (down && !was_down) ++presses_seen;
      was_down = down;
    }
  } catch (const MachineStop&) {
  }
  EXPECT_EQ(host.stopReason(), StopReason::kScriptDone);
  EXPECT_EQ(presses_seen, 2);
}

TEST(MachineWork, WorkCostsMachineTimeSoTheLimitEndsALoopThatNeverWaits) {
  HeadlessSettings settings;
  settings.limit_seconds = 2.0;
  HeadlessHost host(std::move(settings));
  MachineConfig config;
  config.drive_c = std::filesystem::temp_directory_path();
  Machine machine(host, config);
  long steps = 0;
  try {
    for (;; ++steps) machine.work(0.001);
  } catch (const MachineStop&) {
  }
  EXPECT_EQ(host.stopReason(), StopReason::kTimeLimit);
  EXPECT_EQ(steps, 2000);
  EXPECT_NEAR(host.now(), 2.001, 1e-9);
}

TEST(MachineWork, EverySearchStepCostsMachineTime) {
  testing::TestDrive drive;
  for (int i = 0; i < 50; ++i) drive.put("F" + std::to_string(i) + ".TXT", "");
  HeadlessSettings settings;
  settings.limit_seconds = 0.05;
  HeadlessHost host(std::move(settings));
  MachineConfig config;
  config.drive_c = drive.root();
  Machine machine(host, config);
  SearchBlock block;
  int found = 0;
  for (int rc = machine.dos().findFirst("*.*", 0, block); rc == 0;
       rc = machine.dos().findNext(block)) {
    ++found;
  }
  EXPECT_EQ(found, 50);
  EXPECT_NEAR(host.now(), 51 * Dos::kSearchStepSeconds, 1e-9);  // 50 found, 1 at the end

  // A loop of searches that never waits still runs into the time limit.
  try {
    for (;;) machine.dos().findFirst("*.*", 0, block);
  } catch (const MachineStop&) {
  }
  EXPECT_EQ(host.stopReason(), StopReason::kTimeLimit);
}

}  // namespace
}  // namespace zelvoria
