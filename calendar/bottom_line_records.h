// The stored side of the bottom line: quotes.kvt (one 38-character quote a
// record) and Fnotes.kvt (twelve foot-notes, the mode in record 1), both
// kept open for the run. Each change is read back from the file, so what the
// screen shows is what was kept.
#pragma once

#include <string_view>

#include "calendar/dorvane_state.h"

namespace zelvoria {

// End of list: the quote as a new last record; it becomes QuoteNumber and
// QuoteText. 0 or the DOS error of a refused write (nothing changes then).
int AppendQuote(DorvaneState& state, std::string_view text);
// Overwrite: record `number`, a number above the quote count appending. A
// number of 0 or below writes nothing and gives -1.
int OverwriteQuote(DorvaneState& state, std::string_view text, int number);
// The note of `month` (its mode field kept); it becomes FootNoteText.
int StoreFootNote(DorvaneState& state, int month, std::string_view text);
// QuoteMode 0 or 1 into record 1 as " 0" / " 1", its note kept.
int StoreQuoteMode(DorvaneState& state, int mode);

}  // namespace zelvoria
