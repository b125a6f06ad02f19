// The machine's clipboard: text that one program copies and another (or the
// same one) pastes, in code page 437 bytes with the line ends as copied. On
// a host with a text clipboard of its own (the desktop, the page) the copied
// text also goes there as UTF-8, and text copied there by other programs
// comes back from it.
#pragma once

#include <string>
#include <string_view>

namespace zelvoria {

class Host;

class Clipboard {
 public:
  explicit Clipboard(Host& host) : host_(host) {}

  // Keeps `cp437` and hands it to the host as UTF-8.
  void put(std::string_view cp437);
  // What to paste: the host's text when something else was copied there
  // since (turned into code page 437, see cp437FromClipboardUtf8), else the
  // machine's own bytes exactly.
  std::string get() const;

 private:
  Host& host_;
  std::string bytes_;
  std::string handed_;  // `bytes_` as the host was given it
};

// Code page 437 text as UTF-8 for another program: CR, LF and tab stay as
// they are; the other control bytes give the symbols the screen shows for them.
std::string clipboardUtf8FromCp437(std::string_view cp437);
// UTF-8 from another program in code page 437: line breaks (CR LF, LF or a
// lone CR) become LF and tabs stay; the symbols the screen shows for the
// control bytes give those bytes, except the symbols of tab, LF and CR; a
// character the code page lacks becomes "?"; control characters other than
// tab and the breaks are dropped.
std::string cp437FromClipboardUtf8(std::string_view utf8);

}  // namespace zelvoria
