#include "blocks/score_records.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/dos/number_text.h"

namespace zelvoria {

namespace {

std::string PadTo(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string_view TrimTrailingSpaces(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string EncodeScoreRecord(std::string_view name, int32_t score) {
  const int32_t kept = std::clamp(score, kLowestStoredScore, kHighestStoredScore);
  return PadTo(name, kScoreNameBytes) + PadTo(std::to_string(kept), kScoreNameBytes);
}

std::string RecordNameField(std::string_view record) {
  return PadTo(record, kScoreNameBytes);
}

std::string RecordName(std::string_view record) {
  return std::string(TrimTrailingSpaces(RecordNameField(record)));
}

int32_t RecordScore(std::string_view record) {
  if (record.size() <= kScoreNameBytes) return 0;
  const double value =
      tolerantNumber(record.substr(kScoreNameBytes, kScoreRecordBytes - kScoreNameBytes));
  constexpr double kLowest = kLowestStoredScore;
  constexpr double kHighest = kHighestStoredScore;
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, kLowest, kHighest)));
}

ScoreTable DecodeScoreTable(const std::array<std::string, kScoreEntries>& records) {
  ScoreTable table;
  for (int i = 0; i < kScoreEntries; ++i) {
    table[i] = {RecordName(records[i]), RecordScore(records[i])};
  }
  return table;
}

std::optional<int> ScorePlace(const ScoreTable& table, int32_t score) {
  for (int i = 0; i < kScoreEntries; ++i) {
    if (table[i].score < score) return i;
  }
  return std::nullopt;
}

void InsertScore(ScoreTable& table, int place, std::string_view name, int32_t score) {
  for (int j = kScoreEntries - 1; j > place; --j) table[j] = table[j - 1];
  table[place] = {std::string(name.substr(0, kScoreNameBytes)), score};
}

std::string ScoreLine(int place, std::string_view name_field, int32_t score) {
  const std::string place_text = place < 10 ? " " + std::to_string(place) : std::to_string(place);
  return place_text + "   " + PadTo(name_field, kScoreNameBytes) + "    " + numberText(score);
}

}  // namespace zelvoria
