// Path operations of drive C: driven by any input, on a drive that holds a
// link to a folder outside and a link within: the outside folder must stay
// exactly as it was, whatever names the operations get.
//
// Input: one operation a line, a letter and its name(s) ("|" between two).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/dos/dos.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;
namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_directory() && !entry.is_symlink()) {
      out[name] = "<folder>";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return out;
}

const fs::path& outside() {
  static const fs::path folder = [] {
    fs::path f = fuzz::scratch() / "outside";
    fs::create_directories(f / "KEEP");
    for (const char* name : {"VICTIM.TXT", "SECRET.TXT", "SCORE.KVT"}) {
      std::ofstream(f / name, std::ios::binary) << "outside " << name;
    }
    return f;
  }();
  return folder;
}

void freshDrive(const fs::path& drive) {
  fs::remove_all(drive);
  fs::create_directories(drive / "SUB" / "DEEP");
  std::ofstream(drive / "SUB" / "VICTIM.TXT", std::ios::binary) << "inside";
  std::ofstream(drive / "SCORE.KVT", std::ios::binary) << "inside";
  fs::create_directory_symlink(outside(), drive / "OUT");
  fs::create_directory_symlink("../outside", drive / "OUTREL");
  fs::create_directory_symlink("SUB", drive / "IN");
  fs::create_symlink(outside() / "VICTIM.TXT", drive / "VICTIM.LNK");
}

void apply(Dos& dos, char op, const std::string& a, const std::string& b) {
  switch (op) {
    case 'o': {
      DosResult<int> h = dos.open(a, 1 + static_cast<int>(b.size()) % 40);
      if (h.ok()) dos.writeRecord(h.value, 1 + static_cast<long>(b.size()) % 4, b);
      break;
    }
    case 'c': {
      DosResult<int> h = dos.createText(a);
      if (h.ok()) dos.writeLine(h.value, b);
      break;
    }
    case 'h': {
      DosResult<int> h = dos.openHandle(a, static_cast<int>(b.size()) % 3);
      if (h.ok()) {
        uint8_t buffer[16];
        dos.readHandle(h.value, buffer);
        dos.writeHandle(h.value, {reinterpret_cast<const uint8_t*>(b.data()), b.size()});
      }
      break;
    }
    case 't': {
      DosResult<int> h = dos.openText(a);
      if (h.ok()) dos.readLine(h.value);
      break;
    }
    case 'r':
      dos.remove(a);
      break;
    case 'n':
      dos.rename(a, b);
      break;
    case 'm':
      dos.makeDir(a);
      break;
    case 'd':
      dos.removeDir(a);
      break;
    case 'g':
      dos.changeDir(a);
      break;
    case 'f': {
      SearchBlock block;
      int found = 0;
      for (int error = dos.findFirst(a, b.empty() ? 0x16 : b[0], block); error == 0 && found < 64;
           error = dos.findNext(block)) {
        ++found;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::map<std::string, std::string> before = snapshot(outside());
  const fs::path drive = fuzz::scratch() / "drive";
  freshDrive(drive);
  {
    Dos dos(drive, "C:\\");
    const std::string_view text = fuzz::asText(data, size);
    std::size_t start = 0;
    for (int operations = 0; start < text.size() && operations < 32; ++operations) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(start, end - start);
      start = end + 1;
      if (line.empty()) continue;
      const std::string_view names = line.substr(1);
      const std::size_t bar = names.find('|');
      apply(dos, line[0], std::string(names.substr(0, bar)),
            bar == std::string_view::npos ? "" : std::string(names.substr(bar + 1)));
    }
    dos.closeAll();
  }
  fuzz::check(snapshot(outside()) == before, "the folder outside the drive is untouched");
  return 0;
}
