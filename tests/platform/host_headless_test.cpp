#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"

namespace zelvoria {
namespace {

using Type = InputEvent::Type;

HeadlessHost hostWithScript(const std::string& script, double limit_seconds = 600.0) {
  HeadlessSettings settings;
  settings.script = parseScript(script);
  settings.limit_seconds = limit_seconds;
  return HeadlessHost(std::move(settings));
}

// One input poll as the machine makes it: take what arrived; when nothing
// did, the program is idle at a poll.
std::vector<InputEvent> pollOnce(HeadlessHost& host) {
  std::vector<InputEvent> events;
  host.pollInput(events);
  if (events.empty()) {
    host.idle(IdleReason::kInputPoll, 0.0);
    host.pollInput(events);
  }
  return events;
}

TEST(HeadlessClock, OneMillisecondPerIdleAndSleepAddsItsSeconds) {
  HeadlessHost host;
  EXPECT_EQ(host.now(), 0.0);
  for (int i = 0; i < 1000; ++i) {
    host.idle(i % 2 ? IdleReason::kClockRead : IdleReason::kInputPoll, 1e9);
  }
  EXPECT_EQ(host.nowNs(), 1'000'000'000);
  EXPECT_EQ(host.now(), 1.0);
  host.sleep(0.25);
  EXPECT_EQ(host.now(), 1.25);
  host.sleep(0.0);
  host.sleep(-3.0);
  std::vector<InputEvent> events;
  host.pollInput(events);
  host.present(Frame{});
  EXPECT_EQ(host.now(), 1.25);  // nothing else takes time
  host.idle(IdleReason::kClockRead, 0.0);
  EXPECT_EQ(host.nowNs(), 1'251'000'000);
}

TEST(HeadlessInput, DeliveredOnlyAtInputPollsOneKeyPerPoll) {
  HeadlessHost host = hostWithScript("type ab\nkey Enter\n");
  std::vector<InputEvent> events;
  for (int i = 0; i < 10; ++i) host.idle(IdleReason::kClockRead, 0.0);
  host.sleep(1.0);
  host.pollInput(events);
  EXPECT_TRUE(events.empty()) << "clock reads and sleeps never deliver";

  host.idle(IdleReason::kInputPoll, 0.0);
  host.idle(IdleReason::kInputPoll, 0.0);  // 'a' not taken yet: nothing more
  host.pollInput(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Type::kText);
  EXPECT_EQ(events[0].text, 'a');

  events = pollOnce(host);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, 'b');
  // Taken by the machine but still unread by the program: nothing more.
  host.idle(IdleReason::kInputUnread, 0.0);
  host.pollInput(events);
  ASSERT_EQ(events.size(), 1u);
  events = pollOnce(host);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Type::kKeyDown);
  EXPECT_EQ(events[0].key, HostKey::kEnter);
  EXPECT_FALSE(host.stopRequested());
}

// A modifier's press and release, and each step of a chord, come at polls
// of their own: the program sees Alt held before the key and after it.
TEST(HeadlessInput, ModifiersGoDownAndUpAtPollsOfTheirOwn) {
  HeadlessHost host = hostWithScript("key Alt\nkey Alt+F\n");
  const std::vector<std::pair<Type, uint8_t>> steps = {
      {Type::kModifiers, kModAlt}, {Type::kModifiers, 0}, {Type::kModifiers, kModAlt},
      {Type::kKeyDown, kModAlt},   {Type::kModifiers, 0},
  };
  for (const auto& [type, mods] : steps) {
    const auto events = pollOnce(host);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, type);
    EXPECT_EQ(events[0].mods, mods);
  }
  EXPECT_TRUE(pollOnce(host).empty());
}

TEST(HeadlessInput, PointerCommands) {
  HeadlessHost host = hostWithScript("move 5 6\npress right\nrelease right\npress\n");
  auto events = pollOnce(host);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, Type::kMouseMove);
  EXPECT_EQ(events[0].x, 5);
  EXPECT_EQ(events[0].y, 6);
  const std::vector<std::pair<uint8_t, bool>> buttons = {{2, true}, {2, false}, {1, true}};
  for (const auto& [button, pressed] : buttons) {
    events = pollOnce(host);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::kMouseButton);
    EXPECT_EQ(events[0].button, button);
    EXPECT_EQ(events[0].pressed, pressed);
  }
}

TEST(HeadlessInput, ClickHoldsTheButtonFiftyMilliseconds) {
  HeadlessHost host = hostWithScript("click 100 200 right\nkey x\n");
  auto events = pollOnce(host);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, Type::kMouseMove);
  EXPECT_EQ(events[0].x, 100);
  EXPECT_EQ(events[0].y, 200);
  EXPECT_EQ(events[1].type, Type::kMouseButton);
  EXPECT_EQ(events[1].button, 2);
  EXPECT_TRUE(events[1].pressed);
  const int64_t pressed_at = host.nowNs();

  int64_t released_at = 0;
  for (int i = 0; i < 100 && released_at == 0; ++i) {
    events = pollOnce(host);
    if (!events.empty()) {
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0].type, Type::kMouseButton);
      EXPECT_FALSE(events[0].pressed);
      released_at = host.nowNs();
    }
  }
  EXPECT_EQ(released_at - pressed_at, 50'000'000);
  events = pollOnce(host);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, 'x');
}

TEST(HeadlessInput, ClickReleaseWaitsForAPollAfterASleep) {
  HeadlessHost host = hostWithScript("click 1 1\n");
  pollOnce(host);
  host.sleep(2.0);  // a tone: the hold passes, but only a poll delivers
  std::vector<InputEvent> events;
  host.pollInput(events);
  EXPECT_TRUE(events.empty());
  events = pollOnce(host);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].pressed);
}

TEST(HeadlessInput, WaitLetsTimeRunWhileTheProgramPolls) {
  HeadlessHost host = hostWithScript("wait 0.5\nkey x\n");
  int64_t delivered_at = 0;
  for (int i = 0; i < 1000 && delivered_at == 0; ++i) {
    host.idle(IdleReason::kClockRead, 0.0);  // the program reads the clock too
    if (!pollOnce(host).empty()) delivered_at = host.nowNs();
  }
  // The wait starts at the first poll (2 ms) and ends at the first poll at or
  // after 502 ms; polls come every 2 ms here.
  EXPECT_EQ(delivered_at, 502'000'000);
}

TEST(HeadlessInput, ShotsAndWaitsDoNotUseUpAPoll) {
  const auto dump = std::filesystem::path(ZELVORIA_BINARY_DIR) / "host_headless_poll.bin";
  HeadlessHost host = hostWithScript("key a\ndump " + dump.string() + "\nwait 0\nkey b\n");
  std::filesystem::remove(dump);
  EXPECT_EQ(pollOnce(host)[0].text, 'a');
  EXPECT_FALSE(std::filesystem::exists(dump));
  const auto events = pollOnce(host);
  EXPECT_TRUE(std::filesystem::exists(dump));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, 'b');
  std::filesystem::remove(dump);
}

TEST(HeadlessStop, ScriptDoneOnceTheProgramTookTheLastKeyAndWaitsForMore) {
  HeadlessHost host = hostWithScript("key a\n");
  pollOnce(host);
  // Polls while the key is unread, however many, are not the end.
  for (int i = 0; i < 100; ++i) host.idle(IdleReason::kInputUnread, 0.0);
  EXPECT_FALSE(host.stopRequested());
  for (int i = 1; i < HeadlessHost::kPollsUntilRunOut; ++i) {
    host.idle(IdleReason::kInputPoll, 0.0);
    EXPECT_FALSE(host.stopReason().has_value()) << "poll " << i;
  }
  host.idle(IdleReason::kInputPoll, 0.0);
  EXPECT_TRUE(host.stopRequested());
  EXPECT_EQ(host.stopReason(), StopReason::kScriptDone);
}

TEST(HeadlessStop, EmptyScriptIsDoneOnceTheProgramWaitsForInput) {
  HeadlessHost host = hostWithScript("# nothing\n");
  host.idle(IdleReason::kClockRead, 0.0);
  EXPECT_FALSE(host.stopRequested());
  for (int i = 0; i < HeadlessHost::kPollsUntilRunOut; ++i) host.idle(IdleReason::kInputPoll, 0.0);
  EXPECT_EQ(host.stopReason(), StopReason::kScriptDone);
}

TEST(HeadlessStop, TimeLimitByIdlesAndBySleep) {
  HeadlessSettings settings;
  settings.limit_seconds = 0.01;
  HeadlessHost idler(settings);
  int idles = 0;
  while (!idler.stopRequested() && idles < 100) {
    idler.idle(IdleReason::kInputPoll, 0.0);
    ++idles;
  }
  EXPECT_EQ(idles, 11);  // stops once the clock is past 10 ms
  EXPECT_EQ(idler.stopReason(), StopReason::kTimeLimit);

  HeadlessHost sleeper = hostWithScript("key a\n", 5.0);
  sleeper.sleep(5.0);
  EXPECT_FALSE(sleeper.stopRequested());
  sleeper.sleep(0.001);
  EXPECT_EQ(sleeper.stopReason(), StopReason::kTimeLimit);
  // Once stopped, the script no longer runs.
  std::vector<InputEvent> events;
  sleeper.idle(IdleReason::kInputPoll, 0.0);
  sleeper.pollInput(events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(sleeper.stopReason(), StopReason::kTimeLimit);
}

TEST(HeadlessStop, ScriptLongerThanTheLimitStopsAtTheLimit) {
  HeadlessHost host = hostWithScript("wait 100\nkey a\n", 2.0);
  while (!host.stopRequested()) pollOnce(host);
  EXPECT_EQ(host.stopReason(), StopReason::kTimeLimit);
  EXPECT_EQ(host.nowNs(), 2'001'000'000);
}

// Hands out consecutive sample numbers, so gaps and repeats show.
class CountingSource : public AudioSource {
 public:
  void render(int16_t* out, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(next_++ % 30000);
    ++calls_;
  }
  int64_t next_ = 0;
  int calls_ = 0;
};

TEST(HeadlessStop, WaitsTooLongForTheClockRunIntoTheLimit) {
  for (const char* script :
       {"wait 1e300\nkey a\n", "wait 9.3e9\nkey a\n", "wait 0.5\nwait 9223372036.5\nkey a\n"}) {
    HeadlessHost host = hostWithScript(script, 2.0);
    int polls = 0;
    while (!host.stopRequested() && polls < 10000) {
      EXPECT_TRUE(pollOnce(host).empty()) << script;
      ++polls;
    }
    EXPECT_EQ(host.stopReason(), StopReason::kTimeLimit) << script;
    EXPECT_EQ(host.nowNs(), 2'001'000'000) << script;
  }
}

TEST(HeadlessStop, SleepOfAnyLengthStopsJustPastTheLimit) {
  HeadlessSettings settings;
  settings.limit_seconds = 3.0;
  HeadlessHost host(settings);
  CountingSource source;
  host.setAudioSource(&source);
  host.sleep(1e18);
  EXPECT_EQ(host.stopReason(), StopReason::kTimeLimit);
  EXPECT_EQ(host.nowNs(), 3'001'000'000);
  EXPECT_EQ(source.next_, 48000 * 3 + 48);  // the sound of the time lived, no more
}

TEST(HeadlessAudio, SamplesPulledFollowTheClockExactly) {
  HeadlessSettings settings;
  settings.keep_audio = true;
  HeadlessHost host(settings);
  CountingSource source;
  host.setAudioSource(&source);
  const std::vector<double> sleeps = {0.02 / 18.2, 1.0 / 3.0, 0.0000001, 1.5, 0.0549254, 7e-6};
  for (int round = 0; round < 40; ++round) {
    host.idle(IdleReason::kInputPoll, 0.0);
    host.sleep(sleeps[round % sleeps.size()]);
    const auto expected = static_cast<int64_t>(std::floor(host.now() * kAudioRate));
    ASSERT_EQ(host.samplesPulled(), expected) << "round " << round << " at " << host.now();
    ASSERT_EQ(source.next_, expected);
  }
  ASSERT_EQ(host.audio().size(), static_cast<std::size_t>(source.next_));
  for (std::size_t i = 0; i < host.audio().size(); ++i) {
    ASSERT_EQ(host.audio()[i], static_cast<int16_t>(i % 30000)) << i;
  }
}

TEST(HeadlessAudio, SilenceWithoutASourceKeepsTheCount) {
  HeadlessSettings settings;
  settings.keep_audio = true;
  HeadlessHost host(settings);
  host.sleep(0.01);  // 480 samples of silence
  CountingSource source;
  host.setAudioSource(&source);
  host.sleep(0.01);
  host.setAudioSource(nullptr);
  host.idle(IdleReason::kClockRead, 0.0);
  ASSERT_EQ(host.audio().size(), 1008u);
  EXPECT_EQ(host.audio()[479], 0);
  EXPECT_EQ(host.audio()[480], 0);  // the source's first sample is number 0
  EXPECT_EQ(host.audio()[481], 1);
  EXPECT_EQ(host.audio()[959], 479);
  EXPECT_EQ(host.audio()[960], 0);
  EXPECT_EQ(host.audio()[1007], 0);
  EXPECT_EQ(source.next_, 480);
}

TEST(HeadlessAudio, LongSleepIsPulledInBoundedChunks) {
  HeadlessHost host;
  CountingSource source;
  host.setAudioSource(&source);
  host.sleep(10.0);
  EXPECT_EQ(source.next_, 480000);
  EXPECT_GE(source.calls_, 100);      // never one huge buffer
  EXPECT_TRUE(host.audio().empty());  // not kept unless asked
}

}  // namespace
}  // namespace zelvoria
