#include "platform/command/batch_reader.h"

#include <array>

#include "platform/command/command_text.h"
#include "platform/dos/dos.h"

namespace zelvoria {

namespace {

constexpr char kEndOfFile = '\x1A';
// DOS reads at most this many characters of a batch line; the rest of the
// line is skipped.
constexpr std::size_t kMaxLine = 127;

// A label as DOS compares it: the word after ":", cut to eight characters.
std::string LabelWord(std::string_view text) {
  text = command_text::trimLeft(text);
  std::size_t end = 0;
  while (end < text.size() && !command_text::isSeparator(text[end])) ++end;
  return command_text::upper(text.substr(0, std::min<std::size_t>(end, 8)));
}

}  // namespace

DosResult<std::optional<BatchLine>> ReadBatchLine(Dos& dos, std::string_view path,
                                                  uint64_t offset) {
  DosResult<int> handle = dos.openHandle(path, 0);
  if (!handle.ok()) return {std::nullopt, handle.error};
  dos.seekHandle(handle.value, offset);
  BatchLine line;
  uint64_t at = offset;
  bool any = false;
  bool ended = false;
  bool after_cr = false;
  std::array<uint8_t, 256> chunk{};
  while (!ended) {
    DosResult<std::size_t> got = dos.readHandle(handle.value, chunk);
    if (!got.ok()) {
      dos.closeHandle(handle.value);
      return {std::nullopt, got.error};
    }
    if (got.value == 0) break;
    for (std::size_t i = 0; i < got.value; ++i) {
      const char c = static_cast<char>(chunk[i]);
      if (after_cr) {
        // CR LF is one line end; a CR alone ends the line too.
        if (c == '\n') ++at;
        ended = true;
        break;
      }
      if (c == kEndOfFile) {
        ended = true;
        at = UINT64_MAX;  // nothing after a Ctrl-Z is read
        break;
      }
      any = true;
      ++at;
      if (c == '\n') {
        ended = true;
        break;
      }
      if (c == '\r') {
        after_cr = true;
        continue;
      }
      if (line.text.size() < kMaxLine) line.text += c;
    }
  }
  dos.closeHandle(handle.value);
  if (!any) return {std::nullopt, 0};
  line.next = at;
  return {std::move(line), 0};
}

DosResult<std::optional<uint64_t>> FindBatchLabel(Dos& dos, std::string_view path,
                                                  std::string_view label) {
  const std::string wanted = LabelWord(label);
  uint64_t offset = 0;
  for (;;) {
    DosResult<std::optional<BatchLine>> line = ReadBatchLine(dos, path, offset);
    if (!line.ok()) return {std::nullopt, line.error};
    if (!line.value) return {std::nullopt, 0};
    const std::string_view text = command_text::trimLeft(line.value->text);
    if (!text.empty() && text.front() == ':' && LabelWord(text.substr(1)) == wanted) {
      return {line.value->next, 0};
    }
    if (line.value->next == UINT64_MAX) return {std::nullopt, 0};
    offset = line.value->next;
  }
}

}  // namespace zelvoria
