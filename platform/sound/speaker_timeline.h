// The speaker's time as the program sees it: when the sounds asked for so far
// end, and which background notes still occupy the background buffer. Tones
// and notes sound one after another, each starting once everything placed
// before it has ended.
#pragma once

#include <deque>

namespace zelvoria {

class SpeakerTimeline {
 public:
  // The interpreters kept this many notes (and rests) in the background
  // buffer; a string that would overflow it waits for room.
  static constexpr std::size_t kBackgroundNotes = 32;

  struct Slot {
    double start_s = 0.0;
    double end_s = 0.0;
  };

  // The earliest time from `at_s` on at which the background buffer has room
  // for one more note.
  double roomAt(double at_s);

  // Places a sound of `duration_s` after everything placed so far, no earlier
  // than `at_s`. A start less than one sample after the previous end is moved
  // onto that end, so that back-to-back sounds join without a gap. A
  // background sound takes a place in the buffer until it ends.
  Slot place(double at_s, double duration_s, bool background);

  // When everything placed so far has ended.
  double endS() const { return end_s_; }

 private:
  double end_s_ = 0.0;
  std::deque<double> background_ends_s_;  // ascending
};

}  // namespace zelvoria
