// The command interpreter running any bytes as a batch file on a drive held
// in memory: every line either runs or is refused; nothing crashes, and a
// batch that loops is cut off after twenty lines by the machine time
// each line costs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/command/command_interpreter.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/low_memory.h"
#include "platform/video/display.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/memory_file_system.h"

using namespace zelvoria;

namespace {

constexpr int kLineBudget = 20;
struct OutOfTime {};

// Keys for the questions: a fixed answer cycle, so DEL *.* and PAUSE go on.
// A question asked again and again (DATE given nonsense) uses up the run
// as a user's patience would.
constexpr int kKeyBudget = 40;
constexpr const char* kKeys[] = {"y", "\r", "n", "x", "\r"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Display display;
  static LowMemory memory;
  static TextConsole console(display, memory);
  // A fresh drive in memory for every input.
  const std::filesystem::path root = "/fuzz-drive";
  auto files = std::make_unique<fuzz::MemoryFileSystem>(root);
  fuzz::MemoryFileSystem& drive = *files;
  drive.put(root / "F.BAT", std::string(fuzz::asText(data, size)));
  drive.makeFolder(root / "SUB");
  drive.put(root / "SUB" / "A.TXT", "text\r\n");
  Dos dos(root, "C:\\", std::move(files));
  int lines = 0;
  int keys = 0;
  CommandServices services;
  services.wait_key = [&] {
    if (++keys > kKeyBudget) throw OutOfTime{};
    return std::string(kKeys[keys % 5]);
  };
  services.batch_line = [&] {
    if (++lines > kLineBudget) throw OutOfTime{};
  };
  services.date = [] { return std::string("12-31-1993"); };
  services.time = [] { return std::string("23:59:58"); };
  services.set_date = [](int, int, int) { return true; };
  services.set_time = [](int, int, int) { return true; };
  CommandInterpreter commands(dos, console, services);
  try {
    // Output to NUL: the interpreter is fuzzed here, not the screen's scrolling.
    commands.run("CALL F.BAT one two > NUL");
  } catch (const OutOfTime&) {
  }
  fuzz::check(console.row() >= 0 && console.row() < TextConsole::kRows, "cursor on the screen");
  fuzz::check(dos.currentDir().size() <= Dos::kMaxFolderText, "folder text fits");
  return 0;
}
