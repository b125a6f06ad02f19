// The tolerant number conversion, and a score read from a record field and
// written back: it must read as the same value again.
#include <cmath>
#include <cstdint>
#include <string>

#include "blocks/score_records.h"
#include "platform/dos/number_text.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  const double value = tolerantNumber(text);
  fuzz::check(std::isfinite(value), "tolerantNumber is finite");

  // The whole record from the input: name and score field alike.
  const std::string record(text.substr(0, kScoreRecordBytes));
  const int32_t score = RecordScore(record);
  fuzz::check(score >= kLowestStoredScore && score <= kHighestStoredScore, "score in range");
  const std::string written = EncodeScoreRecord(RecordName(record), score);
  fuzz::check(written.size() == static_cast<std::size_t>(kScoreRecordBytes), "record length");
  fuzz::check(RecordScore(written) == score, "score survives the round trip");
  fuzz::check(RecordNameField(written) == RecordNameField(record), "name survives");

  const std::string shown = numberText(score);
  fuzz::check(tolerantNumber(shown) == score, "number text reads back");
  return 0;
}
