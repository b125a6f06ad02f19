#include "platform/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zelvoria {

namespace {

// A log line of a format whose every value is a number, so it stays short.
std::string formatLine(const char* format, double now_s, auto... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, now_s, values...);
  return line;
}

}  // namespace

Sound::Sound() : speaker_(kAudioRate), fm_(kAudioRate) {}

Sound::~Sound() = default;

double Sound::tone(double now_s, double freq_hz, double ticks) {
  if (log_) log(formatLine("%.3f tone %g %g", now_s, freq_hz, ticks));
  const uint64_t call = ++calls_;
  timeline_.forget(now_s);
  const bool cut = timeline_.cutBackground(now_s);
  const double duration_s = std::isfinite(ticks) && ticks > 0.0 ? ticks * kTickSeconds : 0.0;
  const SpeakerTimeline::Placed placed =
      timeline_.place(now_s, duration_s, 0.0, freq_hz, false, call);
  if (cut) {
    reissueSpeaker(now_s);
  } else {
    speakerOn(placed);
  }
  return placed.end_s - now_s;
}

double Sound::play(double now_s, std::string_view music) {
  if (log_) log(formatLine("%.3f play \"", now_s) + std::string(music) + "\"");
  const uint64_t call = ++calls_;
  timeline_.forget(now_s);
  const std::vector<MusicNote> notes = parseMusicString(music, music_);
  const bool foreground =
      std::any_of(notes.begin(), notes.end(), [](const MusicNote& n) { return !n.background; });
  const bool background =
      std::any_of(notes.begin(), notes.end(), [](const MusicNote& n) { return n.background; });
  bool changed = foreground && timeline_.cutBackground(now_s);
  // Each foreground note holds the caller, so a note after it is asked for
  // only once it has ended.
  double asked_s = now_s;
  const std::size_t first_new = timeline_.placed().size();
  for (const MusicNote& note : notes) {
    const SpeakerTimeline::Placed& placed =
        timeline_.place(asked_s, note.sound_s, note.silence_s, note.freq_hz, note.background, call);
    if (!note.background) asked_s = placed.end_s;
  }
  if (background) changed = timeline_.limitBackground(now_s, call) || changed;
  if (changed) {
    reissueSpeaker(now_s);
  } else {
    for (std::size_t i = first_new; i < timeline_.placed().size(); ++i) {
      speakerOn(timeline_.placed()[i]);
    }
  }
  return timeline_.foregroundEndS(call, now_s) - now_s;
}

void Sound::fmWrite(double now_s, uint16_t port, uint8_t value) {
  if (port == kFmIndexPort) {
    fm_index_ = value;
    return;
  }
  if (port != kFmDataPort) return;
  if (log_)
    log(formatLine("%.3f fm %d %d", now_s, static_cast<int>(fm_index_), static_cast<int>(value)));
  last_fm_sample_ = std::max(last_fm_sample_, streamSample(now_s));
  std::lock_guard lock(mutex_);
  fm_queue_.push_back(FmEvent{last_fm_sample_, fm_index_, value});
}

uint8_t Sound::fmRead(uint16_t /*port*/) const {
  return 0;
}

bool Sound::busy(double now_s) const {
  return timeline_.endS() > now_s;
}

void Sound::setLatency(double seconds) {
  latency_s_ = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

void Sound::setLog(std::function<void(const std::string&)> sink) {
  log_ = std::move(sink);
}

void Sound::speakerOn(const SpeakerTimeline::Placed& placed) {
  if (!(placed.freq_hz > 0.0) || !(placed.sound_end_s > placed.start_s)) return;
  const int64_t start = std::max(last_speaker_sample_, streamSample(placed.start_s));
  const int64_t end = std::max(start, streamSample(placed.sound_end_s));
  last_speaker_sample_ = end;
  std::lock_guard lock(mutex_);
  speaker_queue_.push_back(SpeakerEvent{start, placed.freq_hz});
  speaker_queue_.push_back(SpeakerEvent{end, 0.0});
}

void Sound::reissueSpeaker(double now_s) {
  std::lock_guard lock(mutex_);
  // What the audio side has taken already sounds as it was sent; everything
  // from the cut on is sent again from the timeline.
  const int64_t cut = std::max(streamSample(now_s), taken_until_);
  while (!speaker_queue_.empty() && speaker_queue_.back().sample >= cut) {
    speaker_queue_.pop_back();
  }
  speaker_queue_.push_back(SpeakerEvent{cut, 0.0});
  int64_t last = cut;
  for (const SpeakerTimeline::Placed& placed : timeline_.placed()) {
    if (!(placed.freq_hz > 0.0) || !(placed.sound_end_s > placed.start_s)) continue;
    const int64_t end = streamSample(placed.sound_end_s);
    if (end <= last) continue;
    const int64_t start = std::max(last, streamSample(placed.start_s));
    // A note that sounds across the cut is switched on again at the cut with
    // the frequency it has, which leaves its wave undisturbed.
    speaker_queue_.push_back(SpeakerEvent{start, placed.freq_hz});
    speaker_queue_.push_back(SpeakerEvent{end, 0.0});
    last = end;
  }
  last_speaker_sample_ = last;
}

int64_t Sound::streamSample(double machine_s) const {
  const double position = (machine_s + latency_s_.load(std::memory_order_relaxed)) * kAudioRate;
  if (!(position > 0.0)) return 0;
  constexpr double kLatest = 9.0e15;  // far beyond any run, and exact in a double
  // A small tolerance keeps times like 0.1 s (4800.0000000001 samples) on
  // their own sample.
  return static_cast<int64_t>(std::ceil(std::min(position, kLatest) - 1e-6));
}

void Sound::render(int16_t* out, std::size_t count) {
  const int64_t end = rendered_ + static_cast<int64_t>(count);
  {
    std::lock_guard lock(mutex_);
    while (!speaker_queue_.empty() && speaker_queue_.front().sample < end) {
      speaker_due_.push_back(speaker_queue_.front());
      speaker_queue_.pop_front();
    }
    while (!fm_queue_.empty() && fm_queue_.front().sample < end) {
      fm_due_.push_back(fm_queue_.front());
      fm_queue_.pop_front();
    }
    taken_until_ = end;
  }
  std::size_t next_speaker = 0;
  std::size_t next_fm = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int64_t sample = rendered_ + static_cast<int64_t>(i);
    while (next_speaker < speaker_due_.size() && speaker_due_[next_speaker].sample <= sample) {
      speaker_.setFrequency(speaker_due_[next_speaker++].freq_hz);
    }
    while (next_fm < fm_due_.size() && fm_due_[next_fm].sample <= sample) {
      fm_.write(fm_due_[next_fm].reg, fm_due_[next_fm].value);
      fm_started_ = true;
      ++next_fm;
    }
    double mixed = speaker_.nextSample() * kSpeakerLevel;
    if (fm_started_) mixed += fm_.nextSample();
    out[i] = static_cast<int16_t>(std::clamp(std::lround(mixed), -32768L, 32767L));
  }
  speaker_due_.clear();
  fm_due_.clear();
  rendered_ = end;
}

bool Sound::soundQueued() {
  std::lock_guard lock(mutex_);
  return !speaker_queue_.empty() || !fm_queue_.empty();
}

void Sound::catchUp(double now_s) {
  const int64_t now = streamSample(now_s);
  std::lock_guard lock(mutex_);
  rendered_ = std::max(rendered_, now);
  taken_until_ = std::max(taken_until_, rendered_);
}

void Sound::log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace zelvoria
