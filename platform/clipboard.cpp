#include "platform/clipboard.h"

#include "platform/cp437_text.h"
#include "platform/host.h"

namespace zelvoria {

namespace {

// The byte whose screen symbol is `code_point` (the smiley of 01h, the
// house of 7Fh); "?" for none, and for the symbols of tab, line feed and
// carriage return, which as bytes would be taken for what they control.
unsigned char symbolByte(char32_t code_point) {
  for (int c = 1; c < 0x80; c = c == 0x1F ? 0x7F : c + 1) {
    if (c == '\t' || c == '\n' || c == '\r') continue;
    if (glyphCodePoint(static_cast<unsigned char>(c)) == code_point) {
      return static_cast<unsigned char>(c);
    }
  }
  return '?';
}

}  // namespace

void Clipboard::put(std::string_view cp437) {
  bytes_ = std::string(cp437);
  handed_ = clipboardUtf8FromCp437(cp437);
  host_.setClipboardText(handed_);
}

std::string Clipboard::get() const {
  std::string host_text;
  if (!host_.clipboardText(host_text) || host_text == handed_) return bytes_;
  return cp437FromClipboardUtf8(host_text);
}

std::string clipboardUtf8FromCp437(std::string_view cp437) {
  std::string out;
  for (char byte : cp437) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\r' || c == '\n' || c == '\t') {
      out += byte;
    } else if (c != 0) {
      appendUtf8(out, glyphCodePoint(c));
    }
  }
  return out;
}

std::string cp437FromClipboardUtf8(std::string_view utf8) {
  std::string out;
  const std::vector<char32_t> code_points = decodeUtf8(utf8);
  for (std::size_t i = 0; i < code_points.size(); ++i) {
    const char32_t cp = code_points[i];
    if (cp == '\r') {
      out += '\n';
      if (i + 1 < code_points.size() && code_points[i + 1] == '\n') ++i;
    } else if (cp == '\n' || cp == '\t') {
      out += static_cast<char>(cp);
    } else if (cp < 0x20 || cp == 0x7F) {
      continue;
    } else if (const auto c = cp437ForCodePoint(cp)) {
      out += static_cast<char>(*c);
    } else {
      out += static_cast<char>(symbolByte(cp));
    }
  }
  return out;
}

}  // namespace zelvoria
