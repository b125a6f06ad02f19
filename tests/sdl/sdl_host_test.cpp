#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_host.h"
#include "platform/sound/sound.h"
#include "tests/sdl/sdl_test_events.h"

namespace zelvoria {
namespace {

class SdlHostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // No display and no sound card needed; ctest sets these too.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Frame stripes() {
  Frame frame;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      frame.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<uint8_t>(x / 40);
    }
  }
  for (uint32_t i = 0; i < 16; ++i) frame.palette[i] = (i * 16) << 16 | (255 - i * 16) << 8 | 0x33;
  return frame;
}

// Lets the window settle (a real display reports the pointer entering it)
// and throws away what arrived.
void settle(SdlHost& host) {
  host.sleep(0.1);
  std::vector<InputEvent> ignored;
  host.pollInput(ignored);
}

// The keyboard events among `events`.
std::vector<InputEvent> keysOf(const std::vector<InputEvent>& events) {
  std::vector<InputEvent> keys;
  for (const InputEvent& event : events) {
    const bool a_key = event.type == InputEvent::Type::kKeyDown && event.key != HostKey::kNone;
    if (a_key || event.type == InputEvent::Type::kText) {
      keys.push_back(event);
    }
  }
  return keys;
}

TEST_F(SdlHostTest, ShowsThePictureStretchedWithBarsAndThePointer) {
  SdlHostSettings settings;
  settings.audio = false;
  settings.window_width = 1200;  // wider than 4:3: bars left and right
  settings.window_height = 700;
  SdlHost host(settings);
  Frame frame = stripes();
  frame.pointer.visible = true;
  frame.pointer.x = 600;
  frame.pointer.y = 300;
  frame.pointer.screen_mask.fill(0);  // a solid 16 x 16 block of colour 15
  frame.pointer.pointer_mask.fill(0xFFFF);
  host.present(frame);

  int w = 0;
  int h = 0;
  const std::vector<uint32_t> out = host.readOutputPixels(w, h);
  ASSERT_EQ(w, 1200);
  ASSERT_EQ(h, 700);
  const PixelRect target = fitFourThree(w, h);  // 933 x 700 at x 133
  auto at = [&](int x, int y) { return out[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF; };
  EXPECT_EQ(at(10, 350), 0u);  // bar
  EXPECT_EQ(at(1190, 350), 0u);
  // Middle of each stripe: its palette colour, unblurred.
  for (int stripe = 0; stripe < 15; ++stripe) {
    const int screen_x = stripe * 40 + 20;
    const int out_x = target.x + (screen_x * target.w) / kScreenWidth;
    EXPECT_EQ(at(out_x, 100), frame.palette[stripe]) << "stripe " << stripe;
  }
  // Pointer block at screen (600..615, 300..315): colour 0 XOR 15.
  const int px = target.x + (608 * target.w) / kScreenWidth;
  const int py = target.y + (308 * target.h) / kScreenHeight;
  EXPECT_EQ(at(px, py), frame.palette[15]);
}

TEST_F(SdlHostTest, IdleWaitsWithoutSpinningAndWakesOnInput) {
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  settle(host);
  const double cpu_before = processCpuSeconds();
  const double start = host.now();
  for (int i = 0; i < 10; ++i) host.idle(IdleReason::kInputPoll, host.now() + 0.05);
  const double waited = host.now() - start;
  const double cpu = processCpuSeconds() - cpu_before;
  EXPECT_GE(waited, 0.5);
  EXPECT_LT(waited, 1.5);
  // Generous bound: the dummy driver wakes every millisecond to look.
  EXPECT_LT(cpu / waited, 0.25) << "cpu " << cpu << " s over " << waited << " s";
  RecordProperty("idle_cpu_fraction", std::to_string(cpu / waited));

  pushKey(SDL_SCANCODE_ESCAPE, KMOD_NONE);
  const double before_key = host.now();
  host.idle(IdleReason::kInputPoll, host.now() + 5.0);
  EXPECT_LT(host.now() - before_key, 1.0);
  std::vector<InputEvent> events;
  host.pollInput(events);
  events = keysOf(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, HostKey::kEscape);
}

TEST_F(SdlHostTest, SleepKeepsTypedKeys) {
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  settle(host);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.text[0] = 'q';
  SDL_PushEvent(&text);
  const double start = host.now();
  host.sleep(0.2);
  EXPECT_GE(host.now() - start, 0.2);
  std::vector<InputEvent> events;
  host.pollInput(events);
  events = keysOf(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, InputEvent::Type::kText);
  EXPECT_EQ(events[0].text, 'q');
}

TEST_F(SdlHostTest, AltEnterTogglesFullscreenAndCloseStops) {
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  settle(host);
  EXPECT_FALSE(host.fullscreen());
  pushKey(SDL_SCANCODE_RETURN, KMOD_LALT);
  std::vector<InputEvent> events;
  host.pollInput(events);
  EXPECT_TRUE(keysOf(events).empty()) << "Alt+Enter is the host's, not the program's";
  // ... but the machine hears of a press, so the Alt is not one on its own.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const InputEvent& e) {
    return e.type == InputEvent::Type::kKeyDown && e.key == HostKey::kNone;
  }));
  EXPECT_TRUE(host.fullscreen());
  EXPECT_FALSE(host.stopRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  host.idle(IdleReason::kClockRead, host.now() + 1.0);
  EXPECT_TRUE(host.stopRequested());
  const double start = host.now();
  host.sleep(5.0);  // a closed window does not hold the program
  EXPECT_LT(host.now() - start, 1.0);
}

TEST_F(SdlHostTest, WorkThatNeverWaitsStillSeesACloseRequest) {
  SdlHostSettings settings;
  settings.audio = false;
  SdlHost host(settings);
  settle(host);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const double start = host.now();
  while (!host.stopRequested() && host.now() - start < 2.0) host.work(0.0002);
  EXPECT_TRUE(host.stopRequested());
  EXPECT_LT(host.now() - start, 0.5);
}

class CountingSource : public AudioSource {
 public:
  void render(int16_t* out, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) out[i] = 0;
    samples += count;
  }
  std::atomic<std::size_t> samples{0};
};

TEST_F(SdlHostTest, SoundDevicePullsFromTheSource) {
  SdlHost host;
  if (!host.audioError().empty()) GTEST_SKIP() << host.audioError();
  EXPECT_GT(host.audioBufferSamples(), 0);
  EXPECT_LE(host.audioLatencySeconds(), 0.025);
  RecordProperty("audio_buffer_samples", host.audioBufferSamples());
  CountingSource source;
  host.setAudioSource(&source);
  host.sleep(0.3);
  host.setAudioSource(nullptr);
  const std::size_t pulled = source.samples;
  EXPECT_GT(pulled, 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(source.samples, pulled) << "detached source still pulled";
}

// A source that is silent, or loud, with sounds queued or not, as a test
// sets it.
class QuietSource : public AudioSource {
 public:
  void render(int16_t* out, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) out[i] = loud ? 3000 : 0;
    samples += count;
  }
  bool soundQueued() override { return queued; }
  void catchUp(double /*now_s*/) override { ++catch_ups; }
  std::atomic<bool> loud{false};
  std::atomic<bool> queued{false};
  std::atomic<std::size_t> samples{0};
  std::atomic<int> catch_ups{0};
};

// After a silence with nothing queued the device is closed (its thread
// stops waking the process); a queued sound opens it again, from that sound.
TEST_F(SdlHostTest, TheSoundDeviceRestsInASilenceAndWakesForASound) {
  SdlHostSettings settings;
  settings.audio_rest_after_seconds = 0.05;
  SdlHost host(settings);
  if (!host.audioError().empty()) GTEST_SKIP() << host.audioError();
  QuietSource source;
  host.setAudioSource(&source);
  // Waits, then looks at the window's events as a program's next poll does.
  const auto waitAndPoll = [&host](double seconds) {
    host.sleep(seconds);
    std::vector<InputEvent> events;
    host.pollInput(events);
  };
  waitAndPoll(0.15);
  ASSERT_TRUE(host.audioResting());
  const std::size_t pulled = source.samples;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(source.samples, pulled) << "a resting device still pulls";
  const int catch_ups = source.catch_ups;

  source.queued = true;
  waitAndPoll(0.1);
  EXPECT_FALSE(host.audioResting());
  EXPECT_GT(source.catch_ups, catch_ups) << "the stream did not catch up after the rest";
  EXPECT_GT(source.samples, pulled);
  // While a sound is queued, or one is heard, the device stays open.
  waitAndPoll(0.15);
  EXPECT_FALSE(host.audioResting());
  source.loud = true;
  waitAndPoll(0.05);
  source.queued = false;
  waitAndPoll(0.15);
  EXPECT_FALSE(host.audioResting());
  source.loud = false;
  waitAndPoll(0.15);
  EXPECT_TRUE(host.audioResting());
  host.setAudioSource(nullptr);
}

// The machine's sound, counting the samples it gives.
class CountedSound : public AudioSource {
 public:
  void render(int16_t* out, std::size_t count) override {
    sound.render(out, count);
    samples += count;
  }
  bool soundQueued() override { return sound.soundQueued(); }
  void catchUp(double now_s) override { sound.catchUp(now_s); }
  Sound sound;
  std::atomic<std::size_t> samples{0};
};

// The whole way, with the machine's own sound and a device that writes what
// it plays to a file: a tone sounded while the device rests is heard as the
// device plays again, not after the silence of the rest.
TEST_F(SdlHostTest, AToneAfterTheDeviceRestedIsHeardAtOnce) {
  const std::string played = ::testing::TempDir() + "/rested-device.raw";
  std::remove(played.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
  std::string error;
  std::size_t buffer = 0;
  std::size_t before_tone = 0;
  {
    SdlHostSettings settings;
    settings.audio_rest_after_seconds = 0.05;
    SdlHost host(settings);
    error = host.audioError();
    buffer = static_cast<std::size_t>(host.audioBufferSamples());
    CountedSound source;
    Sound& sound = source.sound;
    host.setAudioSource(&source);
    std::vector<InputEvent> events;
    for (int i = 0; i < 100 && error.empty() && !host.audioResting(); ++i) {
      host.sleep(0.01);
      host.pollInput(events);
    }
    if (error.empty()) {
      EXPECT_TRUE(host.audioResting());
      host.sleep(0.5);
      before_tone = source.samples;
      // As the machine sounds a tone: queued at its time, then waited out.
      host.sleep(sound.tone(host.now(), 500, 1.82));
      EXPECT_FALSE(host.audioResting());
    }
    host.setAudioSource(nullptr);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_DISKAUDIOFILE");
  if (!error.empty()) GTEST_SKIP() << error;
  std::FILE* file = std::fopen(played.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::vector<int16_t> samples(2 * kAudioRate);
  samples.resize(std::fread(samples.data(), sizeof(int16_t), samples.size(), file));
  std::fclose(file);
  const auto heard =
      std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s > 1000 || s < -1000; });
  ASSERT_NE(heard, samples.end()) << samples.size() << " samples, none heard";
  // The file also holds the silence the device played before the sound was
  // given to it (a few buffers, more on a slow machine), but not the half
  // second of the rest.
  const auto at = static_cast<std::size_t>(heard - samples.begin());
  EXPECT_GE(at, before_tone);
  EXPECT_LT(at, before_tone + buffer + kAudioRate / 4);
}

// A sound driver that starts but has no device to open (ALSA with a
// configuration that names none): the window goes on silent and lets the
// sound part go, so no driver thread is left waking for nothing.
TEST_F(SdlHostTest, NoSoundDeviceLeavesNoSoundPartRunning) {
  const std::string empty_config = ::testing::TempDir() + "/no-devices.conf";
  {
    std::FILE* file = std::fopen(empty_config.c_str(), "w");
    std::fclose(file);
  }
  setenv("ALSA_CONFIG_PATH", empty_config.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const bool driver_starts = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver_starts) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (driver_starts) {
    SdlHost host;
    EXPECT_FALSE(host.audioError().empty());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(host.audioBufferSamples(), 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("ALSA_CONFIG_PATH");
  if (!driver_starts) GTEST_SKIP() << "no ALSA driver in this SDL";
}

// Only changed rows are uploaded and enlarged again: a window that saw one
// picture and then a few changed rows (and a moved pointer, a new palette)
// shows exactly what a fresh window shows for the last picture.
TEST_F(SdlHostTest, APartlyChangedPictureShowsAsAWholeOneWould) {
  SdlHostSettings settings;
  settings.audio = false;
  Frame first = stripes();
  first.pointer.visible = true;
  first.pointer.x = 100;
  first.pointer.y = 20;
  first.pointer.pointer_mask.fill(0xFFFF);
  Frame second = first;
  for (int y = 150; y < 160; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      second.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = 14;
    }
  }
  second.pointer.y = 330;
  Frame third = second;
  third.palette[14] = 0x123456;

  for (const Frame* last : {&second, &third}) {
    int w = 0;
    int h = 0;
    SdlHost stepped(settings);
    stepped.present(first);
    stepped.present(second);
    stepped.present(*last);
    const std::vector<uint32_t> shown = stepped.readOutputPixels(w, h);
    SdlHost fresh(settings);
    fresh.present(*last);
    const std::vector<uint32_t> whole = fresh.readOutputPixels(w, h);
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_TRUE(shown == whole) << (last == &third ? "after the palette change" : "after rows");
  }
}

TEST(ChangedRows, SpanAllRowsThatDifferAndNoneWhenSame) {
  ScreenPixels before{};
  ScreenPixels after{};
  EXPECT_TRUE(changedRows(before, after).empty());
  struct Case {
    std::vector<int> rows;
    int first, end;
  };
  const Case cases[] = {{{0}, 0, 1}, {{349}, 349, 350}, {{10, 200}, 10, 201}, {{0, 349}, 0, 350}};
  for (const Case& c : cases) {
    after = before;
    for (int y : c.rows) after[static_cast<std::size_t>(y) * kScreenWidth + 639] = 3;
    const RowSpan span = changedRows(before, after);
    EXPECT_EQ(span.first, c.first);
    EXPECT_EQ(span.end, c.end);
  }
  EXPECT_EQ(uniteRows(RowSpan{5, 9}, RowSpan{}).end, 9);
  EXPECT_EQ(uniteRows(RowSpan{5, 9}, RowSpan{20, 30}).first, 5);
  EXPECT_EQ(uniteRows(RowSpan{5, 9}, RowSpan{20, 30}).end, 30);
}

}  // namespace
}  // namespace zelvoria
