// REN, DEL, MD, RD and TYPE.
#include <algorithm>

#include "platform/command/command_interpreter.h"
#include "platform/command/command_text.h"
#include "platform/command/file_bytes.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {

using namespace command_text;

namespace {

constexpr char kEndOfFile = '\x1A';

}  // namespace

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
  std::vector<std::string> params = parameters(arguments);
  takeSwitches(params);
  if (params.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  if (params.size() > 1) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[1]);
  }
  std::string target = params[0];
  // A folder's name deletes every file in it, as "FOLDER\*.*" does.
  SearchBlock block;
  if (!hasWildcards(target) && !lastPart(target).empty() &&
      dos_.findFirst(target, 0x10, block) == dos_error::kNone && (block.attribute() & 0x10) != 0) {
    target = joinPath(target, "*.*");
  }
  const std::string_view last = lastPart(target);
  const FcbName pattern = fcbName(last.empty() ? std::string_view("*.*") : last);
  const bool everything =
      last.empty() || std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '?'; });
  if (everything) {
    outLine("All files in directory will be deleted!");
    out("Are you sure (Y/N)?");
    const std::string k = key();
    const bool yes = k.size() == 1 && (k[0] == 'Y' || k[0] == 'y');
    outLine(k.size() == 1 && k[0] >= ' ' ? k : std::string{});
    if (!yes) return {};
    if (last.empty()) target += "*.*";
  }
  const int error = dos_.remove(target);
  if (error == dos_error::kNone) return {};
  return refuse(error, messageFor(error, target));
}

CommandResult CommandInterpreter::makeDir(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  const int error = dos_.makeDir(params[0]);
  if (error == dos_error::kNone) return {};
  if (isDiskError(error)) return refuse(error, messageFor(error, params[0]));
  return refuse(error, "Unable to create directory");
}

CommandResult CommandInterpreter::removeDir(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  const int error = dos_.removeDir(params[0]);
  if (error == dos_error::kNone) return {};
  if (isDiskError(error)) return refuse(error, messageFor(error, params[0]));
  if (error == dos_error::kRemoveCurrentDirectory) {
    return refuse(error, "Attempt to remove current directory - " + params[0]);
  }
  return refuse(error, "Invalid path, not directory,\r\nor directory not empty");
}

CommandResult CommandInterpreter::type(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  if (hasWildcards(params[0])) {
    return refuse(dos_error::kFileNotFound, "Invalid filename or file not found");
  }
  DosResult<std::string> bytes = ReadFileBytes(dos_, params[0]);
  if (!bytes.ok()) {
    if (isDiskError(bytes.error)) return refuse(bytes.error, messageFor(bytes.error, params[0]));
    if (bytes.error == dos_error::kAccessDenied) return refuse(bytes.error, "Access denied");
    return refuse(bytes.error, "File not found - " + upper(params[0]));
  }
  std::string& text = bytes.value;
  if (const std::size_t stop = text.find(kEndOfFile); stop != std::string::npos) text.resize(stop);
  out(text);
  return {};
}

}  // namespace zelvoria
