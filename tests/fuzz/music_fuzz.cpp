// Music strings: any string gives notes of finite, bounded length and leaves
// the settings in their ranges, also when fed in pieces (settings carry over).
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/sound/music_string.h"
#include "tests/fuzz/fuzz_support.h"

using namespace zelvoria;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::asText(data, size);
  MusicSettings settings;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    for (const MusicNote& note : parseMusicString(text.substr(start, end - start), settings)) {
      fuzz::check(std::isfinite(note.sound_s) && note.sound_s >= 0.0, "sound length");
      fuzz::check(std::isfinite(note.silence_s) && note.silence_s >= 0.0, "silence length");
      fuzz::check(note.sound_s + note.silence_s <= kMaxNoteSeconds * (1 + 1e-9), "note bounded");
      fuzz::check(std::isfinite(note.freq_hz) && note.freq_hz >= 0.0, "frequency");
    }
    fuzz::check(settings.tempo >= 32 && settings.tempo <= 255, "tempo");
    fuzz::check(settings.length >= 1 && settings.length <= 64, "length");
    fuzz::check(settings.octave >= 0 && settings.octave <= 6, "octave");
    start = end + 1;
  }
  return 0;
}
