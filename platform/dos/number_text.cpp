#include "platform/dos/number_text.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace zelvoria {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double tolerantNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Digits with at most one decimal point; `magnitude` counts the decimal
  // places before the first significant digit (negative after the point).
  std::string number;  // what from_chars reads: digits, point, exponent
  std::size_t digits = 0;
  long magnitude = 0;
  bool point = false, significant = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (isDigit(c)) {
      ++digits;
      if (c != '0') significant = true;
      if (!significant && point) --magnitude;
      if (significant && !point) ++magnitude;
    } else {
      break;
    }
    number.push_back(c);
  }
  if (digits == 0) return 0.0;

  // An exponent counts only with at least one digit after its sign.
  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent_negative = text[j++] == '-';
    if (j < text.size() && isDigit(text[j])) {
      for (; j < text.size() && isDigit(text[j]); ++j) {
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
      }
      if (exponent_negative) exponent = -exponent;
      number += 'e' + std::to_string(exponent);
    }
  }

  double value = 0.0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    value = magnitude + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
  } else if (error != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

std::string numberText(long value) {
  std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}

}  // namespace zelvoria
