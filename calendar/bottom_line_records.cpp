/*
 * Changes quotes and foot-notes through the handles that OpenBottomLineFiles keeps in the state.
 * The shown text and number are updated only after a write without error, so a refused one leaves
 * them as they were. Foot-note records hold two fields, so each change reads the whole record and
 * replaces just its own part.
 */
#include "calendar/bottom_line_records.h"

#include "calendar/calendar_files.h"
#include "calendar/record_file.h"

namespace zelvoria {
namespace {

int WriteQuote(DorvaneState& state, std::string_view text, long number) {
  Dos& dos = state.machine.dos();
  const int error = WriteOpenRecord(dos, state.quote_handle, number, text);
  // Counted before the error is looked at, so quote_count follows the file even after a refused
  // write.
  state.quote_count = static_cast<int>(CountOpenRecords(dos, state.quote_handle));
  if (error != 0) return error;
  state.QuoteNumber = static_cast<int>(number);
  state.QuoteText = ReadOpenRecord(dos, state.quote_handle, number, kQuoteRecordLength);
  return 0;
}

}  // namespace

int AppendQuote(DorvaneState& state, std::string_view text) {
  return WriteQuote(state, text, state.quote_count + 1L);
}

int OverwriteQuote(DorvaneState& state, std::string_view text, int number) {
  if (number <= 0) return -1;
  // With 12 quotes, number 40 becomes record 13 and number 5 stays 5.
  const long record = number > state.quote_count ? state.quote_count + 1L : number;
  return WriteQuote(state, text, record);
}

int StoreFootNote(DorvaneState& state, int month, std::string_view text) {
  Dos& dos = state.machine.dos();
  std::string record = ReadOpenRecord(dos, state.footnote_handle, month, kFootNoteRecordLength);
  record.replace(0, kFootNoteWidth, Padded(text, kFootNoteWidth));
  const int error = WriteOpenRecord(dos, state.footnote_handle, month, record);
  if (error != 0) return error;
  state.FootNoteText = ReadOpenRecord(dos, state.footnote_handle, month, kFootNoteRecordLength)
                           .substr(0, kFootNoteWidth);
  return 0;
}

int StoreQuoteMode(DorvaneState& state, int mode) {
  Dos& dos = state.machine.dos();
  std::string record = ReadOpenRecord(dos, state.footnote_handle, 1, kFootNoteRecordLength);
  // The mode sits behind the 38 characters of the first month's note, whichever month is shown.
  record.replace(kFootNoteWidth, 2, mode == 1 ? " 1" : " 0");
  return WriteOpenRecord(dos, state.footnote_handle, 1, record);
}

}  // namespace zelvoria
