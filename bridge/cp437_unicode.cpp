#include "bridge/cp437_unicode.h"

#include <iconv.h>
#include <locale.h>

#include <array>
#include <optional>

#include "platform/cp437_text.h"

namespace zelvoria {
namespace {

// The byte whose glyph picture is `c` among 01h-1Fh and 7Fh.
std::optional<unsigned char> PictureByte(char32_t c) {
  for (int b = 1; b < 0x20; ++b) {
    if (glyphCodePoint(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
  }
  if (glyphCodePoint(0x7F) == c) return static_cast<unsigned char>(0x7F);
  return std::nullopt;
}

// The C.UTF-8 locale and a converter to code page 437 with
// transliteration, made once: glibc spells by the locale in force at the
// conversion.
struct Speller {
  Speller() {
    locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    convert = iconv_open("IBM437//TRANSLIT", "UTF-8");
  }
  ~Speller() {
    if (locale != static_cast<locale_t>(0)) freelocale(locale);
    if (convert != kNoConverter) iconv_close(convert);
  }
  static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
  locale_t locale;
  iconv_t convert;
};

// glibc's spelling of one character in code page 437 under the C.UTF-8
// locale's transliteration table; nothing when it has none.
std::optional<std::string> Spelling(char32_t c) {
  static Speller speller;
  if (speller.locale == static_cast<locale_t>(0) || speller.convert == Speller::kNoConverter) {
    return std::nullopt;
  }
  std::string in;
  appendUtf8(in, c);
  std::array<char, 32> out{};
  char* in_at = in.data();
  std::size_t in_left = in.size();
  char* out_at = out.data();
  std::size_t out_left = out.size();
  iconv(speller.convert, nullptr, nullptr, nullptr, nullptr);  // a fresh start
  const locale_t before = uselocale(speller.locale);
  const bool converted = iconv(speller.convert, &in_at, &in_left, &out_at, &out_left) !=
                             static_cast<std::size_t>(-1) &&
                         in_left == 0;
  uselocale(before);
  if (!converted) return std::nullopt;
  std::string spelt(out.data(), static_cast<std::size_t>(out_at - out.data()));
  if (spelt.empty() || spelt == "?") return std::nullopt;
  for (char b : spelt) {
    const auto u = static_cast<unsigned char>(b);
    if (u < 0x20 || u == 0x7F) return std::nullopt;
  }
  return spelt;
}

}  // namespace

Cp437Text Cp437FromUtf8(std::string_view utf8) {
  Cp437Text text;
  for (char32_t c : decodeUtf8(utf8)) {
    if (c == '\t') {
      text.bytes += ' ';
    } else if (c < 0x20 || c == 0x7F) {
      // control characters have no place in a line
    } else if (const auto byte = cp437ForCodePoint(c)) {
      text.bytes += static_cast<char>(*byte);
    } else if (const auto picture = PictureByte(c)) {
      text.bytes += static_cast<char>(*picture);
    } else if (const auto spelt = Spelling(c)) {
      text.bytes += *spelt;
    } else {
      text.bytes += '?';
      ++text.replaced;
    }
  }
  return text;
}

}  // namespace zelvoria
