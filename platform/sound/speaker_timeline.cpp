#include "platform/sound/speaker_timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_source.h"

namespace zelvoria {

double SpeakerTimeline::roomAt(double at_s) {
  double t = at_s;
  for (;;) {
    while (!background_ends_s_.empty() && background_ends_s_.front() <= t) {
      background_ends_s_.pop_front();
    }
    if (background_ends_s_.size() < kBackgroundNotes) return t;
    t = background_ends_s_.front();
  }
}

SpeakerTimeline::Slot SpeakerTimeline::place(double at_s, double duration_s, bool background) {
  // Nonsense times must not poison the timeline: they count as "now" and 0.
  if (!std::isfinite(at_s)) at_s = end_s_;
  if (!std::isfinite(duration_s) || duration_s < 0.0) duration_s = 0.0;
  Slot slot;
  slot.start_s = std::max(at_s, end_s_);
  if (slot.start_s - end_s_ < 1.0 / kAudioRate) slot.start_s = end_s_;
  slot.end_s = slot.start_s + duration_s;
  end_s_ = slot.end_s;
  if (background) background_ends_s_.push_back(slot.end_s);
  return slot;
}

}  // namespace zelvoria
