// The mixed sound of the machine (speaker and FM card), pulled by the host.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zelvoria {

inline constexpr int kAudioRate = 48000;  // samples per second, mono

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  // Fills `out` with the next `count` samples of 16-bit mono sound at
  // kAudioRate. A real-time host calls it from its audio thread, so
  // implementations lock what they share with the program's thread.
  virtual void render(int16_t* out, std::size_t count) = 0;
};

}  // namespace zelvoria
