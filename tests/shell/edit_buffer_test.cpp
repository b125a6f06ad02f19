// The editor's text without a screen: a file's bytes survive a round trip,
// and each key's edit changes only what it should.
#include "shell/edit/edit_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelvoria {
namespace {

TEST(EditBuffer, UneditedFilesComeBackByteForByte) {
  const std::vector<std::string> files = {
      "",
      "one line without an end",
      "dos\r\nlines\r\n",
      "unix\nlines\n",
      "mixed\r\nends\nand none",
      "\ttabbed\tline\r\n\x80\xb0\xdb\xff high bytes\r\n",
      "a lone\rcarriage return\r\n",
      "\n\n\r\n",
  };
  for (const std::string& bytes : files) {
    EditBuffer buffer(bytes);
    EXPECT_EQ(buffer.bytes(), bytes);
    EXPECT_EQ(buffer.size(), bytes.size());
    EXPECT_FALSE(buffer.modified());
  }
}

struct EditCase {
  const char* what;
  const char* before;
  std::function<void(EditBuffer&)> keys;
  const char* after;
};

TEST(EditBuffer, EditsTouchOnlyTheirLines) {
  const std::vector<EditCase> cases = {
      {"type at the start", "ab\r\ncd\r\n", [](EditBuffer& b) { b.type('X'); }, "Xab\r\ncd\r\n"},
      {"type after End", "ab\ncd",
       [](EditBuffer& b) {
         b.down();
         b.end();
         b.type('!');
       },
       "ab\ncd!"},
      {"overwrite replaces", "abc\r\n",
       [](EditBuffer& b) {
         b.toggleInsert();
         b.type('X');
         b.type('Y');
       },
       "XYc\r\n"},
      {"overwrite past the end inserts", "a\r\n",
       [](EditBuffer& b) {
         b.toggleInsert();
         b.end();
         b.type('Z');
       },
       "aZ\r\n"},
      {"Enter keeps the line's own end", "abcd\nxy\r\n",
       [](EditBuffer& b) {
         b.right();
         b.right();
         b.newLine();
       },
       "ab\ncd\nxy\r\n"},
      {"Enter on a last line without end uses the file's", "one\ntwo",
       [](EditBuffer& b) {
         b.down();
         b.end();
         b.newLine();
         b.type('3');
       },
       "one\ntwo\n3"},
      {"Enter in a file without ends gives CR LF", "solo",
       [](EditBuffer& b) {
         b.end();
         b.newLine();
       },
       "solo\r\n"},
      {"Backspace joins with the line above", "ab\r\ncd\r\n",
       [](EditBuffer& b) {
         b.down();
         b.backspace();
       },
       "abcd\r\n"},
      {"Backspace at the very start does nothing", "ab\r\n",
       [](EditBuffer& b) { EXPECT_FALSE(b.backspace()); }, "ab\r\n"},
      {"Del removes the byte at the cursor", "a\tb\n",
       [](EditBuffer& b) {
         b.right();
         b.erase();
       },
       "ab\n"},
      {"Del at a line end joins the next", "ab\ncd",
       [](EditBuffer& b) {
         b.end();
         b.erase();
       },
       "abcd"},
      {"Del at the end of the file does nothing", "ab",
       [](EditBuffer& b) {
         b.end();
         EXPECT_FALSE(b.erase());
       },
       "ab"},
      {"left from a line start goes to the end above", "ab\r\ncd\r\n",
       [](EditBuffer& b) {
         b.down();
         b.left();
         b.type('!');
       },
       "ab!\r\ncd\r\n"},
      {"right from a line end goes to the next line", "ab\r\ncd\r\n",
       [](EditBuffer& b) {
         b.end();
         b.right();
         b.type('!');
       },
       "ab\r\n!cd\r\n"},
      {"high bytes are typed as they are", "x", [](EditBuffer& b) { b.type('\x82'); }, "\x82x"},
  };
  for (const EditCase& c : cases) {
    EditBuffer buffer(c.before);
    c.keys(buffer);
    EXPECT_EQ(buffer.bytes(), c.after) << c.what;
    EXPECT_EQ(buffer.size(), std::string(c.after).size()) << c.what;
  }
}

TEST(EditBuffer, UpAndDownKeepTheScreenColumnAcrossTabs) {
  // Column 8 of the first line is the byte after the tab of the second.
  EditBuffer buffer("12345678X\n\tY\nab\n");
  for (int i = 0; i < 8; ++i) buffer.right();
  EXPECT_EQ(buffer.column(), 8);
  buffer.down();
  EXPECT_EQ(buffer.index(), 1u);
  EXPECT_EQ(buffer.column(), 8);
  // A shorter line puts the cursor at its end; going on down stops at the last line.
  buffer.down(10);
  EXPECT_EQ(buffer.line(), 3u);
  EXPECT_EQ(buffer.index(), 0u);
  buffer.up(10);
  EXPECT_EQ(buffer.line(), 0u);
}

TEST(EditBuffer, AFullBufferRefusesToGrowButStillOverwrites) {
  EditBuffer buffer(std::string(EditBuffer::kMaxBytes, 'a'));
  EXPECT_FALSE(buffer.type('b'));
  EXPECT_FALSE(buffer.newLine());
  EXPECT_FALSE(buffer.modified());
  buffer.toggleInsert();
  EXPECT_TRUE(buffer.type('b'));
  EXPECT_EQ(buffer.size(), EditBuffer::kMaxBytes);
  EXPECT_EQ(buffer.bytes()[0], 'b');
}

TEST(EditBuffer, PastedBreaksTakeTheFilesLineEnd) {
  struct PasteCase {
    const char* file;
    const char* pasted;
    const char* after;
  };
  const std::vector<PasteCase> cases = {
      {"ab\n", "1\r\n2\n3", "1\n2\n3ab\n"},  // a file of LF lines
      {"ab\r\n", "1\n2", "1\r\n2ab\r\n"},    // CR LF lines
      {"ab", "1\n", "1\r\nab"},              // no line end yet: CR LF
      {"a\rb\n", "x", "xa\rb\n"},            // a lone CR stays text
  };
  for (const PasteCase& c : cases) {
    EditBuffer buffer(c.file);
    EXPECT_TRUE(buffer.insertText(c.pasted)) << c.pasted;
    EXPECT_EQ(buffer.bytes(), c.after) << c.pasted;
  }
  // A paste that would pass the limit changes nothing.
  EditBuffer full(std::string(EditBuffer::kMaxBytes - 1, 'a'));
  EXPECT_FALSE(full.insertText("bc"));
  EXPECT_EQ(full.size(), EditBuffer::kMaxBytes - 1);
  EXPECT_TRUE(full.insertText("b"));
}

TEST(EditBuffer, FindGoesRoundAndMatchesEitherCase) {
  EditBuffer buffer("one Two\r\ntwo\r\n");
  buffer.moveTo({1, 1});
  ASSERT_TRUE(buffer.find("TWO"));  // after the cursor, round from the top
  EXPECT_EQ(buffer.selectionStart(), (EditPlace{0, 4}));
  EXPECT_EQ(buffer.selectedText(), "Two");
  ASSERT_TRUE(buffer.find("two"));
  EXPECT_EQ(buffer.selectionStart(), (EditPlace{1, 0}));
  ASSERT_TRUE(buffer.find("two"));  // and round again
  EXPECT_EQ(buffer.selectionStart(), (EditPlace{0, 4}));
  EXPECT_FALSE(buffer.find("three"));
  EXPECT_FALSE(buffer.find("o T\r"));  // no match across a line end
}

TEST(EditBuffer, UndoRedoAndTheSavedState) {
  EditBuffer buffer("ab");
  buffer.type('x');
  buffer.markSaved();
  EXPECT_FALSE(buffer.modified());
  EXPECT_TRUE(buffer.undo());
  EXPECT_EQ(buffer.bytes(), "ab");
  EXPECT_TRUE(buffer.modified());  // no longer what the disk holds
  EXPECT_TRUE(buffer.redo());
  EXPECT_EQ(buffer.bytes(), "xab");
  EXPECT_FALSE(buffer.modified());
  EXPECT_FALSE(buffer.redo());

  // A new change ends what could be redone.
  buffer.undo();
  buffer.end();
  buffer.type('!');
  EXPECT_FALSE(buffer.redo());

  // Undo keeps kUndoSteps changes; the oldest go.
  EditBuffer many("");
  for (std::size_t i = 0; i < EditBuffer::kUndoSteps + 5; ++i) many.newLine();
  std::size_t undone = 0;
  while (many.undo()) ++undone;
  EXPECT_EQ(undone, EditBuffer::kUndoSteps);
  EXPECT_EQ(many.size(), 5 * 2u);
}

TEST(EditBuffer, DeleteLineTakesItsEnd) {
  EditBuffer buffer("a\r\nb\r\nc");
  buffer.down();
  EXPECT_TRUE(buffer.deleteLine());
  EXPECT_EQ(buffer.bytes(), "a\r\nc");
  buffer.down();
  EXPECT_TRUE(buffer.deleteLine());  // the last line, without an end, is emptied
  EXPECT_EQ(buffer.bytes(), "a\r\n");
  EXPECT_FALSE(buffer.deleteLine());
}

TEST(EditBuffer, AChangeEndsTheSelection) {
  // Selected and brought back to its start, then a Backspace: nothing may
  // stay selected past the shortened line.
  EditBuffer buffer("a");
  buffer.end();
  buffer.left(true);
  buffer.right(true);
  EXPECT_FALSE(buffer.hasSelection());
  EXPECT_TRUE(buffer.backspace());
  EXPECT_FALSE(buffer.hasSelection());
  EXPECT_FALSE(buffer.erase());
  EXPECT_TRUE(buffer.type('x'));
  EXPECT_EQ(buffer.bytes(), "x");
  EXPECT_EQ(buffer.size(), 1u);
}

}  // namespace
}  // namespace zelvoria
