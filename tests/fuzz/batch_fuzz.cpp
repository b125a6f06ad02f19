// The command interpreter running any bytes as a batch file on a scratch
// drive: every line either runs or is refused on the screen; nothing
// crashes, nothing leaves the drive, and a batch that loops is cut off
// after a few hundred lines by the machine time each line costs.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/command/command_interpreter.h"
#include "platform/command/text_console.h"
#include "platform/dos/dos.h"
#include "platform/low_memory.h"
#include "platform/video/display.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

namespace {

constexpr int kLineBudget = 200;
struct OutOfTime {};

// Keys for the questions: a fixed answer cycle, so DEL *.* and PAUSE go on.
std::string AnswerKey() {
  static int turn = 0;
  static constexpr const char* kKeys[] = {"y", "\r", "n", "x", "\r"};
  return kKeys[turn++ % 5];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Display display;
  static LowMemory memory;
  static TextConsole console(display, memory);
  const std::filesystem::path drive = fuzz::scratch() / "drive";
  std::error_code ignored;
  std::filesystem::remove_all(drive, ignored);
  std::filesystem::create_directories(drive / "SUB");
  std::ofstream(drive / "F.BAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::ofstream(drive / "SUB" / "A.TXT", std::ios::binary) << "text\r\n";

  Dos dos(drive, "C:\\");
  int lines = 0;
  CommandServices services;
  services.wait_key = AnswerKey;
  services.batch_line = [&] {
    if (++lines > kLineBudget) throw OutOfTime{};
  };
  services.date = [] { return std::string("12-31-1993"); };
  services.time = [] { return std::string("23:59:58"); };
  services.set_date = [](int, int, int) { return true; };
  services.set_time = [](int, int, int) { return true; };
  CommandInterpreter commands(dos, console, services);
  console.clear();
  try {
    // Output to NUL: the interpreter is fuzzed here, not the screen's scrolling.
    commands.run("CALL F.BAT one two > NUL");
  } catch (const OutOfTime&) {
  }
  fuzz::check(console.row() >= 0 && console.row() < TextConsole::kRows, "cursor on the screen");
  fuzz::check(dos.currentDir().size() <= Dos::kMaxFolderText, "folder text fits");
  // Nothing was made beside the drive.
  for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratch())) {
    fuzz::check(entry.path().filename() == "drive", "nothing outside the drive");
  }
  return 0;
}
