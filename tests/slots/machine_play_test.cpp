// The whole machine on the headless host: start-up, the command loop, the
// odds screen, the high score and the end of play.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"
#include "slots/machine_screen.h"
#include "slots/odds_screen.h"
#include "slots/reels.h"
#include "slots/start_and_end.h"
#include "slots/totals.h"
#include "tests/platform/rated_machine.h"
#include "tests/slots/pcx_fixture.h"
#include "tests/slots/slots_harness.h"

namespace zelvoria {
namespace {

using testing::SlotOptions;
using testing::SlotRun;
using testing::SoundDevices;

constexpr const char* kSpeaker = "   0   1";

// A whole run of the program with `script`; `prepare` fills the drive first.
struct Play {
  explicit Play(const std::string& script,
                const std::function<void(testing::TestDrive&)>& prepare = {},
                SlotOptions options = {}) {
    options.script = script;
    run = std::make_unique<SlotRun>(options);
    if (prepare) prepare(run->drive());
    CorrazoGame& game = run->game();
    stop = run->run([&] {
      SlotStartUp(game);
      SlotCommandLoop(game);
    });
  }
  CorrazoGame& game() const { return run->game(); }
  int count(const std::string& tone) const {
    const auto tones = run->tones();
    return static_cast<int>(std::count(tones.begin(), tones.end(), tone));
  }
  std::unique_ptr<SlotRun> run;
  std::optional<StopReason> stop;
};

void SpeakerOn(testing::TestDrive& drive) {
  drive.put("ALARMS.KVT", kSpeaker);
}

// One spin is 60 frames of effect 3 (the tick), plus one for a loss.
constexpr const char* kTick = "38 0.213";

TEST(StartUp, BuildsTheMachineOnPageZeroAndLeavesPageOneBlank) {
  SlotRun run;
  CorrazoGame& game = run.game();
  ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
  EXPECT_EQ(run.display().shownPage(), 0);
  EXPECT_EQ(run.display().drawPage(), 0);
  const std::vector<uint8_t> page1 = run.screen(1);
  EXPECT_TRUE(std::all_of(page1.begin(), page1.end(), [](uint8_t c) { return c == 0; }));
  // The buttons' faces and the two panels.
  EXPECT_EQ(run.pixel(460, 88), 5);
  EXPECT_EQ(run.pixel(400, 250), 9);
  EXPECT_EQ(run.pixel(560, 45), 2);
  // Hiscore.kvt was created empty and the pictures were copied in.
  EXPECT_TRUE(run.drive().exists("HISCORE.KVT"));
  EXPECT_EQ(run.drive().bytes("HISCORE.KVT"), "");
  const std::pair<const char*, const char*> copies[] = {
      {"PLUM.PCC", "plum.pcc"},      {"ORANGE.PCC", "Orange.pcc"}, {"BAR.PCC", "Bar.pcc"},
      {"LEMON.PCC", "Lemon.pcc"},    {"CHERRY.PCC", "cherry.pcc"}, {"COIN.PCC", "Coin.pcc"},
      {"CORRAZO.KVT", "corrazo.kvt"}};
  for (const auto& [on_drive, suite] : copies) {
    const std::string ours = testing::FileBytes(testing::SuitePicturesDir() / suite);
    EXPECT_FALSE(ours.empty()) << suite;
    EXPECT_TRUE(run.drive().bytes(on_drive) == ours) << on_drive;
  }
  EXPECT_EQ(game.values.HighScore, 25);
  EXPECT_EQ(game.values.GrandTotal, 25);
  EXPECT_EQ(game.DelayCount, 320);  // the 33 MHz machine
}

TEST(StartUp, DelayCountFromTheProcessorRating) {
  const std::pair<int, int> cases[] = {{0, 5},      {5, 5},      {6, 20},   {11, 20},   {12, 100},
                                       {16, 100},   {17, 200},   {27, 200}, {28, 320},  {33, 320},
                                       {35, 320},   {36, 650},   {40, 650}, {41, 5250}, {51, 5250},
                                       {52, 32767}, {100, 32767}};
  for (const auto& [mhz, count] : cases) EXPECT_EQ(DelayCountFor(mhz), count) << mhz;
}

TEST(StartUp, AtEveryRatingAUserMayChooseAPauseLastsAboutAsLongAsAt33MHz) {
  // The presses (DelayCount), the spin's tick (a fifth), the closing
  // animation's steps (a 35th, a quarter, a third) and the Exit press's
  // fixed 250 steps.
  struct Pause {
    int divisor;  // 0: the fixed count
    long steps(int mhz) const { return divisor == 0 ? 250 : DelayCountFor(mhz) / divisor; }
  };
  testing::RatedMachine at_33(33);
  for (int mhz = kMinUserMhz; mhz <= kMaxUserMhz; ++mhz) {
    testing::RatedMachine rated(mhz);
    for (const Pause p : {Pause{1}, Pause{5}, Pause{35}, Pause{4}, Pause{3}, Pause{0}}) {
      const double usual = at_33.busyWaitSeconds(p.steps(33));
      const double pause = rated.busyWaitSeconds(p.steps(mhz));
      EXPECT_GE(pause, usual / 2) << mhz << " MHz, divisor " << p.divisor;
      EXPECT_LE(pause, usual * 2) << mhz << " MHz, divisor " << p.divisor;
    }
  }
}

TEST(StartUp, SecondsOfTheTimeOfDaySeedTheSpins) {
  EXPECT_EQ(SecondsOfTime("10:11:42"), 42);
  EXPECT_EQ(SecondsOfTime("00:00:00"), 0);
  EXPECT_EQ(SecondsOfTime("garbage"), 0);
  // Two starts in the same second of a minute spin alike; another second
  // does not.
  auto stops = [](double start_seconds) {
    SlotOptions options;
    options.start_seconds = start_seconds;
    SlotRun run(options);
    CorrazoGame& game = run.game();
    run.run([&] { SlotStartUp(game); });
    std::vector<int> all;
    for (int i = 0; i < 8; ++i) {
      for (int s : PickStops(game.machine.random())) all.push_back(s);
    }
    return all;
  };
  EXPECT_EQ(stops(36000 + 17), stops(36000 + 60 * 7 + 17));
  EXPECT_NE(stops(36000 + 17), stops(36000 + 18));
}

TEST(StartUp, AUsersPictureWinsOverTheSuitesAndAMissingBackgroundEndsTheGame) {
  testing::PcxHeader h;
  h.xmax = 35;
  h.ymax = 34;
  h.bytes_per_line = 6;
  const std::string own = testing::PcxHeaderBytes(h) + std::string(5000, '\x3F');
  SlotRun run;
  run.drive().put("orange.PCC", own);
  CorrazoGame& game = run.game();
  ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
  EXPECT_EQ(run.drive().bytes("orange.PCC"), own);
  EXPECT_FALSE(run.drive().exists("ORANGE.PCC"));
  // The user's orange (colour 15 where the data is 3Fh ones) is in window 1.
  EXPECT_EQ(run.pixel(102, 91), 15);
  EXPECT_EQ(run.pixel(100, 91), 0);

  SlotRun bare;
  CorrazoGame& lost = bare.game(SuitePictureReader{});
  EXPECT_EQ(bare.run([&] { SlotStartUp(lost); }), StopReason::kProgramEnd);
}

TEST(StartUp, MissingSymbolPicturesLeaveTheirWindowsClear) {
  // Only the background: the symbols fail to load and draw nothing.
  SlotRun run(SlotOptions{"key Enter\nwait 5\n"});
  run.drive().put("CORRAZO.KVT", testing::FileBytes(testing::SuitePicturesDir() / "corrazo.kvt"));
  CorrazoGame& game = run.game(SuitePictureReader{});
  ASSERT_EQ(run.run([&] {
    SlotStartUp(game);
    SlotCommandLoop(game);
  }),
            StopReason::kScriptDone);
  // After the spin every window shows only its cleared magenta area.
  for (const Rect& r : {WindowArea(0), WindowArea(1), WindowArea(2)}) {
    const auto pixels = run.area(r.x1, r.y1, r.x2, r.y2);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t c) { return c == 5; }));
  }
}

TEST(CommandLoop, EnterAndEscActLikeTheirButtons) {
  const Play by_keys("key Enter\nwait 20\nkey Esc\nwait 60\n", SpeakerOn);
  const Play by_clicks("click 450 80\nwait 20\nclick 450 120\nwait 60\n", SpeakerOn);
  EXPECT_EQ(by_keys.stop, StopReason::kProgramEnd);
  EXPECT_EQ(by_clicks.stop, StopReason::kProgramEnd);
  EXPECT_EQ(by_keys.run->tones(), by_clicks.run->tones());
  EXPECT_GE(by_keys.count(kTick), 60);
}

TEST(CommandLoop, ClickEdgesOfTheSpinButton) {
  struct Case {
    int x, y;
    bool spins;
  };
  for (const Case c : {Case{436, 90, true}, Case{436, 70, true}, Case{480, 80, true},
                       Case{436, 91, false}, Case{481, 80, false}, Case{435, 80, false}}) {
    const Play play("click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 20\n",
                    SpeakerOn);
    EXPECT_EQ(play.count(kTick) >= 60, c.spins) << c.x << "," << c.y;
  }
}

TEST(CommandLoop, OddsOpensWithOInEitherCaseAndOtherKeysAreIgnored) {
  for (const char* key : {"o", "O"}) {
    const Play play(std::string("type ") + key + "\nwait 1\nkey Esc\nwait 1\n", SpeakerOn);
    // The odds press, then the odds screen's wait: the copy of the machine
    // screen on page 1 shows it was opened.
    EXPECT_EQ(play.run->pixel(460, 88, 1), 5) << key;
  }
  const Play ignored("type rRx\nwait 1\n", SpeakerOn);
  EXPECT_EQ(ignored.count(kTick), 0);
  EXPECT_EQ(ignored.run->pixel(460, 88, 1), 0);  // no odds screen
  // Each ignored key is followed by the ready chirp again: 1 + 3 waits.
  EXPECT_EQ(ignored.count("777 0.05"), 4);
}

TEST(OddsScreen, RestoresTheMachineScreenExactlyWithTheMessageOfTheSpin) {
  // A spin leaves its message; the odds screen must bring it back with the
  // rest of the machine.
  const std::filesystem::path dump =
      std::filesystem::path(::testing::TempDir()) / "corrazo-odds-screen.bin";
  std::filesystem::remove(dump);
  const Play play("key Enter\nwait 20\nkey o\nwait 1\ndump " + dump.string() + "\nkey x\nwait 1\n");
  SlotRun& run = *play.run;
  ASSERT_EQ(play.stop, StopReason::kScriptDone);
  // Compare what was on page 0 before the odds screen with after: the
  // page-1 copy holds the machine screen as it was when the odds opened.
  EXPECT_EQ(run.screen(0), run.screen(1));
  const std::string odds = testing::FileBytes(dump);
  ASSERT_EQ(odds.size(), 640u * 350u);
  EXPECT_EQ(odds[static_cast<std::size_t>(100 * 640 + 100)], 5);  // the odds panel
}

TEST(OddsScreen, AHeldOrClickedOddsButtonKeepsItOpenUntilTheNextPress) {
  // The odds screen is open while page 0 differs from the machine screen
  // saved on page 1.
  const std::string hold = "move 450 160\npress\nwait 1\nrelease\nwait 1\n";
  const Play held(hold);
  ASSERT_EQ(held.stop, StopReason::kScriptDone);
  EXPECT_NE(held.run->screen(0), held.run->screen(1));
  EXPECT_EQ(held.run->pixel(186, 40), 14);  // the yellow title
  const Play closed(hold + "click 300 300\nwait 1\n");
  EXPECT_EQ(closed.run->screen(0), closed.run->screen(1));
  // So Reset Score is reached with the mouse alone: two ordinary clicks.
  const Play reset("click 450 160\nwait 1\nclick 418 190\nwait 1\n",
                   [](testing::TestDrive& d) { d.put("HISCORE.KVT", "40    "); });
  EXPECT_EQ(reset.game().values.HighScore, 25);
  EXPECT_EQ(reset.run->drive().bytes("HISCORE.KVT"), " 25   ");
}

// The message line, row 17 from column 48: white where a message is.
bool MessageShown(SlotRun& run) {
  const auto line = run.area(376, 224, 487, 237);
  return std::any_of(line.begin(), line.end(), [](uint8_t c) { return c == 15; });
}

TEST(OddsScreen, AResetTheDriveRefusesKeepsTheStoredScoreAndSaysSo) {
  struct Case {
    const char* what;
    bool read_only;
    int shown;
    const char* stored_after;
  };
  for (const Case c :
       {Case{"writable", false, 25, " 25   "}, Case{"read-only", true, 40, "40    "}}) {
    SCOPED_TRACE(c.what);
    const Play play("key o\nwait 1\nclick 418 190\nwait 1\n", [&](testing::TestDrive& d) {
      d.put("HISCORE.KVT", "40    ");
      if (c.read_only) d.makeReadOnly("HISCORE.KVT");
    });
    ASSERT_EQ(play.stop, StopReason::kScriptDone);
    EXPECT_EQ(play.game().values.HighScore, c.shown);
    EXPECT_EQ(play.run->drive().bytes("HISCORE.KVT"), c.stored_after);
    EXPECT_EQ(MessageShown(*play.run), c.read_only);  // "Reset Failed!"
    // The line shows what the next start reads.
    SlotRun next;
    next.drive().put("HISCORE.KVT", c.stored_after);
    CorrazoGame& game = next.game();
    next.run([&] { SlotStartUp(game); });
    EXPECT_EQ(game.values.HighScore, c.shown);
  }
}

TEST(OddsScreen, ResetScoreRewritesTheFileAndTheHighScoreLine) {
  const Play play("key o\nwait 1\nclick 418 190\nwait 1\n",
                  [](testing::TestDrive& d) { d.put("HISCORE.KVT", "80    "); });
  ASSERT_EQ(play.stop, StopReason::kScriptDone);
  EXPECT_EQ(play.game().values.HighScore, 25);
  EXPECT_EQ(play.run->drive().bytes("HISCORE.KVT"), " 25   ");
  // The next start reads the stored 25.
  SlotRun next;
  next.drive().put("HISCORE.KVT", " 25   ");
  CorrazoGame& game = next.game();
  next.run([&] { SlotStartUp(game); });
  EXPECT_EQ(game.values.HighScore, 25);
}

TEST(OddsScreen, ResetWithoutAHighScoreFileChangesNothing) {
  SlotRun run(SlotOptions{"click 418 190\n"});
  CorrazoGame& game = run.game();
  ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
  ShowTotals(game);
  game.high_score_file.close();
  std::filesystem::remove(run.drive().root() / "HISCORE.KVT");
  game.values.HighScore = 40;
  const std::vector<uint8_t> before = run.screen(0);
  ASSERT_FALSE(run.run([&] { ShowOdds(game); }).has_value());
  EXPECT_EQ(game.values.HighScore, 40);
  EXPECT_FALSE(run.drive().exists("HISCORE.KVT"));
  EXPECT_EQ(run.screen(0), before);
}

// --- High score and farewell ---

struct EndCase {
  const char* what;
  int total;
  const char* stored;         // Hiscore.kvt before, nullptr: none
  const char* stored_after;   // record afterwards
  std::vector<int> messages;  // farewell messages shown, 1-4
};

TEST(Farewell, MessagesAndTheSavedHighScore) {
  const EndCase cases[] = {
      {"first start, 26 over 25", 26, nullptr, "26    ", {2, 4}},
      {"exactly 25", 25, "25    ", "25    ", {}},
      {"exactly 25 under a higher score", 25, "30    ", "30    ", {}},
      {"-4", -4, nullptr, "", {1, 3}},
      {"40 under 50", 40, "50    ", "50    ", {4}},
      {"20", 20, "25    ", "25    ", {3}},
      {"a new top winner below 25", 20, "-30   ", "20    ", {2, 3}},
  };
  // Sounds of each message: effects 1, 2 and 3 (by their first tones).
  const std::array<std::array<int, 3>, 5> effects = {
      {{0, 0, 0}, {0, 0, 1}, {2, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    SlotRun run;
    SpeakerOn(run.drive());
    if (c.stored != nullptr) run.drive().put("HISCORE.KVT", c.stored);
    CorrazoGame& game = run.game();
    ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
    game.values.GrandTotal = static_cast<int16_t>(c.total);
    const std::vector<uint8_t> before = run.screen(0);
    run.sounds.clear();
    const double start = run.host().now();
    ASSERT_FALSE(run.run([&] { Farewell(game); }).has_value());
    auto has = [&](int m) {
      return std::find(c.messages.begin(), c.messages.end(), m) != c.messages.end();
    };
    // Each message holds for 5 seconds; the sounds come on top.
    const double seconds = run.host().now() - start;
    EXPECT_GE(seconds, 5.0 * static_cast<double>(c.messages.size()));
    EXPECT_LT(seconds, 5.0 * static_cast<double>(c.messages.size()) + 6.0);
    std::array<int, 3> heard{};
    for (int m : c.messages) {
      for (int e = 0; e < 3; ++e) heard[e] += effects[m][e];
    }
    const auto tones = run.tones();
    EXPECT_EQ(std::count(tones.begin(), tones.end(), "777 0.05"), heard[0]);
    EXPECT_EQ(std::count(tones.begin(), tones.end(), "100 0.795"), heard[1]);
    EXPECT_EQ(std::count(tones.begin(), tones.end(), "38 0.213"), heard[2]);
    // Points that only one panel covers at the end: message 1's red, message
    // 2's magenta left of message 3 (message 4 covers it), message 4's red.
    auto became = [&](int x, int y, int colour) {
      return run.pixel(x, y) == colour && before[static_cast<std::size_t>(y * 640 + x)] != colour;
    };
    EXPECT_EQ(became(140, 230, 4), has(1));
    EXPECT_EQ(became(100, 140, 5), has(2) && !has(4));
    EXPECT_EQ(became(70, 210, 4), has(4));
    if (c.messages.empty()) {
      EXPECT_EQ(run.screen(0), before);
    }
    game.high_score_file.close();
    EXPECT_EQ(run.drive().bytes("HISCORE.KVT"), c.stored_after);
  }
}

TEST(Farewell, ANewTopScoreTheDriveRefusesIsToldInTheCongratulation) {
  struct Case {
    const char* what;
    std::function<void(testing::TestDrive&)> prepare;
    bool saved;
  };
  const Case cases[] = {
      {"writable", [](testing::TestDrive& d) { d.put("HISCORE.KVT", "10    "); }, true},
      {"read-only",
       [](testing::TestDrive& d) {
         d.put("HISCORE.KVT", "10    ");
         d.makeReadOnly("HISCORE.KVT");
       },
       false},
      {"a folder of that name", [](testing::TestDrive& d) { d.folder("HISCORE.KVT"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlotRun run;
    c.prepare(run.drive());
    CorrazoGame& game = run.game();
    ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
    // A top winner below 25: messages 2 and 3, whose panel leaves the lower
    // part of message 2's panel in view.
    game.values.HighScore = 10;
    game.values.GrandTotal = 20;
    ASSERT_FALSE(run.run([&] { Farewell(game); }).has_value());
    const auto notice = run.area(174, 182, 446, 195);
    EXPECT_EQ(std::any_of(notice.begin(), notice.end(), [](uint8_t p) { return p == 14; }),
              !c.saved);
    game.high_score_file.close();
    const bool is_file = std::filesystem::is_regular_file(run.drive().root() / "HISCORE.KVT");
    EXPECT_EQ(is_file && run.drive().bytes("HISCORE.KVT") == "20    ", c.saved);
  }
}

// How many spins a run drew: each spin takes four random numbers, so the
// next number of the run is the one a fresh start draws after 4 x spins.
int SpinsDrawn(const Play& play, const SlotOptions& options) {
  const double next = play.game().machine.random().next();
  SlotRun fresh(options);
  CorrazoGame& game = fresh.game();
  fresh.run([&] { SlotStartUp(game); });
  for (int spins = 0; spins < 50; ++spins) {
    if (game.machine.random().next() == next) return spins;
    for (int i = 0; i < 3; ++i) game.machine.random().next();
  }
  return -1;
}

TEST(CommandLoop, OneClickOnSpinSpinsOnceHoweverLongItIsHeld) {
  struct Case {
    const char* what;
    const char* alarms;  // nullptr: no Alarms.kvt, so silent
    const char* script;
  };
  const Case cases[] = {
      {"silent, 50 ms", nullptr, "click 450 80\nwait 3\n"},
      {"silent, 100 ms", nullptr, "move 450 80\npress\nwait 0.1\nrelease\nwait 3\n"},
      {"silent, held 3 s", nullptr, "move 450 80\npress\nwait 3\nrelease\nwait 3\n"},
      {"FM card, 50 ms", "   1   0", "click 450 80\nwait 3\n"},
      {"speaker, held 3 s", kSpeaker, "move 450 80\npress\nwait 3\nrelease\nwait 3\n"},
  };
  for (const Case& c : cases) {
    SlotOptions options;
    const Play play(
        c.script,
        [&](testing::TestDrive& d) {
          if (c.alarms != nullptr) d.put("ALARMS.KVT", c.alarms);
        },
        options);
    ASSERT_EQ(play.stop, StopReason::kScriptDone) << c.what;
    EXPECT_EQ(SpinsDrawn(play, options), 1) << c.what;
  }
}

TEST(HighScore, DamagedRecordsGiveAClearValue) {
  const std::pair<std::string, int> cases[] = {
      {"", 25},        {"      ", 25}, {"\x01\xFF\x80zz\x7F", 25},
      {"37    ", 37},  {"  37.6", 38}, {"4", 4},
      {"-12   ", -12}, {"999999", 25}, {"-99999", 25},
      {"0     ", 25},  {"12abc ", 12},
  };
  for (const auto& [bytes, score] : cases) {
    SlotRun run;
    run.drive().put("HISCORE.KVT", bytes);
    CorrazoGame& game = run.game();
    run.run([&] { SlotStartUp(game); });
    EXPECT_EQ(game.values.HighScore, score) << "\"" << bytes << "\"";
  }
}

TEST(HighScore, RecordTextsOfTheSavedTotals) {
  EXPECT_EQ(HighScoreRecord(37), "37    ");
  EXPECT_EQ(HighScoreRecord(-4), "-4    ");
  EXPECT_EQ(HighScoreRecord(32767), "32767 ");
  EXPECT_EQ(HighScoreRecord(-32768), "-32768");
  EXPECT_EQ(Dollars(-6), "$-6");
  EXPECT_EQ(Dollars(25), "$25");
}

TEST(HighScore, ADriveThatRefusesTheSaveKeepsTheOldFileWhole) {
  SlotRun run;
  run.drive().put("HISCORE.KVT", "30    ");
  CorrazoGame& game = run.game();
  ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
  game.high_score_file.close();
  // The file turns read-only: the game can open it for reading only.
  std::filesystem::permissions(
      run.drive().root() / "HISCORE.KVT",
      std::filesystem::perms::owner_read | std::filesystem::perms::group_read,
      std::filesystem::perm_options::replace);
  game.high_score_file.open();
  game.values.GrandTotal = 90;
  EXPECT_FALSE(SaveHighScore(game));
  game.high_score_file.close();
  EXPECT_EQ(run.drive().bytes("HISCORE.KVT"), "30    ");
}

TEST(Totals, ShownInThePanelsAndMaxNeverFalls) {
  SlotRun run;
  CorrazoGame& game = run.game();
  ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
  ShowTotals(game);
  EXPECT_EQ(game.values.MaxTotal, 25);
  game.values.GrandTotal = 40;
  ShowTotals(game);
  game.values.GrandTotal = 10;
  ShowTotals(game);
  EXPECT_EQ(game.values.MaxTotal, 40);
  // "Grand Total = $10" on row 21 in yellow: the G's cell holds yellow
  // pixels on light blue and nothing else.
  const auto cell = run.area(376, 280, 383, 293);
  EXPECT_TRUE(std::any_of(cell.begin(), cell.end(), [](uint8_t c) { return c == 14; }));
  EXPECT_TRUE(std::all_of(cell.begin(), cell.end(), [](uint8_t c) { return c == 14 || c == 9; }));
}

TEST(EndPlay, ClosingAnimationEndsWithTheSmallCircleOnBlack) {
  SlotRun run;
  CorrazoGame& game = run.game();
  ASSERT_FALSE(run.run([&] { SlotStartUp(game); }).has_value());
  ASSERT_FALSE(run.run([&] { ClosingAnimation(game); }).has_value());
  int white = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int c = run.pixel(x, y);
      const bool inner_frame = x >= 324 && x <= 326 && y >= 163 && y <= 187;
      if (inner_frame) continue;  // the last red frame stays, three pixels wide
      if (c == 15) {
        ++white;
        ASSERT_LE(std::abs(x - 325), 7) << x << "," << y;
        ASSERT_LE(std::abs(y - 158), 7) << x << "," << y;
      } else {
        ASSERT_EQ(c, 0) << x << "," << y;
      }
    }
  }
  EXPECT_GT(white, 10);
  EXPECT_EQ(run.pixel(325, 158), 0);  // the centre dot is gone
  EXPECT_EQ(run.pixel(332, 158), 15);
  for (const PlaneImage& p : game.pictures) EXPECT_TRUE(p.bytes.empty());
}

}  // namespace
}  // namespace zelvoria

namespace zelvoria {
namespace {

// One whole session: two spins, the odds screen, Reset Score, then Esc;
// the screens are dumped on the way.
TEST(WholeGame, PlaysOpensTheOddsResetsTheScoreAndQuits) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "corrazo-game";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto dump = [&](const char* name) { return "dump " + (dir / name).string() + "\n"; };
  const std::string script = "wait 1\n" + dump("start") +
                             "key Enter\nwait 20\nkey Enter\nwait 20\n" + dump("played") +
                             "key o\nwait 1\n" + dump("odds") + "click 418 190\nwait 1\n" +
                             dump("reset") + "key Esc\nwait 60\n";
  const Play play(script, [](testing::TestDrive& d) {
    SpeakerOn(d);
    d.put("HISCORE.KVT", "90    ");
  });
  ASSERT_EQ(play.stop, StopReason::kProgramEnd);
  auto screen = [&](const char* name) {
    const std::string bytes = testing::FileBytes(dir / name);
    EXPECT_EQ(bytes.size(), 640u * 350u) << name;
    return bytes;
  };
  auto at = [](const std::string& s, int x, int y) {
    return static_cast<int>(s[static_cast<std::size_t>(y * 640 + x)]);
  };
  const std::string start = screen("start");
  const std::string played = screen("played");
  const std::string odds = screen("odds");
  const std::string reset = screen("reset");
  // The machine at the start: Spin face, message panel, high-score panel.
  EXPECT_EQ(at(start, 460, 88), 5);
  EXPECT_EQ(at(start, 400, 250), 9);
  // Two spins changed the message line and the totals, nothing left of
  // the machine screen.
  EXPECT_NE(start, played);
  EXPECT_EQ(at(played, 460, 88), 5);
  // The odds panel covers the machine.
  EXPECT_EQ(at(odds, 100, 100), 5);
  EXPECT_EQ(at(odds, 460, 88), 5);
  // After the reset the machine screen is back; only the high-score line
  // (row 3, columns 59-64) changed, from $90 to $25.
  int outside = 0, inside = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (at(reset, x, y) == at(played, x, y)) continue;
      const bool line = x >= 464 && x < 512 && y >= 28 && y < 42;
      ++(line ? inside : outside);
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(play.game().values.HighScore, 25);
  // Two spins of 60 ticks, the Exit press's tick, and the closing chirps.
  EXPECT_GE(play.count(kTick), 121);
  const auto tones = play.run->tones();
  ASSERT_FALSE(tones.empty());
  // The closing animation ends with effect 2, whose last tone is 338.
  EXPECT_EQ(tones.back(), "338 0.213");
  // The reset wrote " 25"; a final total above 25 then beat it.
  const int16_t total = play.game().values.GrandTotal;
  EXPECT_EQ(play.run->drive().bytes("HISCORE.KVT"), total > 25 ? HighScoreRecord(total) : " 25   ");
}

}  // namespace
}  // namespace zelvoria
