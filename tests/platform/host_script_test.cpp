#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/script.h"

namespace zelvoria {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, EveryCommand) {
  const auto commands = parseScript(
      "key Enter\n"
      "type Hi!\n"
      "move 10 20\n"
      "press\n"
      "release right\n"
      "press middle\n"
      "click 639 349 right\n"
      "click 0 0\n"
      "wait 1.25\n"
      "shot out/a.png\n"
      "dump page.bin\n");
  ASSERT_EQ(commands.size(), 11u);

  EXPECT_EQ(commands[0].kind, Kind::kKey);
  ASSERT_EQ(commands[0].keys.size(), 1u);
  EXPECT_EQ(commands[0].keys[0].type, InputEvent::Type::kKeyDown);
  EXPECT_EQ(commands[0].keys[0].key, HostKey::kEnter);

  EXPECT_EQ(commands[1].kind, Kind::kType);
  ASSERT_EQ(commands[1].keys.size(), 3u);
  EXPECT_EQ(commands[1].keys[0].text, 'H');
  EXPECT_EQ(commands[1].keys[1].text, 'i');
  EXPECT_EQ(commands[1].keys[2].text, '!');

  EXPECT_EQ(commands[2].kind, Kind::kMove);
  EXPECT_EQ(commands[2].x, 10);
  EXPECT_EQ(commands[2].y, 20);

  EXPECT_EQ(commands[3].kind, Kind::kPress);
  EXPECT_EQ(commands[3].button, 1);
  EXPECT_EQ(commands[4].kind, Kind::kRelease);
  EXPECT_EQ(commands[4].button, 2);
  EXPECT_EQ(commands[5].button, 4);

  EXPECT_EQ(commands[6].kind, Kind::kClick);
  EXPECT_EQ(commands[6].x, 639);
  EXPECT_EQ(commands[6].y, 349);
  EXPECT_EQ(commands[6].button, 2);
  EXPECT_EQ(commands[7].button, 1);

  EXPECT_EQ(commands[8].kind, Kind::kWait);
  EXPECT_DOUBLE_EQ(commands[8].seconds, 1.25);
  EXPECT_EQ(commands[9].kind, Kind::kShot);
  EXPECT_EQ(commands[9].file, std::filesystem::path("out/a.png"));
  EXPECT_EQ(commands[10].kind, Kind::kDump);
  EXPECT_EQ(commands[10].file, std::filesystem::path("page.bin"));
  for (std::size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(commands[i].line, int(i) + 1);
}

TEST(ScriptParse, CommentsBlankLinesAndLineNumbers) {
  const auto commands = parseScript(
      "# a comment line\n"
      "\n"
      "   key Esc   # trailing comment\r\n"
      "\t# indented comment\n"
      "key #\n"
      "wait 2 # seconds\n");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].keys[0].key, HostKey::kEscape);
  EXPECT_EQ(commands[1].line, 5);
  EXPECT_EQ(commands[1].keys[0].type, InputEvent::Type::kText);
  EXPECT_EQ(commands[1].keys[0].text, '#');
  EXPECT_EQ(commands[2].line, 6);
  EXPECT_DOUBLE_EQ(commands[2].seconds, 2.0);
}

TEST(ScriptParse, TypeTakesTheRestOfTheLineVerbatim) {
  const auto commands = parseScript("type  two  # not a comment\r\ntype \xC3\xBC\n");
  ASSERT_EQ(commands.size(), 2u);
  std::string typed;
  for (const InputEvent& event : commands[0].keys) typed += static_cast<char>(event.text);
  EXPECT_EQ(typed, " two  # not a comment");
  ASSERT_EQ(commands[1].keys.size(), 1u);
  EXPECT_EQ(commands[1].keys[0].text, 0x81);
}

TEST(ScriptParse, CommandWordsIgnoreCase) {
  const auto commands = parseScript("KEY a\nClick 5 6 LEFT\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, Kind::kKey);
  EXPECT_EQ(commands[1].kind, Kind::kClick);
}

TEST(ScriptParse, ErrorsNameTheLine) {
  struct Case {
    std::string script;
    int line;
    std::string message_part;
  };
  const std::vector<Case> cases = {
      {"key a\nfrobnicate\n", 2, "unknown command 'frobnicate'"},
      {"key\n", 1, "usage: key NAME"},
      {"key a b\n", 1, "usage: key NAME"},
      {"\n\nkey F13\n", 3, "unknown key 'F13'"},
      {"type\n", 1, "usage: type TEXT"},
      {"type \xE2\x82\xAC\n", 1, "cannot be typed"},
      {"move 10\n", 1, "usage: move X Y"},
      {"move 640 0\n", 1, "X must be 0-639"},
      {"move 0 350\n", 1, "Y must be 0-349"},
      {"move -1 0\n", 1, "X must be 0-639"},
      {"move 1x 0\n", 1, "X is not a whole number"},
      {"press left right\n", 1, "usage: press"},
      {"release sideways\n", 1, "unknown button 'sideways'"},
      {"click 1 2 3 4\n", 1, "usage: click"},
      {"click 1 2 up\n", 1, "unknown button 'up'"},
      {"wait\n", 1, "usage: wait SECONDS"},
      {"wait -1\n", 1, "seconds must be a number"},
      {"wait soon\n", 1, "seconds must be a number"},
      {"wait 1s\n", 1, "seconds must be a number"},
      {"wait inf\n", 1, "seconds must be a number"},
      {"shot\n", 1, "usage: shot FILE.png"},
      {"shot a.bmp\n", 1, "must end in .png"},
      {"dump a b\n", 1, "usage: dump FILE"},
      {"key a\n" + std::string(kMaxScriptLine + 1, 'x') + "\n", 2, "longer than 4096 characters"},
      // A long word is quoted cut short.
      {"key " + std::string(500, 'q') + "\n", 1,
       "unknown key '" + std::string(kMaxQuoted, 'q') + "...'"},
  };
  for (const Case& c : cases) {
    try {
      parseScript(c.script);
      ADD_FAILURE() << "no error for: " << c.script;
    } catch (const ScriptError& error) {
      EXPECT_LT(std::string(error.what()).size(), 120u) << error.what();
      EXPECT_EQ(error.line(), c.line) << c.script;
      EXPECT_NE(std::string(error.what()).find(c.message_part), std::string::npos)
          << c.script << " -> " << error.what();
      EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u)
          << error.what();
    }
  }
}

TEST(ScriptFile, ReadsAFileAndReportsAMissingOne) {
  const auto path = std::filesystem::path(ZELVORIA_BINARY_DIR) / "host_script_test.txt";
  {
    std::ofstream out(path);
    out << "key Tab\nwait 0.5\n";
  }
  const auto commands = readScriptFile(path);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].keys[0].key, HostKey::kTab);
  std::filesystem::remove(path);
  EXPECT_THROW(readScriptFile(path), ScriptError);
}

TEST(ScriptFile, RefusesAFolderAndAnEndlessFile) {
  struct Case {
    std::filesystem::path path;
    std::string message_part;
  };
  const Case cases[] = {
      {ZELVORIA_BINARY_DIR, "is a folder"},
      {"/dev/zero", "larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    try {
      readScriptFile(c.path);
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.line(), 0);
      EXPECT_NE(std::string(error.what()).find(c.message_part), std::string::npos) << error.what();
      // A fault of the whole file names no line.
      EXPECT_EQ(std::string(error.what()).find("line "), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace zelvoria
