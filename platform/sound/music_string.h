// The music-string language of the BASIC interpreters of the time: notes,
// lengths, tempo, octave, articulation and foreground/background play. The
// parser turns one string into timed notes; the settings it changes carry
// over to the next string, as they did in the interpreters.
#pragma once

#include <string_view>
#include <vector>

namespace zelvoria {

// How much of its length a note sounds.
enum class MusicStyle {
  kNormal,    // "MN": 7/8 sound, 1/8 silence
  kLegato,    // "ML": the full length
  kStaccato,  // "MS": 3/4 sound, 1/4 silence
};

struct MusicSettings {
  int tempo = 120;  // quarter notes per minute, 32-255
  int length = 4;   // a note lasts 1/length of a whole note, 1-64
  int octave = 4;   // 0-6; octave 3 begins at middle C
  MusicStyle style = MusicStyle::kNormal;
  bool background = false;  // "MB" (true) or "MF" (false)
};

// One note or rest of a string, in the order played.
struct MusicNote {
  double freq_hz = 0.0;    // 0 for a rest
  double sound_s = 0.0;    // the part that sounds
  double silence_s = 0.0;  // the silent rest of the note's length
  bool background = false;
};

// Lowest and highest note numbers of "N" (0 is a rest).
inline constexpr int kFirstNoteNumber = 1;  // C of octave 0
inline constexpr int kLastNoteNumber = 84;  // B of octave 6

// The longest a note or rest lasts, however many dots follow it.
inline constexpr double kMaxNoteSeconds = 3600.0;

// Equal-tempered frequency of note number 1-84, with A of octave 3 at 440 Hz.
double noteFrequencyHz(int note_number);

// Parses `music` with `settings` as they stand and updates them.
//
// Letters may be in either case; spaces and tabs are ignored everywhere, also
// between a command and its number. Characters that mean nothing in the
// language are skipped. A command whose number is missing or out of range is
// skipped and leaves its setting unchanged (a note with such a length number
// takes the current length). A sharp or flat that leaves the note range is
// held at the first or last note.
std::vector<MusicNote> parseMusicString(std::string_view music, MusicSettings& settings);

}  // namespace zelvoria
