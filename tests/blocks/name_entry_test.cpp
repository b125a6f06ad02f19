#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/name_entry.h"

namespace zelvoria {
namespace {

std::string Ext(int scan) {
  return std::string(1, '\0') + static_cast<char>(scan);
}
const std::string kLeft = Ext(75), kRight = Ext(77), kIns = Ext(82), kDel = Ext(83);
const std::string kBack = "\b", kEnter = "\r", kEsc = "\x1b";

NameEntryState Type(const std::vector<std::string>& keys, std::string start_text = "",
                    int start_cursor = 0) {
  NameEntryState state = StartNameEntry(std::move(start_text), start_cursor, 10);
  for (const std::string& key : keys) state = ApplyNameEntryKey(state, key, 10);
  return state;
}

TEST(NameEntryTest, EditingCases) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string text;
    int cursor;
    bool insert;
  };
  const std::vector<Case> cases = {
      {"typing", {"A", "n", "n"}, "Ann", 3, false},
      {"overwrite after left", {"A", "B", "C", kLeft, kLeft, "x"}, "AxC", 2, false},
      {"insert after left", {"A", "B", "C", kLeft, kLeft, kIns, "x"}, "AxBC", 2, true},
      {"insert toggles back", {"A", kIns, kIns, kLeft, "z"}, "z", 1, false},
      {"left stops at 0", {kLeft, kLeft, "Q"}, "Q", 1, false},
      {"right stops at end", {"A", kRight, kRight, "B"}, "AB", 2, false},
      {"backspace", {"A", "B", "C", kBack}, "AB", 2, false},
      {"backspace in middle", {"A", "B", "C", kLeft, kBack}, "AC", 1, false},
      {"backspace at 0 does nothing", {kBack}, "", 0, false},
      {"delete at cursor", {"A", "B", "C", kLeft, kLeft, kDel}, "AC", 1, false},
      {"delete at end does nothing", {"A", "B", kDel}, "AB", 2, false},
      {"other extended keys do nothing", {"A", Ext(59), Ext(71)}, "A", 1, false},
      {"eleventh character replaces the tenth",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "X"},
       "123456789X",
       9,
       false},
      {"eleventh character ignored when inserting",
       {kIns, "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "X"},
       "1234567890",
       9,
       true},
      {"cursor never rests past the field",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", kRight, kRight},
       "1234567890",
       9,
       false},
  };
  for (const Case& c : cases) {
    const NameEntryState state = Type(c.keys);
    EXPECT_EQ(state.text, c.text) << c.what;
    EXPECT_EQ(state.cursor, c.cursor) << c.what;
    EXPECT_EQ(state.insert, c.insert) << c.what;
    EXPECT_FALSE(state.done) << c.what;
  }
}

TEST(NameEntryTest, EnterOrEscEndsWithTheText) {
  for (const std::string& end : {kEnter, kEsc}) {
    const NameEntryState state = Type({"J", "o", end, "x"});
    EXPECT_TRUE(state.done);
    EXPECT_EQ(state.last_key, end);
    EXPECT_EQ(state.text.substr(0, 2), "Jo");
  }
  const NameEntryState empty = Type({kEnter});
  EXPECT_TRUE(empty.done);
  EXPECT_EQ(empty.text, "");
}

TEST(NameEntryTest, StartLimitsTheCursorAndSpacesFillTheGap) {
  EXPECT_EQ(StartNameEntry("abc", 7, 10).cursor, 3);
  EXPECT_EQ(StartNameEntry("abc", -2, 10).cursor, 0);
  EXPECT_EQ(StartNameEntry("abcdefghij", 10, 10).cursor, 9);
  // A text shorter than the cursor is padded with spaces after each key.
  NameEntryState state;
  state.text = "ab";
  state.cursor = 5;
  state = ApplyNameEntryKey(state, Ext(59), 10);
  EXPECT_EQ(state.text, "ab   ");
}

TEST(NameEntryTest, FieldShowsUnderscoresInFreePlaces) {
  NameEntryState state;
  EXPECT_EQ(NameFieldText(state, 10), "__________");
  state.text = "Ann";
  EXPECT_EQ(NameFieldText(state, 10), "Ann_______");
  state.text = "1234567890";
  EXPECT_EQ(NameFieldText(state, 10), "1234567890");
}

}  // namespace
}  // namespace zelvoria
