/*
 * Runs command lines and batch files. A line goes from run() or batchLine() through command(), by
 * way of redirected() when it holds "<", ">" or "|", to dispatch(), which picks a built-in command
 * or program(). Running batches are a stack, frames_, and runFrames() runs lines until the stack
 * is back at the depth it was given. Redirection works by diverting what out() writes into
 * captures_ and what key() reads to input_. The flag in_batch_line_ decides whether a batch named
 * on a line replaces the running one or runs on top of it, so nested entries save and restore it.
 */
#include "platform/command/command_interpreter.h"

#include <utility>

#include "platform/command/batch_reader.h"
#include "platform/command/clock_text.h"
#include "platform/command/command_text.h"
#include "platform/command/file_bytes.h"
#include "platform/command/program_starter.h"
#include "platform/command/prompt_text.h"
#include "platform/command/redirection.h"
#include "platform/command/variable_expansion.h"
#include "platform/dos/dos.h"

namespace zelvoria {

using namespace command_text;

namespace {

constexpr std::string_view kBadCommand = "Bad command or file name";
constexpr std::size_t kMaxLineKeys = 127;
// A batch the user stopped: refused, with no DOS error behind it.
constexpr int kStoppedByUser = 0;

}  // namespace

namespace {

// The other services stay empty, which is why their uses test them first and fall back, as
// prompt() does for the date.
CommandServices KeysOnly(CommandInterpreter::KeySource keys) {
  CommandServices services;
  services.wait_key = std::move(keys);
  return services;
}

}  // namespace

CommandInterpreter::CommandInterpreter(Dos& dos, TextConsole& console, KeySource keys)
    : CommandInterpreter(dos, console, KeysOnly(std::move(keys))) {}

CommandInterpreter::CommandInterpreter(Dos& dos, TextConsole& console, CommandServices services)
    : dos_(dos), console_(console), services_(std::move(services)) {}

CommandInterpreter::~CommandInterpreter() = default;

std::string CommandInterpreter::currentFolder() const {
  return std::string(1, dos_.currentDrive()) + ":\\" + dos_.currentDir();
}

std::string CommandInterpreter::prompt() {
  PromptFacts facts;
  facts.drive = dos_.currentDrive();
  facts.folder = currentFolder();
  const std::string codes = environment_.get("PROMPT").value_or("$P$G");
  // The clock is asked only when the codes hold a D or T, in either case; a plain letter in the
  // prompt's text counts too and costs just the lookup.
  if (codes.find_first_of("dDtT") != std::string::npos) {
    const std::string date = services_.date ? services_.date() : "01-01-1980";
    facts.date = DateWithWeekday(date);
    facts.time = (services_.time ? services_.time() : "00:00:00") + ".00";
  }
  return ExpandPrompt(codes, facts);
}

// Reading the flag clears it. Until then it stays set, so that FOR loops and nested runFrames
// calls all see it and stop.
bool CommandInterpreter::takeExit() {
  return std::exchange(exit_, false);
}

void CommandInterpreter::out(std::string_view text) {
  // Only the innermost capture gets the text, so a redirection inside a redirected batch keeps its
  // output to itself.
  if (!captures_.empty()) {
    captures_.back() += text;
  } else {
    console_.write(text);
  }
}

void CommandInterpreter::outLine(std::string_view text) {
  out(text);
  out("\r\n");
}

CommandResult CommandInterpreter::refuse(int code, std::string_view message) {
  outLine(message);
  return {CommandOutcome::kRefused, code};
}

std::string CommandInterpreter::key() {
  if (input_) {
    // Used-up input gives an empty string and does not fall back to the keyboard; readLine takes
    // that as the end of the line.
    if (input_->empty()) return {};
    std::string one = input_->substr(0, 1);
    input_->erase(0, 1);
    return one;
  }
  return services_.wait_key ? services_.wait_key() : std::string{};
}

// Reads one line with echo, up to 127 characters. Ctrl-C drops what was typed and returns an empty
// line, just as Enter alone does. Keys that come as more than one byte are ignored, as are further
// characters once the line is full.
std::string CommandInterpreter::readLine() {
  std::string line;
  for (;;) {
    const std::string k = key();
    if (k.empty() || k == "\r" || k == "\n" || k == "\x1A") break;
    if (k == "\x03") {
      line.clear();
      out("^C");
      break;
    }
    if (k == "\b") {
      if (!line.empty()) {
        line.pop_back();
        out("\b \b");
      }
    } else if (k.size() == 1 && static_cast<unsigned char>(k[0]) >= ' ' &&
               line.size() < kMaxLineKeys) {
      line += k;
      out(k);
    }
  }
  outLine("");
  return line;
}

CommandResult CommandInterpreter::run(std::string_view line) {
  // Cleared so that a batch named on this line runs to its end on top of any that is already
  // running, instead of taking its place.
  const bool was_in_batch = std::exchange(in_batch_line_, false);
  CommandResult result = command(trim(line));
  in_batch_line_ = was_in_batch;
  return result;
}

CommandResult CommandInterpreter::runBatch(std::string_view name, std::string_view arguments) {
  const std::string path = batchPathOf(name);
  const bool was_in_batch = std::exchange(in_batch_line_, false);
  startBatch(path, name, arguments, false);
  // Marks where a user's stop cuts the stack: this batch and those it calls end, and frames
  // already below it stay. The old mark comes back afterwards.
  const std::size_t stop = std::exchange(stop_depth_, frames_.size() - 1);
  CommandResult result = runFrames(frames_.size() - 1);
  stop_depth_ = stop;
  in_batch_line_ = was_in_batch;
  return result;
}

// Gives a path that does not depend on the current folder. The batch file is opened again for
// every line, so without this a CD inside the batch would make the next read look elsewhere.
std::string CommandInterpreter::batchPathOf(std::string_view name) const {
  // A name with a drive or a leading backslash is full already.
  if (name.size() >= 2 && name[1] == ':') return std::string(name);
  if (!name.empty() && name[0] == '\\') return "C:" + std::string(name);
  return joinPath(currentFolder(), name);
}

void CommandInterpreter::startBatch(const std::string& path, std::string_view typed,
                                    std::string_view arguments, bool chain) {
  BatchFrame frame;
  frame.path = path;
  // Entry 0 is the name as typed, and the arguments follow from entry 1.
  frame.parameters.emplace_back(typed);
  for (std::string& p : parameters(arguments)) frame.parameters.push_back(std::move(p));
  // Chaining overwrites the top frame, so the batch that was running does not resume and the stack
  // does not grow.
  if (chain && !frames_.empty()) {
    frames_.back() = std::move(frame);
  } else {
    frames_.push_back(std::move(frame));
  }
}

bool CommandInterpreter::terminateBatch() {
  for (;;) {
    out("^C\r\nTerminate batch job (Y/N)?");
    // With redirected input no key is asked for, and an empty answer counts as yes. That also ends
    // the loop when there is no key source, where asking again would go on forever.
    const std::string k = input_ ? std::string{} : key();
    if (k.empty() || k == "y" || k == "Y" || k == "\x03") {
      outLine(k.size() == 1 && k[0] >= ' ' ? k : "");
      return true;
    }
    if (k == "n" || k == "N") {
      outLine(k);
      return false;
    }
    outLine("");
  }
}

// Runs lines until the stack has shrunk to `depth`, the number of frames below the batch to run.
// Frames can vanish while a line runs, by a failed GOTO or a stop in a called batch, so the loop
// looks at the size anew each time.
CommandResult CommandInterpreter::runFrames(std::size_t depth) {
  // The echo state a batch found is put back when it ends, also when a
  // program it started stops the machine (a restart passes through here).
  // Only the outermost batch does: a called batch's ECHO OFF lasts.
  struct EchoRestore {
    bool& echo;
    bool before;
    bool outermost;
    ~EchoRestore() {
      if (outermost) echo = before;
    }
  } restore{echo_, echo_, depth == 0};
  if (depth == 0) echo_ = true;
  CommandResult last;
  while (frames_.size() > depth) {
    // EXIT drops this level's frames and leaves the flag set, so that outer levels end as well.
    if (exit_) {
      frames_.resize(depth);
      break;
    }
    if (services_.batch_line) services_.batch_line();
    if (services_.break_pressed && services_.break_pressed() && terminateBatch()) {
      // This may cut below `depth`; the runFrames calls of the calling batches then find their own
      // frames gone and return too.
      frames_.resize(std::min(frames_.size(), stop_depth_));
      last = {CommandOutcome::kRefused, kStoppedByUser};
      break;
    }
    BatchFrame& frame = frames_.back();
    DosResult<std::optional<BatchLine>> line = ReadBatchLine(dos_, frame.path, frame.offset);
    if (!line.ok()) {
      // Written straight to the console, so a redirection around the batch does not hide it.
      console_.writeLine("Batch file missing");
      frames_.resize(std::min(frames_.size(), stop_depth_));
      last = {CommandOutcome::kRefused, line.error};
      break;
    }
    if (!line.value) {
      frames_.pop_back();
      continue;
    }
    // Stored before the line runs: GOTO overwrites it, and a chained batch replaces the whole
    // frame, so storing it afterwards would undo both.
    frame.offset = line.value->next;
    const bool was_in_batch = std::exchange(in_batch_line_, true);
    last = batchLine(line.value->text);
    in_batch_line_ = was_in_batch;
  }
  return last;
}

CommandResult CommandInterpreter::batchLine(std::string_view raw) {
  // Used only for the expansion, since the command may replace or remove the frame. The expanded
  // text is a separate string and outlives that.
  const BatchFrame& frame = frames_.back();
  const std::span<const std::string> all(frame.parameters);
  const std::string expanded =
      ExpandVariables(raw, all.subspan(std::min(frame.shift, all.size())), environment_);
  std::string_view line = trim(expanded);
  bool quiet = false;
  if (!line.empty() && line.front() == '@') {
    quiet = true;
    line = trimLeft(line.substr(1));
  }
  if (!line.empty() && line.front() == ':') return {};  // a label
  if (echo_ && !quiet && !line.empty()) {
    // Echoed lines are output like any other: "CALL X > NUL" hides them.
    outLine("");
    outLine(prompt() + std::string(line));
  }
  if (line.empty()) return {};
  return command(line);
}

CommandResult CommandInterpreter::command(std::string_view line, bool in_for) {
  line = trim(line);
  if (line.empty()) return {};
  // A remark is never parsed: its "<", ">" and "|" are text.
  if (splitCommand(line).word == "REM") return {};
  // Lines without these characters skip the work of splitting, capturing and restoring.
  if (line.find_first_of("<>|") == std::string_view::npos) return dispatch(line, in_for);
  return redirected(line, in_for);
}

CommandResult CommandInterpreter::redirected(std::string_view line, bool in_for) {
  const Redirection r = SplitRedirection(line);
  if (r.missing_name) return refuse(dos_error::kInvalidParameter, "Syntax error");
  // Input: a file's bytes, or what the command before "|" wrote.
  std::optional<std::string> saved_input = input_;
  // The input is read in full before the output file is opened, so a command with "< A > A" still
  // gets the old bytes of A.
  if (!r.input.empty() && !IsConsoleDevice(r.input)) {
    if (IsNullDevice(r.input)) {
      input_ = std::string{};
    } else {
      DosResult<std::string> bytes = ReadFileBytes(dos_, r.input);
      if (!bytes.ok()) return refuse(bytes.error, "File not found");
      input_ = std::move(bytes.value);
    }
  }
  // Output: the file is made (or emptied) before the command runs, as DOS
  // makes it, so "TYPE A > A" leaves A empty.
  const bool to_file = !r.output.empty() && !IsConsoleDevice(r.output);
  const bool to_null = to_file && IsNullDevice(r.output);
  const bool piped = !r.piped_to.empty();
  OutputFile file;
  if (to_file && !to_null) {
    const int error = file.open(dos_, r.output, r.append);
    if (error != 0) {
      // The new input is already in place here, so it has to be undone before leaving; otherwise
      // later keys would come from the file.
      input_ = saved_input;
      return refuse(error,
                    isDiskError(error) ? messageFor(error, r.output) : "File creation error");
    }
  }
  const bool captured = to_file || piped;
  if (captured) captures_.emplace_back();
  CommandResult result;
  try {
    // dispatch, not command, because the redirection has been taken off the line.
    result = dispatch(r.command, in_for);
  } catch (...) {
    // A program can leave by an exception. A capture left on the stack would swallow the output
    // that follows.
    if (captured) captures_.pop_back();
    input_ = saved_input;
    throw;
  }
  std::string written;
  if (captured) {
    written = std::move(captures_.back());
    captures_.pop_back();
  }
  input_ = saved_input;
  if (to_file && !to_null && !piped) {
    if (const int error = file.write(dos_, written); error != 0) {
      // The capture is already off the stack, so the message goes to the screen or to an outer
      // capture, not into the text that failed to be written.
      return refuse(error, messageFor(error, r.output));
    }
  }
  if (piped) {
    // The left command has finished before the right one starts, and its whole output becomes the
    // input. Going through command() lets the right side have redirections of its own.
    const std::optional<std::string> before = std::exchange(input_, std::move(written));
    result = command(r.piped_to, in_for);
    input_ = before;
  }
  return result;
}

// Built-in words come first, then drive words, and program() gets what is left, so a batch file
// named DIR does not take over the word DIR.
CommandResult CommandInterpreter::dispatch(std::string_view line, bool in_for) {
  line = trimLeft(line);
  if (line.empty()) return {};
  const CommandWord command = splitCommand(line);
  const std::string& word = command.word;
  const std::string_view rest = command.rest;
  if (word == "REM") return {};
  if (word == "REN" || word == "RENAME") return rename(rest);
  if (word == "DEL" || word == "ERASE") return erase(rest);
  if (word == "MD" || word == "MKDIR") return makeDir(rest);
  if (word == "RD" || word == "RMDIR") return removeDir(rest);
  if (word == "TYPE") return type(rest);
  if (word == "COPY") return copy(rest);
  if (word == "DIR") return dir(rest);
  if (word == "ECHO") return echo(rest);
  if (word == "CD" || word == "CHDIR") return changeDir(rest);
  if (word == "SET") return set(rest);
  if (word == "PATH") return path(rest);
  if (word == "PROMPT") return promptCommand(rest);
  if (word == "VER") return version();
  if (word == "VOL") return volume();
  if (word == "DATE") return date(rest);
  if (word == "TIME") return time(rest);
  if (word == "PAUSE") return pause();
  if (word == "GOTO") return gotoLabel(rest);
  if (word == "IF") return ifCommand(rest, in_for);
  if (word == "CALL") return call(rest);
  if (word == "SHIFT") return shift();
  if (word == "FOR") return forCommand(rest, in_for);
  if (word == "CLS") {
    // Captured output must not touch the screen, so a form feed goes into the text instead.
    if (captures_.empty()) {
      console_.clear();
    } else {
      out("\x0C");
    }
    return {};
  }
  if (word == "EXIT") {
    exit_ = true;
    return {};
  }
  if (isDriveWord(word)) {
    // Naming the current drive does nothing, and any other drive is refused.
    if (word[0] != dos_.currentDrive()) {
      return refuse(dos_error::kInvalidDrive, "Invalid drive specification");
    }
    return {};
  }
  return program(command.typed, rest);
}

// Tries the starter first and a batch file only when the starter returns no status.
CommandResult CommandInterpreter::program(const std::string& typed, std::string_view rest) {
  if (starter_ != nullptr) {
    std::optional<int> status = starter_->startProgram(typed, trimLeft(rest));
    if (status) {
      // ERRORLEVEL keeps the low byte, while the result carries the full status: 259 is tested as
      // 3.
      error_level_ = *status & 0xFF;
      return {CommandOutcome::kProgram, *status};
    }
  }
  const std::string batch = batchFileOf(typed);
  if (batch.empty()) {
    outLine(kBadCommand);
    return {CommandOutcome::kUnknown, 0};
  }
  if (in_batch_line_) {
    // A batch file named in a batch file takes its place, as in DOS.
    startBatch(batch, typed, rest, true);
    // Nothing runs here: the runFrames loop that is running this line finds the new frame on top
    // and reads its first line next.
    return {};
  }
  if (frames_.size() >= kMaxBatchDepth) return refuse(kInsufficientMemory, "Insufficient memory");
  startBatch(batch, typed, rest, false);
  const std::size_t stop = std::exchange(stop_depth_, frames_.size() - 1);
  CommandResult result = runFrames(frames_.size() - 1);
  stop_depth_ = stop;
  return result;
}

// Returns the full path of the batch file that `word` names, or an empty string. A word without a
// dot gets ".BAT", and one with another extension is not a batch. Wildcards are refused, as
// findFirst would match them against some file.
std::string CommandInterpreter::batchFileOf(std::string_view word) {
  if (word.empty() || word.find_first_of("?*") != std::string_view::npos) return {};
  const std::string_view last = lastPart(word);
  const std::size_t dot = last.find('.');
  std::string name(word);
  if (dot == std::string_view::npos) {
    name += ".BAT";
  } else if (upper(last.substr(dot)) != ".BAT") {
    return {};
  }
  SearchBlock block;
  if (dos_.findFirst(name, 0, block) == dos_error::kNone) {
    return joinPath(batchPathOf(folderPart(name)), block.name());
  }
  // A bare name is looked for along the PATH too.
  if (!folderPart(name).empty()) return {};
  const std::string search = environment_.get("PATH").value_or("");
  std::size_t start = 0;
  // The "<=" takes in the part after the last ";", and empty parts are skipped. With
  // "C:\DOS;;C:\UTIL" the name is tried in C:\DOS and then in C:\UTIL, and the first match wins.
  while (start <= search.size()) {
    std::size_t end = search.find(';', start);
    if (end == std::string::npos) end = search.size();
    const std::string folder(trim(std::string_view(search).substr(start, end - start)));
    if (!folder.empty()) {
      const std::string candidate = joinPath(folder, name);
      if (dos_.findFirst(candidate, 0, block) == dos_error::kNone) {
        return joinPath(batchPathOf(folder), block.name());
      }
    }
    start = end + 1;
  }
  return {};
}

}  // namespace zelvoria
