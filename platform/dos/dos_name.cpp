#include "platform/dos/dos_name.h"

#include <algorithm>
#include <string_view>

namespace zelvoria {
namespace {

constexpr std::size_t kNameChars = 8;
constexpr std::size_t kExtensionChars = 3;

// Letters, digits and the punctuation MS-DOS allows in a file name. Bytes
// above 127 are left out: host names are UTF-8, not code page 437.
bool isNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), upper);
  return out;
}

bool allNameChars(std::string_view text, bool wildcards) {
  return std::all_of(text.begin(), text.end(), [wildcards](char c) {
    return isNameChar(c) || (wildcards && (c == '?' || c == '*'));
  });
}

void fillPart(std::string_view part, char* field, std::size_t width) {
  std::fill(field, field + width, ' ');
  for (std::size_t i = 0; i < width && i < part.size(); ++i) {
    if (part[i] == '*') {
      std::fill(field + i, field + width, '?');
      return;
    }
    field[i] = upper(part[i]);
  }
}

}  // namespace

std::optional<std::string> dosNameOfHost(std::string_view host_name) {
  std::size_t dot = host_name.find('.');
  std::string_view name = host_name.substr(0, dot);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : host_name.substr(dot + 1);
  if (name.empty() || name.size() > kNameChars) return std::nullopt;
  if (dot != std::string_view::npos && (extension.empty() || extension.size() > kExtensionChars))
    return std::nullopt;
  if (!allNameChars(name, false) || !allNameChars(extension, false)) return std::nullopt;
  return upperCase(host_name);
}

std::optional<std::string> cutDosName(std::string_view component, bool wildcards) {
  std::size_t dot = component.find('.');
  std::string_view name = component.substr(0, dot);
  std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
  if (name.empty() || extension.find('.') != std::string_view::npos) return std::nullopt;
  if (!allNameChars(name, wildcards) || !allNameChars(extension, wildcards)) return std::nullopt;
  std::string out = upperCase(name.substr(0, kNameChars));
  if (!extension.empty()) out += "." + upperCase(extension.substr(0, kExtensionChars));
  return out;
}

bool hasWildcards(std::string_view name) {
  return name.find_first_of("?*") != std::string_view::npos;
}

FcbName fcbName(std::string_view name) {
  FcbName field;
  if (name == "." || name == "..") {
    field.fill(' ');
    std::copy(name.begin(), name.end(), field.begin());
    return field;
  }
  std::size_t dot = name.find('.');
  fillPart(name.substr(0, dot), field.data(), kNameChars);
  fillPart(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1),
           field.data() + kNameChars, kExtensionChars);
  return field;
}

bool fcbMatches(const FcbName& pattern, const FcbName& name) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

}  // namespace zelvoria
