#include "glyph_source_writer.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace zelvoria {

namespace {

// glyphs8x14 -> kGlyphs8x14
std::string constantName(std::string_view function_name) {
  std::string name = "k" + std::string(function_name);
  if (name.size() > 1)
    name[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[1])));
  return name;
}

void writeTable(std::ostream& out, const GlyphTable& table) {
  out << "constexpr uint8_t " << constantName(table.function_name) << "[" << table.glyphs.size()
      << "] = {\n";
  const size_t height = static_cast<size_t>(table.height);
  for (size_t code = 0; code * height < table.glyphs.size(); ++code) {
    out << "   ";
    for (size_t line = 0; line < height; ++line) {
      char hex[8];
      std::snprintf(hex, sizeof hex, " 0x%02X,", table.glyphs[code * height + line]);
      out << hex;
    }
    out << "  // " << code << "\n";
  }
  out << "};\n\n";
}

}  // namespace

void writeGlyphSource(std::ostream& out, std::span<const GlyphTable> tables) {
  out << "// Generated at build time by tools/glyphs from the console fonts; do not edit.\n"
         "#include \"platform/video/glyph_sets.h\"\n\n"
         "namespace zelvoria {\n\nnamespace {\n\n";
  for (const GlyphTable& table : tables) writeTable(out, table);
  out << "}  // namespace\n\n";
  for (const GlyphTable& table : tables) {
    out << "std::span<const uint8_t> " << table.function_name << "() { return "
        << constantName(table.function_name) << "; }\n";
  }
  out << "\n}  // namespace zelvoria\n";
}

}  // namespace zelvoria
