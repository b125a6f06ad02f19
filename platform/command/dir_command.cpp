// DIR: the entries of a folder with sizes and dates, or five names to a
// row with /W, a screenful at a time with /P, and the free space of the drive.
#include <cstdio>

#include "platform/command/command_interpreter.h"
#include "platform/command/command_text.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_name.h"

namespace zelvoria {

using namespace command_text;

namespace {

constexpr int kAttrFolder = 0x10;
constexpr int kWideColumns = 5;
constexpr int kLinesPerPage = 23;

std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// One entry as DIR lists it: "AUTOEXEC BAT       123 01-05-93  10:20a".
std::string LongLine(const SearchBlock& block) {
  const std::string name = block.name();
  const std::size_t dot = name.find('.');
  const std::string base = name.substr(0, dot);
  const std::string ext = dot == std::string::npos || name == "." || name == ".."
                              ? std::string{}
                              : name.substr(dot + 1);
  const bool folder = (block.attribute() & kAttrFolder) != 0;
  char size[16];
  if (folder) {
    std::snprintf(size, sizeof size, " <DIR>    ");
  } else {
    std::snprintf(size, sizeof size, "%10lu", static_cast<unsigned long>(block.fileSize()));
  }
  const uint16_t d = block.date();
  const uint16_t t = block.time();
  const int hour = t >> 11;
  const int shown_hour = hour % 12 == 0 ? 12 : hour % 12;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d-%02d-%02d  %2d:%02d%c", (d >> 5) & 0x0F, d & 0x1F,
                ((d >> 9) + 80) % 100, shown_hour, (t >> 5) & 0x3F, hour < 12 ? 'a' : 'p');
  return Padded(name == "." || name == ".." ? name : base, 8) + " " + Padded(ext, 3) + size + " " +
         stamp;
}

std::string WideName(const SearchBlock& block) {
  const std::string name = block.name();
  return (block.attribute() & kAttrFolder) != 0 ? "[" + name + "]" : name;
}

}  // namespace

CommandResult CommandInterpreter::dir(std::string_view arguments) {
  std::vector<std::string> params = parameters(arguments);
  bool wide = false, paged = false;
  for (const std::string& s : takeSwitches(params)) {
    if (s == "/W") {
      wide = true;
    } else if (s == "/P") {
      paged = true;
    } else {
      return refuse(dos_error::kInvalidParameter, "Invalid switch - " + s);
    }
  }
  if (params.size() > 1) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[1]);
  }
  std::string pattern = params.empty() ? std::string("*.*") : params[0];
  SearchBlock block;
  const std::string_view last = lastPart(pattern);
  if (last.empty() || last == "." || last == ".." ||
      (!hasWildcards(pattern) && dos_.findFirst(pattern, kAttrFolder, block) == dos_error::kNone &&
       (block.attribute() & kAttrFolder) != 0)) {
    pattern = joinPath(pattern, "*.*");
  } else if (last.find('.') == std::string_view::npos) {
    pattern += ".*";  // "DIR AUTOEXEC" lists every AUTOEXEC.*
  }
  std::string folder = upper(batchPathOf(folderPart(pattern)));
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();

  int found = dos_.findFirst(pattern, kAttrFolder, block);
  if (found != dos_error::kNone && found != dos_error::kNoMoreFiles &&
      found != dos_error::kFileNotFound) {
    if (isDiskError(found)) return refuse(found, messageFor(found, pattern));
    return refuse(found, found == dos_error::kPathNotFound ? "Path not found" : "File not found");
  }
  int lines = 0;
  const auto line = [&](std::string_view text) {
    outLine(text);
    if (paged && ++lines >= kLinesPerPage) {
      out("Press any key to continue . . .");
      key();
      outLine("");
      outLine("");
      outLine("(continuing " + folder + ")");
      lines = 1;
    }
  };
  line("");
  line(" Volume in drive C has no label");
  line(" Directory of " + folder);
  line("");
  if (found != dos_error::kNone) {
    outLine("File not found");
    return {CommandOutcome::kRefused, dos_error::kFileNotFound};
  }
  int files = 0;
  uint64_t bytes = 0;
  std::string row;
  int in_row = 0;
  while (found == dos_error::kNone) {
    ++files;
    if ((block.attribute() & kAttrFolder) == 0) bytes += block.fileSize();
    if (wide) {
      row += Padded(WideName(block), 16);
      if (++in_row == kWideColumns) {
        line(trimRight(row));
        row.clear();
        in_row = 0;
      }
    } else {
      line(LongLine(block));
    }
    found = dos_.findNext(block);
  }
  if (!row.empty()) line(trimRight(row));
  char summary[64];
  std::snprintf(summary, sizeof summary, "%9d file(s)%11llu bytes", files,
                static_cast<unsigned long long>(bytes));
  line(summary);
  std::snprintf(summary, sizeof summary, "%28llu bytes free",
                static_cast<unsigned long long>(dos_.freeBytes()));
  line(summary);
  return {};
}

}  // namespace zelvoria
