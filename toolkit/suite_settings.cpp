#include "toolkit/suite_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/number_text.h"

namespace zelvoria {
namespace {

constexpr std::size_t kEditorFieldStart = 8;
constexpr std::size_t kEditorFieldLength = 8;

// The records of a settings file, `count` of them from record 1; nothing
// when the file cannot be opened (a missing record reads as blanks).
std::vector<std::string> readRecords(Machine& machine, std::string_view file_name,
                                     int record_length, int count) {
  Dos& dos = machine.dos();
  DosResult<int> opened = dos.open(file_name, record_length);
  if (!opened.ok()) return {};
  std::vector<std::string> records;
  for (int record = 1; record <= count; ++record) {
    DosResult<std::string> read = dos.readRecord(opened.value, record);
    records.push_back(read.ok() ? read.value : std::string());
  }
  dos.close(opened.value);
  return records;
}

// A number as a 16-bit integer variable takes it: rounded to the nearest,
// halves to even, held to the variable's range.
int asInteger(double value) {
  constexpr double kLow = std::numeric_limits<int16_t>::min();
  constexpr double kHigh = std::numeric_limits<int16_t>::max();
  return static_cast<int>(std::nearbyint(std::clamp(value, kLow, kHigh)));
}

int numberIn(const std::vector<std::string>& records, std::size_t index, std::size_t length) {
  if (index >= records.size()) return 0;
  return asInteger(tolerantNumber(std::string_view(records[index]).substr(0, length)));
}

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string SettingsFileName(SettingsReader reader, char drive, std::string_view start_dir,
                             std::string_view file) {
  if (reader == SettingsReader::kSlotMachine) return std::string(file);
  // The calendar appends the file to its folder name with the closing
  // backslash; the switcher appends "\" and the file to its folder name
  // without one. Both give the same text.
  return std::string(1, drive) + ":\\" + std::string(start_dir) + "\\" + std::string(file);
}

std::string SettingsFileName(SettingsReader reader, Machine& machine, std::string_view file) {
  return SettingsFileName(reader, machine.dos().currentDrive(), machine.dos().currentDir(), file);
}

int ReadSoundOff(Machine& machine, std::string_view file_name) {
  return numberIn(readRecords(machine, file_name, kSoundOffRecordLength, 1), 0, 1);
}

void ReadSoundDevices(Machine& machine, std::string_view file_name, int& fm_device,
                      int& speaker_device) {
  const auto records = readRecords(machine, file_name, kSoundDeviceRecordLength, 2);
  fm_device = numberIn(records, 0, kSoundDeviceRecordLength);
  speaker_device = numberIn(records, 1, kSoundDeviceRecordLength);
}

int ReadMouseSpeed(Machine& machine, std::string_view file_name) {
  return numberIn(readRecords(machine, file_name, kMouseSpeedRecordLength, 1), 0,
                  kMouseSpeedRecordLength);
}

std::string ReadEditorName(Machine& machine, std::string_view file_name) {
  const auto records = readRecords(machine, file_name, kEditorRecordLength, 1);
  std::string_view field;
  if (!records.empty() && records[0].size() > kEditorFieldStart) {
    field = std::string_view(records[0]).substr(kEditorFieldStart, kEditorFieldLength);
  }
  field = withoutTrailingBlanks(field);
  return std::string(field.empty() ? kDefaultEditor : field);
}

SoundSettings ReadSoundSettings(Machine& machine, std::string_view sound_off_file,
                                std::string_view device_file) {
  SoundSettings settings;
  settings.SoundOff = ReadSoundOff(machine, sound_off_file);
  ReadSoundDevices(machine, device_file, settings.FmDevice, settings.SpeakerDevice);
  return settings;
}

}  // namespace zelvoria
