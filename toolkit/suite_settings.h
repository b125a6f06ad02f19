// The suite's shared settings files, which the programs read at start-up and
// never write: sound on or off (Soundnf.kvt), the sound device
// (Alarms.kvt), the mouse speed (MouseSpd.Kvt) and the switcher's editor
// (Viewedit.kvt). Each read opens the file as a record file (a missing one
// is created empty and left behind), reads its record(s) and closes it; a
// missing file or record gives the default.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

inline constexpr std::string_view kSoundOffFile = "Soundnf.kvt";
inline constexpr std::string_view kSoundDeviceFile = "Alarms.kvt";
inline constexpr std::string_view kMouseSpeedFile = "MouseSpd.Kvt";
inline constexpr std::string_view kEditorFile = "Viewedit.kvt";

inline constexpr int kSoundOffRecordLength = 82;
inline constexpr int kSoundDeviceRecordLength = 4;
inline constexpr int kMouseSpeedRecordLength = 4;
inline constexpr int kEditorRecordLength = 25;

inline constexpr std::string_view kDefaultEditor = "EDIT";

// The programs that read settings, each building the files' names its own way.
enum class SettingsReader {
  kCalendar,     // drive, ":\", start-up folder, "\", file
  kSlotMachine,  // the file name alone (the current folder)
  kSwitcher,     // drive, ":\", start-up folder, then "\" and the file
};

// The name `reader` opens `file` by, from the start-up drive letter and
// folder (without drive and leading backslash, empty at the root). At the
// root the calendar's and the switcher's names hold two backslashes in a
// row, which the drives read as one.
std::string SettingsFileName(SettingsReader reader, char drive, std::string_view start_dir,
                             std::string_view file);
// The same for the machine's current drive and folder.
std::string SettingsFileName(SettingsReader reader, Machine& machine, std::string_view file);

// Record 1, field 1 (1 byte) of Soundnf.kvt: 1 means no sound effects.
int ReadSoundOff(Machine& machine, std::string_view file_name);
// Records 1 and 2 of Alarms.kvt: FmDevice and SpeakerDevice.
void ReadSoundDevices(Machine& machine, std::string_view file_name, int& fm_device,
                      int& speaker_device);
// Record 1 of MouseSpd.Kvt: the mouse speed, 0 by default.
int ReadMouseSpeed(Machine& machine, std::string_view file_name);
// Record 1, field 2 (bytes 9-16) of Viewedit.kvt without trailing blanks;
// "EDIT" when that is empty.
std::string ReadEditorName(Machine& machine, std::string_view file_name);

// SoundOff from `sound_off_file` and both device numbers from `device_file`.
SoundSettings ReadSoundSettings(Machine& machine, std::string_view sound_off_file,
                                std::string_view device_file);

}  // namespace zelvoria
