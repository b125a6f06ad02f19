// The top-ten table of Score.Kvt: ten 20-byte records, best first. A record
// is the name left-aligned in 10 bytes and the score's digits (no leading
// space) left-aligned in the next 10, both padded with spaces.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvoria {

inline constexpr int kScoreRecordBytes = 20;
inline constexpr int kScoreNameBytes = 10;
inline constexpr int kScoreEntries = 10;
inline constexpr const char* kScoreFileName = "Score.Kvt";

// The scores whose digits fit the 10-byte field: a value read from a file is
// held within them, so that writing it back gives the same number again.
inline constexpr int32_t kLowestStoredScore = -999999999;
inline constexpr int32_t kHighestStoredScore = 2147483647;

// The record bytes for a name (cut to 10) and a score (held within the
// stored range, never cut).
std::string EncodeScoreRecord(std::string_view name, int32_t score);

// The name field of a record as stored (10 characters) and without its
// trailing spaces. A record shorter than 20 bytes reads as padded by blanks.
std::string RecordNameField(std::string_view record);
std::string RecordName(std::string_view record);
// The number at the start of the score field, read the tolerant way of the
// record files (none reads as 0), rounded and held within the stored range.
int32_t RecordScore(std::string_view record);

struct ScoreEntry {
  std::string name;
  int32_t score = 0;
  bool operator==(const ScoreEntry&) const = default;
};

using ScoreTable = std::array<ScoreEntry, kScoreEntries>;

// The entries of ten records, names without trailing spaces.
ScoreTable DecodeScoreTable(const std::array<std::string, kScoreEntries>& records);

// The first place (0-based) whose score is lower than `score`; an equal
// score goes below. None when all ten are as high or higher.
std::optional<int> ScorePlace(const ScoreTable& table, int32_t score);

// Moves the entries from `place` down by one (the tenth drops out) and puts
// the new entry at `place`.
void InsertScore(ScoreTable& table, int place, std::string_view name, int32_t score);

// The table line of place `place` (1-10): the place text (" 1" to " 9",
// "10"), three spaces, the 10-character name field, four spaces and the
// score's number text.
std::string ScoreLine(int place, std::string_view name_field, int32_t score);

}  // namespace zelvoria
