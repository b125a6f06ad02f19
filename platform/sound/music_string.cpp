#include "platform/sound/music_string.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zelvoria {

namespace {

constexpr int kNoteOfA3 = 46;  // N46 = 440 Hz
constexpr double kA3Hz = 440.0;
constexpr int kMinTempo = 32, kMaxTempo = 255;
constexpr int kMinLength = 1, kMaxLength = 64;
constexpr int kMinOctave = 0, kMaxOctave = 6;
constexpr int kNumberCap = 1000000;  // longer digit runs saturate here

// Semitones above C of the letters A-G.
constexpr int kSemitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Walks the string, skipping the blanks that the language ignores.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
  }
  char peek() {
    skipBlanks();
    return pos_ < text_.size() ? upper(text_[pos_]) : '\0';
  }
  char take() {
    char c = peek();
    if (pos_ < text_.size()) ++pos_;
    return c;
  }
  std::optional<int> number() {
    if (peek() < '0' || peek() > '9') return std::nullopt;
    int value = 0;
    while (peek() >= '0' && peek() <= '9') {
      value = std::min(kNumberCap, value * 10 + (take() - '0'));
    }
    return value;
  }
  int dots() {
    int count = 0;
    while (peek() == '.') {
      take();
      ++count;
    }
    return count;
  }

 private:
  void skipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool inRange(const std::optional<int>& value, int low, int high) {
  return value && *value >= low && *value <= high;
}

double lengthSeconds(const MusicSettings& settings, int length, int dots) {
  // A note of length L lasts (60 / T) * (4 / L) seconds; each dot adds half
  // of the length reached so far, up to an hour (a long run of dots would
  // otherwise make it infinite).
  return std::min(kMaxNoteSeconds, 60.0 / settings.tempo * 4.0 / length * std::pow(1.5, dots));
}

MusicNote makeNote(const MusicSettings& settings, int note_number, int length, int dots) {
  const double total_s = lengthSeconds(settings, length, dots);
  double sound_share = 7.0 / 8.0;
  if (settings.style == MusicStyle::kLegato) sound_share = 1.0;
  if (settings.style == MusicStyle::kStaccato) sound_share = 3.0 / 4.0;
  MusicNote note;
  note.freq_hz = noteFrequencyHz(note_number);
  note.sound_s = total_s * sound_share;
  note.silence_s = total_s - note.sound_s;
  note.background = settings.background;
  return note;
}

MusicNote makeRest(const MusicSettings& settings, int length, int dots) {
  MusicNote rest;
  rest.silence_s = lengthSeconds(settings, length, dots);
  rest.background = settings.background;
  return rest;
}

void readModeLetter(Reader& reader, MusicSettings& settings) {
  switch (reader.peek()) {
    case 'B':
      settings.background = true;
      break;
    case 'F':
      settings.background = false;
      break;
    case 'L':
      settings.style = MusicStyle::kLegato;
      break;
    case 'N':
      settings.style = MusicStyle::kNormal;
      break;
    case 'S':
      settings.style = MusicStyle::kStaccato;
      break;
    default:
      return;  // a lone "M": the next character is read on its own
  }
  reader.take();
}

}  // namespace

double noteFrequencyHz(int note_number) {
  return kA3Hz * std::pow(2.0, (note_number - kNoteOfA3) / 12.0);
}

std::vector<MusicNote> parseMusicString(std::string_view music, MusicSettings& settings) {
  std::vector<MusicNote> notes;
  Reader reader(music);
  while (!reader.atEnd()) {
    const char command = reader.take();
    switch (command) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G': {
        int semitone = kSemitoneOfLetter[command - 'A'];
        if (reader.peek() == '#' || reader.peek() == '+') {
          reader.take();
          ++semitone;
        } else if (reader.peek() == '-') {
          reader.take();
          --semitone;
        }
        const std::optional<int> length = reader.number();
        const int dots = reader.dots();
        const int note_number =
            std::clamp(12 * settings.octave + semitone + 1, kFirstNoteNumber, kLastNoteNumber);
        notes.push_back(
            makeNote(settings, note_number,
                     inRange(length, kMinLength, kMaxLength) ? *length : settings.length, dots));
        break;
      }
      case 'N': {
        const std::optional<int> number = reader.number();
        const int dots = reader.dots();
        if (inRange(number, 0, 0)) {
          notes.push_back(makeRest(settings, settings.length, dots));
        } else if (inRange(number, kFirstNoteNumber, kLastNoteNumber)) {
          notes.push_back(makeNote(settings, *number, settings.length, dots));
        }
        break;
      }
      case 'P': {
        const std::optional<int> length = reader.number();
        const int dots = reader.dots();
        if (inRange(length, kMinLength, kMaxLength)) {
          notes.push_back(makeRest(settings, *length, dots));
        }
        break;
      }
      case 'T': {
        const std::optional<int> tempo = reader.number();
        if (inRange(tempo, kMinTempo, kMaxTempo)) settings.tempo = *tempo;
        break;
      }
      case 'L': {
        const std::optional<int> length = reader.number();
        if (inRange(length, kMinLength, kMaxLength)) settings.length = *length;
        break;
      }
      case 'O': {
        const std::optional<int> octave = reader.number();
        if (inRange(octave, kMinOctave, kMaxOctave)) settings.octave = *octave;
        break;
      }
      case '<':
        settings.octave = std::max(kMinOctave, settings.octave - 1);
        break;
      case '>':
        settings.octave = std::min(kMaxOctave, settings.octave + 1);
        break;
      case 'M':
        readModeLetter(reader, settings);
        break;
      default:
        break;  // not part of the language: skipped
    }
  }
  return notes;
}

}  // namespace zelvoria
