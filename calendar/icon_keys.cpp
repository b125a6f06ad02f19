/*
 * Keeps the reminder icon keys and two display settings in a file of fixed-length records,
 * changing the disk first and DorvaneState afterwards. Each public function opens the file anew
 * and writes whole records back. The key functions then reload IconStyle and IconKeys from the
 * file, while the settings functions change their one field in the state only when the write
 * succeeded. Records are numbered from 1, and record 1 can hold a key beside the settings, so
 * edits to a stored record replace one field and keep the rest.
 */
#include "calendar/icon_keys.h"

#include "calendar/calendar_files.h"
#include "calendar/record_file.h"

namespace zelvoria {
namespace {

constexpr std::size_t kStyleAt = kIconKeyWidth;
constexpr std::size_t kBordersAt = kIconKeyWidth + kIconStyleWidth;

std::string IconFileName(const DorvaneState& state) {
  return state.CalendarDir + std::string(kIconFile);
}

// The style and keys as the file now holds them.
void ReadBack(DorvaneState& state, const CalendarRecordFile& file) {
  state.IconStyle = FieldNumber(file.read(1).substr(kStyleAt, kIconStyleWidth));
  state.IconKeys.clear();
  const long count = file.count();
  // Blanked records stay in the list as entries of spaces, so entry n - 1 belongs to record n.
  for (long n = 1; n <= count; ++n) state.IconKeys.push_back(file.read(n).substr(0, kIconKeyWidth));
}

// Overwrites only the key field; in record 1 the style and border fields behind it must survive.
int BlankKey(CalendarRecordFile& file, long number) {
  std::string record = file.read(number);
  record.replace(0, kIconKeyWidth, std::string(kIconKeyWidth, ' '));
  return file.write(number, record);
}

bool Holds(const CalendarRecordFile& file, long number, const std::string& key) {
  return TrimRight(file.read(number).substr(0, kIconKeyWidth)) == key;
}

// Blanks the records holding `key`: every one, or only the first.
IconChange BlankKeys(CalendarRecordFile& file, const std::string& key, bool every) {
  IconChange change;
  const long count = file.count();
  for (long n = 1; n <= count; ++n) {
    if (!Holds(file, n, key)) continue;
    change.removed = true;
    // A failed write does not stop the loop; the last error is the one reported, and `removed`
    // stays true.
    if (int error = BlankKey(file, n); error != 0) change.error = error;
    if (!every) break;
  }
  return change;
}

}  // namespace

IconChange SwitchIconKey(DorvaneState& state, const std::string& key) {
  CalendarRecordFile file(state.machine.dos(), IconFileName(state), kIconRecordLength);
  IconChange change = BlankKeys(file, key, true);
  // Runs only when no record matched, so a blanking that failed does not add a second copy of the
  // key.
  if (!change.removed) change.error = file.write(file.count() + 1, Padded(key, kIconRecordLength));
  ReadBack(state, file);
  return change;
}

IconChange RemoveIconKey(DorvaneState& state, const std::string& key) {
  CalendarRecordFile file(state.machine.dos(), IconFileName(state), kIconRecordLength);
  const IconChange change = BlankKeys(file, key, false);
  ReadBack(state, file);
  return change;
}

int StoreIconStyle(DorvaneState& state, int design) {
  CalendarRecordFile file(state.machine.dos(), IconFileName(state), kIconRecordLength);
  std::string record = file.read(1);
  record.replace(kStyleAt, kIconStyleWidth, Padded(std::to_string(design), kIconStyleWidth));
  const int error = file.write(1, record);
  if (error == 0) state.IconStyle = design;
  return error;
}

int SwitchBorders(DorvaneState& state) {
  CalendarRecordFile file(state.machine.dos(), IconFileName(state), kIconRecordLength);
  std::string record = file.read(1);
  // The present value is taken from the file, not from BordersFlag.
  const std::string flag = record.substr(kBordersAt, 1) == "0" ? "1" : "0";
  record.replace(kBordersAt, 1, flag);
  const int error = file.write(1, record);
  if (error == 0) state.BordersFlag = flag;
  return error;
}

}  // namespace zelvoria
