// All sound of the machine: the PC speaker's tones, the music-string player
// that drives it, the FM card at ports 388h/389h, and the mixer that makes one
// stream of them for the host.
//
// The program's thread calls tone, play, fmWrite and busy with the machine
// time. Each call works out at once when its sounds start and end, so what
// the program is told depends only on the calls, never on the host. The
// sounds go to the audio side as timed events; render plays them. The two
// sides share only the event queues, under a mutex that either side holds
// for moments. render is called by one thread at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_source.h"
#include "platform/sound/music_string.h"
#include "platform/sound/opl2.h"
#include "platform/sound/speaker_synth.h"
#include "platform/sound/speaker_timeline.h"

namespace zelvoria {

class Sound : public AudioSource {
 public:
  static constexpr uint16_t kFmIndexPort = 0x388;  // register index; status when read
  static constexpr uint16_t kFmDataPort = 0x389;
  static constexpr double kTickSeconds = 65536.0 / kTimerClockHz;  // one clock tick
  static constexpr double kSpeakerLevel = 8192.0;  // peak of the speaker's wave, -12 dBFS

  Sound();
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // A speaker tone of `freq_hz` for `ticks` clock ticks (fractions allowed).
  // It cuts the background music still queued and starts at once; a
  // frequency of 0 or less is a silent pause. Gives the seconds from `now_s`
  // until the tone ends, which the caller waits.
  double tone(double now_s, double freq_hz, double ticks);

  // Plays a music string (see music_string.h for the language). Gives the
  // seconds the caller must wait: until its foreground notes end; 0 for a
  // string all in the background, whatever is queued. A foreground note cuts
  // the background music of earlier strings; background music queued more
  // than SpeakerTimeline::kBackgroundAheadS ahead loses its oldest notes.
  double play(double now_s, std::string_view music);

  // A write to the FM card: port 388h selects the register, a write to 389h
  // stores a value in it. Both take effect at machine time `now_s`.
  void fmWrite(double now_s, uint16_t port, uint8_t value);

  // Reads an FM card port. The chip's timers are not emulated, so the status
  // (no timer expired, no interrupt) is 0.
  uint8_t fmRead(uint16_t port) const;

  // True while background notes are still sounding.
  bool busy(double now_s) const;

  // The next `count` samples of the mix. Sample i of the stream plays machine
  // time i / kAudioRate minus the latency; an event the stream has already
  // passed plays from the next sample.
  void render(int16_t* out, std::size_t count) override;
  bool soundQueued() override;
  void catchUp(double now_s) override;

  // Machine time of an event is delayed by `seconds` in the stream, to give a
  // real-time host's audio thread its buffer ahead. Applies to later events.
  void setLatency(double seconds);

  // Receives one line per tone, music string and FM data write, e.g.
  // "12.345 tone 777 0.07", "12.400 play \"MB ML L8 O1 E-<A\"", "12.500 fm 176 54".
  void setLog(std::function<void(const std::string&)> sink);

 private:
  struct SpeakerEvent {
    int64_t sample = 0;
    double freq_hz = 0.0;  // 0: off
  };
  struct FmEvent {
    int64_t sample = 0;
    uint8_t reg = 0;
    uint8_t value = 0;
  };

  void speakerOn(const SpeakerTimeline::Placed& placed);
  // Sends the speaker's events again from `now_s` on, after the timeline
  // changed what was sent before.
  void reissueSpeaker(double now_s);
  int64_t streamSample(double machine_s) const;
  void log(const std::string& line) const;

  // Program's side.
  SpeakerTimeline timeline_;
  uint64_t calls_ = 0;  // tones and strings asked for so far
  MusicSettings music_;
  uint8_t fm_index_ = 0;
  std::atomic<double> latency_s_{0.0};  // also read by catchUp on the audio side
  std::function<void(const std::string&)> log_;
  int64_t last_speaker_sample_ = 0;
  int64_t last_fm_sample_ = 0;

  // Shared, under mutex_; each queue in time order.
  std::mutex mutex_;
  std::deque<SpeakerEvent> speaker_queue_;
  std::deque<FmEvent> fm_queue_;
  int64_t taken_until_ = 0;  // the audio side has taken the events before this sample

  // Audio side.
  SpeakerSynth speaker_;
  Opl2 fm_;
  bool fm_started_ = false;  // the chip runs from its first write on
  int64_t rendered_ = 0;     // samples given out so far
  std::vector<SpeakerEvent> speaker_due_;
  std::vector<FmEvent> fm_due_;
};

}  // namespace zelvoria
