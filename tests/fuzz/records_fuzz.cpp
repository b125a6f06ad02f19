// The record and text readers on any file: records always have their
// length, a record past the end reads as blanks, writing a record back with
// the bytes it held leaves the file as it was, and lines end.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos/dos.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

namespace {

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int record_length = 1 + data[0] % 64;
  const std::string bytes(fuzz::asText(data + 1, size - 1));
  const std::filesystem::path drive = fuzz::scratch() / "records";
  std::filesystem::create_directories(drive);
  const std::filesystem::path file = drive / "DATA.KVT";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  Dos dos(drive, "C:\\");
  DosResult<int> handle = dos.open("DATA.KVT", record_length);
  fuzz::check(handle.ok(), "open");
  DosResult<long> count = dos.recordCount(handle.value);
  fuzz::check(count.ok() && count.value == static_cast<long>(bytes.size()) / record_length,
              "record count");
  for (long n = 1; n <= std::min<long>(count.value + 1, 64); ++n) {
    DosResult<std::string> record = dos.readRecord(handle.value, n);
    fuzz::check(record.ok(), "read");
    fuzz::check(record.value.size() == static_cast<std::size_t>(record_length), "length");
    if (n > count.value) {
      // The short tail of the file, then blanks.
      const std::size_t at = static_cast<std::size_t>((n - 1) * record_length);
      const std::string tail = at < bytes.size() ? bytes.substr(at) : "";
      fuzz::check(record.value.substr(0, tail.size()) == tail, "tail as stored");
      fuzz::check(std::all_of(record.value.begin() + static_cast<std::ptrdiff_t>(tail.size()),
                              record.value.end(), [](char c) { return c == ' '; }),
                  "blanks past the end");
    } else {
      fuzz::check(dos.writeRecord(handle.value, n, record.value) == 0, "write back");
    }
  }
  dos.close(handle.value);
  fuzz::check(contents(file) == bytes, "file unchanged by writing its own records");

  DosResult<int> text = dos.openText("DATA.KVT");
  fuzz::check(text.ok(), "open text");
  std::size_t lines = 0, characters = 0;
  while (!dos.atEnd(text.value)) {
    DosResult<std::string> line = dos.readLine(text.value);
    fuzz::check(line.ok(), "read line");
    fuzz::check(line.value.find_first_of("\r\n") == std::string::npos, "line without ending");
    characters += line.value.size();
    fuzz::check(++lines <= bytes.size() + 1, "lines end");
  }
  fuzz::check(characters <= bytes.size(), "no more text than the file");
  fuzz::check(dos.readLine(text.value).error == dos_error::kReadPastEnd, "38 at the end");
  dos.closeAll();
  return 0;
}
