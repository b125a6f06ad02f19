// The speaker's time as the program sees it: the tones and notes asked for,
// each placed when it will sound. They sound one after another, each starting
// once everything placed before it has ended.
//
// Background music never holds the program, so it cannot be allowed to pile
// up either: the queue keeps at most about a second of it ahead, and a
// foreground sound (a prompt's tone) cuts the background music still queued
// so that it is heard at once.
#pragma once

#include <cstdint>
#include <deque>

namespace zelvoria {

class SpeakerTimeline {
 public:
  // How far ahead of the machine time background music may reach. The
  // longest string of the suite lasts about 0.65 s, so a whole string always
  // fits, while the music never trails the game by more than a second.
  static constexpr double kBackgroundAheadS = 1.0;

  struct Placed {
    double at_s = 0.0;         // when it was asked for
    double start_s = 0.0;      // when it starts to sound
    double sound_end_s = 0.0;  // when the speaker goes quiet
    double end_s = 0.0;        // when the next sound may start (after the rest)
    double freq_hz = 0.0;      // 0 or less: a rest
    bool background = false;
    uint64_t call = 0;  // which tone or string asked for it
  };

  // Forgets what has ended by `now_s`; machine time only goes forward.
  void forget(double now_s);

  // For a foreground sound: the background note sounding at `now_s` stops
  // there, and the background notes still waiting are dropped. True when
  // anything changed.
  bool cutBackground(double now_s);

  // Places a sound of `sound_s` followed by `silence_s` after everything
  // placed so far, no earlier than `at_s`. A start less than one sample after
  // the previous end is moved onto that end, so that back-to-back sounds join
  // without a gap.
  const Placed& place(double at_s, double sound_s, double silence_s, double freq_hz,
                      bool background, uint64_t call);

  // While the queue reaches more than kBackgroundAheadS beyond `now_s`, drops
  // the oldest waiting background note of a call before `call`; the notes
  // behind move up. True when anything was dropped.
  bool limitBackground(double now_s, uint64_t call);

  // When everything placed so far has ended.
  double endS() const { return placed_.empty() ? 0.0 : placed_.back().end_s; }

  // The latest end of the foreground sounds of `call`, or `otherwise`.
  double foregroundEndS(uint64_t call, double otherwise) const;

  const std::deque<Placed>& placed() const { return placed_; }

 private:
  // Lays out again the sounds that have not started by `now_s`.
  void relayout(double now_s);

  std::deque<Placed> placed_;  // in time order
};

}  // namespace zelvoria
