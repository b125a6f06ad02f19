// What the C++ library of emscripten's clang 14 lacks of C++20 and the
// suite uses. The web build includes this before every C++ file.
#pragma once

#include <bit>
#include <charconv>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

// std::from_chars for double: reads the same decimal texts (digits, point,
// exponent; no blanks, no '+') with strtod, and reports overflow and
// underflow as out of range.

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  // strtod takes blanks, a '+' and hexadecimal, which from_chars does not.
  if (first == last || *first == ' ' || *first == '\t' || *first == '+' || *first == '\n') {
    return {first, errc::invalid_argument};
  }
  const std::string text(first, last);
  const char* start = text.c_str();
  const char* digits = start + (*start == '-' ? 1 : 0);
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    return {first, errc::invalid_argument};
  }
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(start, &end);
  if (end == start) return {first, errc::invalid_argument};
  const char* stop = first + (end - start);
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc{}};
}

}  // namespace std

#endif
