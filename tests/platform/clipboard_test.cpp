// The machine's clipboard: its own bytes exactly, the host's text when
// another program copied there, and code page 437 to and from UTF-8.
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"

namespace zelvoria {
namespace {

TEST(Clipboard, OwnBytesExactlyUntilAnotherProgramCopies) {
  HeadlessHost host;
  Clipboard clipboard(host);
  clipboard.put("a\r\nb\x01\xE9");
  std::string host_text;
  ASSERT_TRUE(host.clipboardText(host_text));
  EXPECT_EQ(host_text, "a\r\nb\xE2\x98\xBA\xCE\x98");
  EXPECT_EQ(clipboard.get(), "a\r\nb\x01\xE9");  // not through UTF-8 and back
  host.setClipboardText("from elsewhere \xE2\x82\xAC");
  EXPECT_EQ(clipboard.get(), "from elsewhere ?");
}

TEST(Clipboard, Utf8FromOtherPrograms) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xC2\xBD", "caf\x82 \xAB"},             // in code page 437
      {"\xE2\x82\xAC \xF0\x9F\x98\x80 \xC5\x93", "? ? ?"},  // euro, emoji, oe: not
      {"a\r\nb\rc\nd", "a\nb\nc\nd"},                       // every break one LF
      {"tab\there", "tab\there"},
      {"bell\x07 nul", "bell nul"},              // other controls dropped
      {"\xE2\x94\x80\xE2\x95\x90", "\xC4\xCD"},  // box lines
      {"\xFF", "?"},                             // malformed UTF-8
      {"\xE2\x98\xBA\xE2\x8C\x82", "\x01\x7F"},  // the symbols of 01h, 7Fh
      {"\xE2\x97\x99\xE2\x99\xAA", "??"},        // of LF and CR: no breaks
  };
  for (const auto& [utf8, cp437] : cases) EXPECT_EQ(cp437FromClipboardUtf8(utf8), cp437) << utf8;
}

TEST(Clipboard, EveryCodePage437ByteRoundTrips) {
  for (int c = 1; c < 256; ++c) {
    if (c == '\r' || c == '\n') continue;
    const std::string byte(1, static_cast<char>(c));
    EXPECT_EQ(cp437FromClipboardUtf8(clipboardUtf8FromCp437(byte)), byte) << c;
  }
}

}  // namespace
}  // namespace zelvoria
