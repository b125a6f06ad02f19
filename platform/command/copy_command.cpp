// COPY: one file, every file a wildcard names, or several joined with "+".
#include <cstdio>

#include "platform/command/command_interpreter.h"
#include "platform/command/command_text.h"
#include "platform/command/file_bytes.h"
#include "platform/command/redirection.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {

using namespace command_text;

namespace {

constexpr char kEndOfFile = '\x1A';

std::string CopiedLine(int count) {
  char text[40];
  std::snprintf(text, sizeof text, "%9d file(s) copied", count);
  return text;
}

// "A + B" as "A+B", so that the joined sources are one parameter.
std::string JoinPluses(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isBlank(text[i])) {
      std::size_t j = i;
      while (j < text.size() && isBlank(text[j])) ++j;
      if ((j < text.size() && text[j] == '+') || (!out.empty() && out.back() == '+')) {
        i = j - 1;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The name a source takes under a destination pattern such as "*.BAK".
std::string UnderPattern(std::string_view pattern, std::string_view name) {
  const FcbName p = fcbName(pattern);
  const FcbName n = fcbName(name);
  std::string base, ext;
  for (int i = 0; i < 8; ++i) base += p[i] == '?' ? n[i] : p[i];
  for (int i = 8; i < 11; ++i) ext += p[i] == '?' ? n[i] : p[i];
  base = std::string(trimRight(base));
  ext = std::string(trimRight(ext));
  return ext.empty() ? base : base + "." + ext;
}

}  // namespace

CommandResult CommandInterpreter::copyFromConsole(const std::string& target) {
  std::string bytes;
  for (;;) {
    const std::string k = key();
    if (k.empty()) break;  // the input ran out
    if (k == "\x03") {
      outLine("^C");
      return {CommandOutcome::kRefused, dos_error::kAccessDenied};
    }
    if (k == "\x1A" || k == std::string("\0\x40", 2)) {
      out("^Z");
      bytes += kEndOfFile;
      continue;
    }
    if (k == "\r") {
      outLine("");
      // Ctrl+Z ends the file at the Enter after it.
      if (!bytes.empty() && bytes.back() == kEndOfFile) break;
      bytes += "\r\n";
    } else if (k == "\b") {
      if (!bytes.empty() && bytes.back() != '\n') {
        bytes.pop_back();
        out("\b \b");
      }
    } else if (k.size() == 1) {
      bytes += k;
      out(k);
    }
  }
  if (const int error = WriteFileBytes(dos_, target, bytes); error != 0) {
    outLine(messageFor(error, target));
    outLine(CopiedLine(0));
    return {CommandOutcome::kRefused, error};
  }
  outLine(CopiedLine(1));
  return {};
}

CommandResult CommandInterpreter::copy(std::string_view arguments) {
  std::vector<std::string> params = parameters(JoinPluses(arguments));
  const std::vector<std::string> switches = takeSwitches(params);
  (void)switches;  // /A, /B and /V change nothing on this drive
  if (params.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  if (params.size() > 2) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[2]);
  }
  const auto full = [this](std::string_view name) { return upper(batchPathOf(name)); };

  // The sources, each expanded where it has wildcards.
  std::vector<std::string> parts;
  {
    std::string_view all = params[0];
    std::size_t start = 0;
    while (start <= all.size()) {
      std::size_t end = all.find('+', start);
      if (end == std::string_view::npos) end = all.size();
      if (end > start) parts.emplace_back(all.substr(start, end - start));
      start = end + 1;
    }
  }
  if (parts.empty()) return refuse(dos_error::kInvalidParameter, "Required parameter missing");
  const bool joined = parts.size() > 1;
  if (!joined && IsConsoleDevice(parts[0])) {
    if (params.size() < 2 || IsConsoleDevice(params[1])) {
      outLine("File cannot be copied onto itself");
      outLine(CopiedLine(0));
      return {CommandOutcome::kRefused, dos_error::kAccessDenied};
    }
    return copyFromConsole(params[1]);
  }
  std::vector<std::string> sources;
  for (std::string part : parts) {
    SearchBlock block;
    if (!hasWildcards(part) && dos_.findFirst(part, 0x10, block) == dos_error::kNone &&
        (block.attribute() & 0x10) != 0) {
      part = joinPath(part, "*.*");
    }
    int found = dos_.findFirst(part, 0, block);
    if (found != dos_error::kNone && !joined) {
      if (isDiskError(found)) return refuse(found, messageFor(found, part));
      outLine("File not found - " + upper(part));
      outLine(CopiedLine(0));
      return {CommandOutcome::kRefused, dos_error::kFileNotFound};
    }
    while (found == dos_error::kNone) {
      sources.push_back(std::string(folderPart(part)) + block.name());
      found = dos_.findNext(block);
    }
  }
  if (sources.empty()) {
    outLine("File not found - " + upper(parts[0]));
    outLine(CopiedLine(0));
    return {CommandOutcome::kRefused, dos_error::kFileNotFound};
  }
  const bool listed = joined || hasWildcards(params[0]);

  // Where they go: a folder keeps their names; a pattern changes them; one
  // file name joins them all; none means the current folder (or, for joined
  // sources, the first source).
  std::string dest = params.size() > 1 ? params[1] : std::string{};
  bool into_folder = false;
  if (dest.empty()) {
    if (joined) {
      dest = sources[0];
    } else {
      dest = currentFolder();
      into_folder = true;
    }
  } else {
    SearchBlock block;
    if (dest.back() == '\\' || dest.back() == ':' ||
        (!hasWildcards(dest) && dos_.findFirst(dest, 0x10, block) == dos_error::kNone &&
         (block.attribute() & 0x10) != 0)) {
      into_folder = true;
    }
  }
  const bool one_target = !into_folder && !hasWildcards(dest);
  const bool join_all = joined || (one_target && sources.size() > 1);

  const auto targetOf = [&](const std::string& source) {
    if (into_folder) return joinPath(dest, lastPart(source));
    if (hasWildcards(dest)) {
      return std::string(folderPart(dest)) + UnderPattern(lastPart(dest), lastPart(source));
    }
    return dest;
  };

  if (join_all) {
    // Joined as text, as DOS joins: each source up to its Ctrl-Z, and one
    // Ctrl-Z at the end.
    std::string bytes;
    const std::string target = full(dest);
    bool onto_itself = false;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      outLine(upper(sources[i]));
      if (full(sources[i]) == target && i > 0) {
        onto_itself = true;
        continue;
      }
      DosResult<std::string> got = ReadFileBytes(dos_, sources[i]);
      if (!got.ok()) return refuse(got.error, messageFor(got.error, sources[i]));
      const std::size_t stop = got.value.find(kEndOfFile);
      bytes += std::string_view(got.value).substr(0, stop);
    }
    if (onto_itself && full(sources[0]) != target) {
      outLine("Content of destination lost before copy");
    }
    bytes += kEndOfFile;
    if (const int error = WriteFileBytes(dos_, dest, bytes); error != 0) {
      outLine(messageFor(error, dest));
      outLine(CopiedLine(0));
      return {CommandOutcome::kRefused, error};
    }
    outLine(CopiedLine(1));
    return {};
  }

  int copied = 0;
  int failure = 0;
  for (const std::string& source : sources) {
    if (listed) outLine(upper(source));
    const std::string target = targetOf(source);
    if (full(target) == full(source)) {
      outLine("File cannot be copied onto itself");
      failure = dos_error::kAccessDenied;
      continue;
    }
    DosResult<std::string> got = ReadFileBytes(dos_, source);
    int error = got.error;
    if (got.ok()) error = WriteFileBytes(dos_, target, got.value);
    if (error != 0) {
      outLine(error == dos_error::kAccessDenied || error == dos_error::kPathNotFound
                  ? std::string("File creation error")
                  : messageFor(error, target));
      failure = error;
      continue;
    }
    ++copied;
  }
  outLine(CopiedLine(copied));
  if (failure != 0) return {CommandOutcome::kRefused, failure};
  return {};
}

}  // namespace zelvoria
