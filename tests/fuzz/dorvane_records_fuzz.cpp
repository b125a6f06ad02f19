// Dorvane's record files on any bytes, read by the calendar's own readers as
// at start-up: the icon file, the alarm list, the quote and foot-note files
// with their records as the bottom line reads them, and a day's reminder
// file. (Drawing is left out: it would take most of the time.) The input is
// cut into the five files by the lengths in its first four bytes (times 4);
// the last one takes the rest.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "calendar/calendar_files.h"
#include "calendar/dorvane_state.h"
#include "calendar/reminder_file.h"
#include "platform/headless/headless_host.h"
#include "platform/machine.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/memory_file_system.h"

using namespace zelvoria;

namespace {

namespace fs = std::filesystem;

constexpr const char* kDayFile = "RMR02141.994";

// One headless machine for the whole run, on a drive held in memory (no
// system call per file, so runs stay fast under the sanitizers); its files
// are rewritten per input.
struct Calendar {
  Calendar() {
    auto files = std::make_unique<fuzz::MemoryFileSystem>(drive);
    memory = files.get();
    memory->makeFolder(drive / "CALENDAR");
    MachineConfig config;
    config.drive_c = drive;
    config.drive_c_files = [&files] { return std::move(files); };
    config.start_month = 2;
    config.start_day = 14;
    config.start_year = 1994;
    machine = std::make_unique<Machine>(host, config);
  }
  const fs::path drive = "/fuzz-drive";
  fuzz::MemoryFileSystem* memory = nullptr;
  HeadlessHost host;
  std::unique_ptr<Machine> machine;

  void put(const fs::path& path, std::string_view bytes) { memory->put(path, std::string(bytes)); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Calendar calendar;
  constexpr std::size_t kFiles = 5;
  if (size < kFiles) return 0;
  std::array<std::string, kFiles> files;
  std::size_t at = kFiles;
  for (std::size_t i = 0; i < kFiles; ++i) {
    const std::size_t want = i + 1 < kFiles ? std::size_t{data[i]} * 4 : size;
    const std::size_t take = std::min(want, size - at);
    files[i] = std::string(fuzz::asText(data + at, take));
    at += take;
  }
  const fs::path folder = calendar.drive / "CALENDAR";
  calendar.put(folder / "REMRICON.KVT", files[0]);
  calendar.put(calendar.drive / "ALRMREMD.KVT", files[1]);
  calendar.put(folder / "QUOTES.KVT", files[2]);
  calendar.put(folder / "FNOTES.KVT", files[3]);
  calendar.put(folder / kDayFile, files[4]);

  DorvaneState state(*calendar.machine);
  state.HomeDir = "C:\\";
  state.CalendarDir = "C:\\CALENDAR\\";
  state.calendar_dir_ready = true;
  state.ShownYear = 1994;
  state.ShownMonth = 2;
  LoadIconFile(state);
  fuzz::check(!state.IconKeys.empty(), "the icon file has at least its first record");
  for (const std::string& key : state.IconKeys) {
    fuzz::check(key.size() == static_cast<std::size_t>(kIconKeyWidth), "icon key width");
  }
  LoadAlarmList(state);
  OpenBottomLineFiles(state);
  fuzz::check(state.quote_count >= 0, "quote count");
  for (long n = 1; n <= std::min(state.quote_count, 64); ++n) {
    const std::string quote = ReadRecordOr(state, state.quote_handle, n, kQuoteRecordLength);
    fuzz::check(quote.size() == static_cast<std::size_t>(kQuoteRecordLength), "quote length");
  }
  for (long month = 1; month <= kFootNoteMonths; ++month) {
    const std::string note =
        ReadRecordOr(state, state.footnote_handle, month, kFootNoteRecordLength);
    fuzz::check(note.size() == static_cast<std::size_t>(kFootNoteRecordLength), "note length");
    FieldNumber(note.substr(kFootNoteWidth));
  }
  CloseBottomLineFiles(state);

  ReminderFile day(calendar.machine->dos(), state.CalendarDir + kDayFile);
  if (day.open()) {
    for (const std::string& line : day.readLines()) {
      fuzz::check(line.size() == static_cast<std::size_t>(kReminderRecordLength), "line length");
    }
    day.allBlank();
  }
  day.close();
  calendar.machine->dos().closeAll();
  return 0;
}
