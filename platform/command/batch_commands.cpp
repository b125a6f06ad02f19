// The batch language: PAUSE, GOTO, IF, CALL, SHIFT and FOR.
#include <tuple>
#include <utility>

#include "platform/command/batch_reader.h"
#include "platform/command/command_interpreter.h"
#include "platform/command/command_text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {

using namespace command_text;

namespace {

// The first word of `text` and what follows it.
std::pair<std::string, std::string_view> FirstWord(std::string_view text) {
  // The word is a copy, but the second part is a view into the caller's text and may still begin
  // with separators, so callers trim it or pass it through FirstWord again.
  text = trimLeft(text);
  std::size_t end = 0;
  while (end < text.size() && !isSeparator(text[end])) ++end;
  return {std::string(text.substr(0, end)), text.substr(end)};
}

}  // namespace

// The key comes through key(), so redirected input can answer PAUSE, and input that is used up
// lets it return at once. Ctrl-C in a batch asks whether to stop. A yes cuts the frames back to
// stop_depth_, which ends a called batch together with its callers.
CommandResult CommandInterpreter::pause() {
  out("Press any key to continue . . .");
  const std::string k = key();
  outLine("");
  if (k == "\x03" && !frames_.empty() && terminateBatch()) {
    // The smaller of the two, since resize with a larger number would add empty frames.
    frames_.resize(std::min(frames_.size(), stop_depth_));
  }
  return {};
}

CommandResult CommandInterpreter::gotoLabel(std::string_view arguments) {
  if (frames_.empty() || !in_batch_line_) return {};
  std::string_view label = trimLeft(arguments);
  if (!label.empty() && label.front() == ':') label.remove_prefix(1);
  const std::string word = FirstWord(label).first;
  if (word.empty()) return refuse(dos_error::kInvalidParameter, "Label not found");
  BatchFrame& frame = frames_.back();
  DosResult<std::optional<uint64_t>> at = FindBatchLabel(dos_, frame.path, word);
  if (!at.ok() || !at.value) {
    // DOS ends the batch file there.
    frames_.pop_back();
    return refuse(dos_error::kInvalidParameter, "Label not found");
  }
  // FindBatchLabel searches from the top of the file, so a jump can go backwards and the first
  // match wins. runFrames stored the offset of the following line before it ran this one, so the
  // value set here is the one it reads from next.
  frame.offset = *at.value;
  return {};
}

// Hands the rest of the line to command() when the test comes out as asked. Redirection is split
// off before IF runs, so "IF EXIST A ECHO X > B" makes B even when A is missing.
CommandResult CommandInterpreter::ifCommand(std::string_view rest, bool in_for) {
  auto [word, after] = FirstWord(rest);
  bool negate = false;
  if (upper(word) == "NOT") {
    negate = true;
    std::tie(word, after) = FirstWord(after);
  }
  const std::string test = upper(word);
  bool holds = false;
  std::string_view then;
  if (test == "ERRORLEVEL" || test == "EXIST") {
    auto [operand, tail] = FirstWord(after);
    if (operand.empty() || trim(tail).empty()) {
      return refuse(dos_error::kInvalidParameter, "Syntax error");
    }
    if (test == "EXIST") {
      SearchBlock block;
      holds = dos_.findFirst(operand, 0, block) == dos_error::kNone;
    } else {
      int level = 0;
      for (char c : operand) {
        if (c < '0' || c > '9') return refuse(dos_error::kInvalidParameter, "Syntax error");
        // The cap keeps a long row of digits from overflowing int. It lies above the 0 to 255 that
        // program() stores, so such a level is not reached.
        level = std::min(level * 10 + (c - '0'), 1000);
      }
      // True at or above the level: after exit code 2, ERRORLEVEL 1 and ERRORLEVEL 2 hold and
      // ERRORLEVEL 3 does not.
      holds = error_level_ >= level;
    }
    then = tail;
  } else {
    // string1==string2: compared as typed, case and all.
    std::string_view body = trimLeft(rest);
    if (negate) body = trimLeft(body.substr(3));  // past "NOT"
    const std::size_t eq = body.find("==");
    if (eq == std::string_view::npos) return refuse(dos_error::kInvalidParameter, "Syntax error");
    const std::string_view left = trimRight(body.substr(0, eq));
    std::string_view right_and_more = trimLeft(body.substr(eq + 2));
    std::size_t end = 0;
    while (end < right_and_more.size() && !isSeparator(right_and_more[end])) ++end;
    const std::string_view right = right_and_more.substr(0, end);
    if (left.empty() || right.empty() || trim(right_and_more.substr(end)).empty()) {
      return refuse(dos_error::kInvalidParameter, "Syntax error");
    }
    holds = left == right;
    then = right_and_more.substr(end);
  }
  // Equal means the wanted outcome did not come: a false test without NOT, or a true one with it.
  if (holds == negate) return {};
  return command(then, in_for);
}

CommandResult CommandInterpreter::call(std::string_view rest) {
  const CommandWord called = splitCommand(trim(rest));
  if (called.word.empty()) return {};
  const std::string batch = batchFileOf(called.typed);
  if (batch.empty()) return command(rest);
  if (frames_.size() >= kMaxBatchDepth) {
    return refuse(kInsufficientMemory, "Insufficient memory");
  }
  // Pushed on top, not chained, so a calling batch keeps its frame, with the offset already past
  // the CALL line, and goes on when runFrames returns.
  startBatch(batch, called.typed, called.rest, false);
  const bool was_in_batch = std::exchange(in_batch_line_, false);
  CommandResult result = runFrames(frames_.size() - 1);
  in_batch_line_ = was_in_batch;
  return result;
}

// Only counts. batchLine leaves out that many entries at the front of the parameter list, which
// begins with the batch's own name: after one SHIFT, the list B X Y begins with X.
CommandResult CommandInterpreter::shift() {
  if (!frames_.empty() && in_batch_line_) ++frames_.back().shift;
  return {};
}

CommandResult CommandInterpreter::forCommand(std::string_view rest, bool in_for) {
  if (in_for) return refuse(dos_error::kInvalidParameter, "FOR cannot be nested");
  // FOR %V IN (set) DO command; in a batch the "%%V" has become "%V".
  std::string_view text = trimLeft(rest);
  if (text.size() < 2 || text[0] != '%' || isSeparator(text[1]) || text[1] == '%') {
    return refuse(dos_error::kInvalidParameter, "Syntax error");
  }
  const std::string variable(text.substr(0, 2));
  text = trimLeft(text.substr(2));
  auto [in_word, after_in] = FirstWord(text);
  after_in = trimLeft(after_in);
  if (upper(in_word) != "IN" || after_in.empty() || after_in.front() != '(') {
    return refuse(dos_error::kInvalidParameter, "Syntax error");
  }
  const std::size_t close = after_in.find(')');
  if (close == std::string_view::npos) return refuse(dos_error::kInvalidParameter, "Syntax error");
  const std::vector<std::string> set = parameters(after_in.substr(1, close - 1));
  auto [do_word, body] = FirstWord(after_in.substr(close + 1));
  if (upper(do_word) != "DO" || trim(body).empty()) {
    return refuse(dos_error::kInvalidParameter, "Syntax error");
  }
  // The names are gathered before the first command runs, so files that the commands make or
  // delete do not disturb the search. A pattern without a match adds nothing.
  std::vector<std::string> items;
  for (const std::string& item : set) {
    if (!hasWildcards(item)) {
      items.push_back(item);
      continue;
    }
    SearchBlock block;
    for (int found = dos_.findFirst(item, 0, block); found == dos_error::kNone;
         found = dos_.findNext(block)) {
      items.push_back(std::string(folderPart(item)) + block.name());
    }
  }
  CommandResult last;
  for (const std::string& item : items) {
    std::string line(trim(body));
    // The search resumes behind the inserted item, so an item that itself contains the variable is
    // not replaced again. With the set (A B), "TYPE %F" runs as TYPE A and then as TYPE B.
    for (std::size_t at = line.find(variable); at != std::string::npos;
         at = line.find(variable, at + item.size())) {
      line.replace(at, variable.size(), item);
    }
    last = command(line, true);
    if (exit_) break;
  }
  return last;
}

}  // namespace zelvoria
