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

  // A host may stop pulling during a long silence (a sound device that is
  // open wakes its thread for every buffer). True while sounds are queued
  // that render has not reached: the host then pulls again.
  virtual bool soundQueued() { return false; }
  // Called by the pulling thread, before a render, when what it pulled of
  // late was silent: a stream that fell behind the clock (the device
  // stopped, or started late) goes on from `now_s` of the clock the sounds
  // are timed by, so that a sound asked for now starts at once. A stream
  // ahead of it stays as it is.
  virtual void catchUp(double now_s) { (void)now_s; }
};

}  // namespace zelvoria
