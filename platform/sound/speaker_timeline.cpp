#include "platform/sound/speaker_timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_source.h"

namespace zelvoria {

namespace {

// The start of a sound asked for at `at_s` behind a queue that ends at
// `previous_end_s`.
double startAfter(double at_s, double previous_end_s) {
  const double start = std::max(at_s, previous_end_s);
  return start - previous_end_s < 1.0 / kAudioRate ? previous_end_s : start;
}

}  // namespace

void SpeakerTimeline::forget(double now_s) {
  while (!placed_.empty() && placed_.front().end_s <= now_s) placed_.pop_front();
}

bool SpeakerTimeline::cutBackground(double now_s) {
  bool changed = false;
  std::deque<Placed> kept;
  for (Placed p : placed_) {
    if (!p.background || p.end_s <= now_s) {
      kept.push_back(p);
      continue;
    }
    changed = true;
    if (p.start_s < now_s) {
      p.sound_end_s = std::min(p.sound_end_s, now_s);
      p.end_s = now_s;
      kept.push_back(p);
    }
  }
  placed_ = std::move(kept);
  if (changed) relayout(now_s);
  return changed;
}

const SpeakerTimeline::Placed& SpeakerTimeline::place(double at_s, double sound_s, double silence_s,
                                                      double freq_hz, bool background,
                                                      uint64_t call) {
  // Nonsense times must not poison the timeline: they count as "now" and 0.
  const double end = endS();
  if (!std::isfinite(at_s)) at_s = end;
  if (!std::isfinite(sound_s) || sound_s < 0.0) sound_s = 0.0;
  if (!std::isfinite(silence_s) || silence_s < 0.0) silence_s = 0.0;
  Placed p;
  p.at_s = at_s;
  p.start_s = startAfter(at_s, end);
  p.sound_end_s = p.start_s + sound_s;
  p.end_s = p.sound_end_s + silence_s;
  p.freq_hz = freq_hz;
  p.background = background;
  p.call = call;
  placed_.push_back(p);
  return placed_.back();
}

bool SpeakerTimeline::limitBackground(double now_s, uint64_t call) {
  bool changed = false;
  while (endS() - now_s > kBackgroundAheadS) {
    auto oldest = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& p) {
      return p.background && p.call < call && p.start_s >= now_s;
    });
    if (oldest == placed_.end()) break;
    placed_.erase(oldest);
    relayout(now_s);
    changed = true;
  }
  return changed;
}

double SpeakerTimeline::foregroundEndS(uint64_t call, double otherwise) const {
  double end = otherwise;
  for (const Placed& p : placed_) {
    if (p.call == call && !p.background) end = std::max(end, p.end_s);
  }
  return end;
}

void SpeakerTimeline::relayout(double now_s) {
  double previous_end = now_s;  // nothing moves into the past
  for (Placed& p : placed_) {
    if (p.start_s < now_s) {
      previous_end = std::max(previous_end, p.end_s);
      continue;
    }
    const double sound_s = p.sound_end_s - p.start_s;
    const double silence_s = p.end_s - p.sound_end_s;
    p.start_s = startAfter(p.at_s, previous_end);
    p.sound_end_s = p.start_s + sound_s;
    p.end_s = p.sound_end_s + silence_s;
    previous_end = p.end_s;
  }
}

}  // namespace zelvoria
