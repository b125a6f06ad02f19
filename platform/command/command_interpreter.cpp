#include "platform/command/command_interpreter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/command/program_starter.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {

namespace {

constexpr std::string_view kBadCommand = "Bad command or file name";
constexpr std::size_t kMaxBatchBytes = 65535;
constexpr char kEndOfFile = '\x1A';

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// DOS separates parameters by blanks, commas, semicolons and equals signs.
bool isSeparator(char c) {
  return isBlank(c) || c == ',' || c == ';' || c == '=';
}

std::string_view trimLeft(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view trimRight(std::string_view text) {
  while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::vector<std::string> parameters(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSeparator(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !isSeparator(text[i])) ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

// The command word and what follows it. "CD\", "CD..", "ECHO." and
// "ECHO/" split after the command name as DOS splits them.
struct CommandWord {
  std::string word;       // upper case
  std::string_view rest;  // everything after the word, separator included
};

CommandWord splitCommand(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && !isBlank(line[end]) && line[end] != ',' && line[end] != ';' &&
         line[end] != '=')
    ++end;
  std::string word = upper(line.substr(0, end));
  for (std::string_view name : {"CHDIR", "CD", "ECHO"}) {
    if (word.size() > name.size() && word.starts_with(name)) {
      const char next = word[name.size()];
      if (next == '\\' || next == '.' || next == '/') {
        return {std::string(name), line.substr(name.size())};
      }
    }
  }
  return {word, line.substr(end)};
}

bool isDriveWord(const std::string& word) {
  return word.size() == 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0]));
}

// Folder part of a DOS name up to and including its last "\", "/" or ":".
std::string_view folderPart(std::string_view name) {
  const std::size_t cut = name.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string_view{} : name.substr(0, cut + 1);
}

std::string_view lastPart(std::string_view name) {
  return name.substr(folderPart(name).size());
}

// The drive a name is on: its own letter, or C: when it has none.
char driveOf(std::string_view name) {
  return name.size() >= 2 && name[1] == ':'
             ? static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))
             : 'C';
}

// DOS's words for an error number met while working on `name`.
std::string messageFor(int code, std::string_view name) {
  const std::string drive(1, driveOf(name));
  switch (code) {
    case dos_error::kPathNotFound:
      return "Path not found";
    case dos_error::kAccessDenied:
      return "Access denied";
    case dos_error::kInvalidDrive:
      return "Invalid drive specification";
    case dos_error::kWriteProtected:
      return "Write protect error writing drive " + drive;
    case dos_error::kDriveNotReady:
      return "Not ready reading drive " + drive;
    default:
      return code > dos_error::kNoMoreFiles && code <= dos_error::kGeneralFailure
                 ? "General failure reading drive " + drive
                 : "File not found";
  }
}

bool isDiskError(int code) {
  return code >= dos_error::kWriteProtected && code <= dos_error::kGeneralFailure;
}

// The whole of a file as a batch file is read: bytes up to a Ctrl-Z.
DosResult<std::string> readWhole(Dos& dos, std::string_view name) {
  DosResult<int> handle = dos.openHandle(name, 0);
  if (!handle.ok()) return {{}, handle.error};
  std::string bytes;
  std::array<uint8_t, 512> chunk{};
  for (;;) {
    DosResult<std::size_t> got = dos.readHandle(handle.value, chunk);
    if (!got.ok()) {
      dos.closeHandle(handle.value);
      return {{}, got.error};
    }
    if (got.value == 0 || bytes.size() >= kMaxBatchBytes) break;
    bytes.append(reinterpret_cast<const char*>(chunk.data()), got.value);
  }
  dos.closeHandle(handle.value);
  const std::size_t stop = bytes.find(kEndOfFile);
  if (stop != std::string::npos) bytes.resize(stop);
  return {bytes, 0};
}

}  // namespace

CommandInterpreter::CommandInterpreter(Dos& dos, TextConsole& console, KeySource keys)
    : dos_(dos), console_(console), keys_(std::move(keys)) {}

std::string CommandInterpreter::prompt() const {
  return std::string(1, dos_.currentDrive()) + ":\\" + dos_.currentDir() + ">";
}

CommandResult CommandInterpreter::run(std::string_view line) {
  std::string chain_to;
  CommandResult result = runLine(line, false, chain_to);
  if (!chain_to.empty()) return runBatch(chain_to);
  return result;
}

CommandResult CommandInterpreter::runBatch(std::string_view name) {
  // Echoing is put back as it was also when a program the batch file
  // started stops the machine (a restart passes through here).
  struct EchoRestore {
    bool& echo;
    bool before;
    ~EchoRestore() { echo = before; }
  } restore{echo_, echo_};
  echo_ = true;
  std::string file(name);
  std::size_t offset = 0;
  CommandResult last;
  for (;;) {
    // Reopened for every line, as DOS reads its batch files.
    DosResult<std::string> bytes = readWhole(dos_, file);
    if (!bytes.ok()) {
      console_.writeLine("Batch file missing");
      last = {CommandOutcome::kRefused, bytes.error};
      break;
    }
    if (offset >= bytes.value.size()) break;
    std::size_t end = bytes.value.find('\n', offset);
    if (end == std::string::npos) end = bytes.value.size();
    const std::string line = bytes.value.substr(offset, end - offset);
    offset = end + 1;
    std::string chain_to;
    last = runLine(line, true, chain_to);
    if (!chain_to.empty()) {
      file = chain_to;
      offset = 0;
    }
  }
  return last;
}

CommandResult CommandInterpreter::runLine(std::string_view raw, bool in_batch,
                                          std::string& chain_to) {
  std::string_view line = trimRight(trimLeft(raw));
  bool quiet = false;
  if (!line.empty() && line.front() == '@') {
    quiet = true;
    line = trimLeft(line.substr(1));
  }
  if (in_batch && !line.empty() && line.front() == ':') return {};  // a label
  if (in_batch && echo_ && !quiet && !line.empty())
    console_.writeLine(prompt() + std::string(line));
  if (line.empty()) return {};
  if (line.find_first_of("<>|") != std::string_view::npos) {
    return refuse(dos_error::kInvalidParameter, "Redirection and pipes are not supported");
  }

  const CommandWord command = splitCommand(line);
  const std::string& word = command.word;
  if (word == "REN" || word == "RENAME") return rename(command.rest);
  if (word == "DEL" || word == "ERASE") return erase(command.rest);
  if (word == "ECHO") return echo(command.rest);
  if (word == "CD" || word == "CHDIR") return changeDir(command.rest);
  if (word == "REM") return {};
  if (word == "CLS") {
    console_.clear();
    return {};
  }
  if (isDriveWord(word)) {
    if (word[0] != dos_.currentDrive()) {
      return refuse(dos_error::kInvalidDrive, "Invalid drive specification");
    }
    return {};
  }
  if (starter_ != nullptr) {
    const std::string typed(line.substr(0, word.size()));
    std::optional<int> status = starter_->startProgram(typed, trimLeft(command.rest));
    if (status) return {CommandOutcome::kProgram, *status};
  }
  std::string batch = batchFileOf(word);
  if (!batch.empty()) {
    chain_to = batch;
    return {};
  }
  console_.writeLine(kBadCommand);
  return {CommandOutcome::kUnknown, 0};
}

CommandResult CommandInterpreter::refuse(int code, std::string_view message) {
  console_.writeLine(message);
  return {CommandOutcome::kRefused, code};
}

CommandResult CommandInterpreter::rename(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.size() < 2) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  if (params.size() > 2) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[2]);
  }
  const std::string& from = params[0];
  const std::string& to = params[1];
  // The new name is a name only: it stays in the source's folder.
  if (to.find_first_of("\\/:") != std::string::npos) {
    return refuse(dos_error::kInvalidParameter, "Invalid parameter");
  }
  if (hasWildcards(from) || hasWildcards(to)) {
    return refuse(dos_error::kInvalidParameter, "Wildcards are not supported by REN");
  }
  // The source is looked for as DOS's REN looks for it: normal files only,
  // so hidden and system files and folders are not found.
  SearchBlock block;
  const int found = dos_.findFirst(from, 0, block);
  if (found != dos_error::kNone) {
    if (isDiskError(found)) return refuse(found, messageFor(found, from));
    if (found == dos_error::kPathNotFound) return refuse(found, "Path not found");
    return refuse(dos_error::kFileNotFound, "File not found");
  }
  const std::string target = std::string(folderPart(from)) + to;
  const int error = dos_.rename(from, target);
  if (error == dos_error::kNone) return {};
  if (isDiskError(error)) return refuse(error, messageFor(error, from));
  // The name is taken (or is no name DOS can give a file).
  return refuse(dos_error::kAccessDenied, "Duplicate file name or file not found");
}

CommandResult CommandInterpreter::erase(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  if (params.size() > 1) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[1]);
  }
  const std::string& name = params[0];
  const std::string_view last = lastPart(name);
  const FcbName pattern = fcbName(last.empty() ? std::string_view("*.*") : last);
  const bool everything =
      last.empty() || std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '?'; });
  std::string target = name;
  if (everything) {
    console_.writeLine("All files in directory will be deleted!");
    console_.write("Are you sure (Y/N)?");
    const std::string key = keys_ ? keys_() : std::string{};
    const bool yes = key.size() == 1 && (key[0] == 'Y' || key[0] == 'y');
    console_.writeLine(key.size() == 1 && key[0] >= ' ' ? key : std::string{});
    if (!yes) return {};
    if (last.empty()) target += "*.*";
  }
  const int error = dos_.remove(target);
  if (error == dos_error::kNone) return {};
  return refuse(error, messageFor(error, target));
}

CommandResult CommandInterpreter::echo(std::string_view rest) {
  // "ECHO." and "ECHO/" give an empty line; otherwise one separator goes.
  if (!rest.empty() && (rest.front() == '.' || rest.front() == '/')) {
    console_.writeLine(rest.substr(1));
    return {};
  }
  if (!rest.empty()) rest.remove_prefix(1);
  const std::string word = upper(trimRight(trimLeft(rest)));
  if (word.empty()) {
    console_.writeLine(echo_ ? "ECHO is on" : "ECHO is off");
  } else if (word == "ON") {
    echo_ = true;
  } else if (word == "OFF") {
    echo_ = false;
  } else {
    console_.writeLine(rest);
  }
  return {};
}

CommandResult CommandInterpreter::changeDir(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.size() > 1) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[1]);
  }
  if (params.empty() || isDriveWord(upper(params[0]))) {
    if (!params.empty() &&
        std::toupper(static_cast<unsigned char>(params[0][0])) != dos_.currentDrive()) {
      return refuse(dos_error::kInvalidDrive, "Invalid drive specification");
    }
    console_.writeLine(prompt().substr(0, prompt().size() - 1));
    return {};
  }
  const int error = dos_.changeDir(params[0]);
  if (error == dos_error::kNone) return {};
  if (error == dos_error::kInvalidDrive || isDiskError(error))
    return refuse(error, messageFor(error, params[0]));
  return refuse(error, "Invalid directory");
}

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
  return dos_.findFirst(name, 0, block) == dos_error::kNone ? name : std::string{};
}

}  // namespace zelvoria
