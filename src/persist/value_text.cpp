/*
 * Reads settings text as integers and small codes, strictly. ParseInRange builds on ParseDecimal,
 * and GameModeFromCode combines ParseChoice with GameModeCode.
 */
#include "persist/value_text.h"

namespace kelvarn {

std::optional<int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // At most ten digits always fit in int64 (9999999999) before the range check; a lone "-" is
  // rejected here.
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Negating before the range check admits "-2147483648"; "-0" yields 0.
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseInRange(std::string_view text, int32_t lo, int32_t hi) {
  const auto value = ParseDecimal(text);
  if (!value || *value < lo || *value > hi) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseChoice(std::string_view text) {
  // Only a single digit 0 to 3 is accepted: "03" and "4" fail.
  if (text.size() != 1 || text[0] < '0' || text[0] > '3') return std::nullopt;
  return text[0] - '0';
}

std::optional<int32_t> GameModeFromCode(std::string_view code) {
  const auto value = ParseChoice(code);
  if (!value) return std::nullopt;
  // The mapping swaps 0 and 2 and keeps 1 and 3, so it is its own inverse.
  return GameModeCode(*value) - '0';
}

}  // namespace kelvarn
