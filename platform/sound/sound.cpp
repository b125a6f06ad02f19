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
  const double duration_s = std::isfinite(ticks) && ticks > 0.0 ? ticks * kTickSeconds : 0.0;
  const SpeakerTimeline::Slot slot = timeline_.place(now_s, duration_s, false);
  speakerOn(slot.start_s, slot.end_s, freq_hz);
  return slot.end_s - now_s;
}

double Sound::play(double now_s, std::string_view music) {
  if (log_) log(formatLine("%.3f play \"", now_s) + std::string(music) + "\"");
  double resume_s = now_s;  // when the caller may go on
  for (const MusicNote& note : parseMusicString(music, music_)) {
    if (note.background) resume_s = timeline_.roomAt(resume_s);
    const SpeakerTimeline::Slot slot =
        timeline_.place(resume_s, note.sound_s + note.silence_s, note.background);
    speakerOn(slot.start_s, slot.start_s + note.sound_s, note.freq_hz);
    if (!note.background) resume_s = slot.end_s;
  }
  return resume_s - now_s;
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

void Sound::speakerOn(double start_s, double end_s, double freq_hz) {
  if (!(freq_hz > 0.0) || !(end_s > start_s)) return;
  const int64_t start = std::max(last_speaker_sample_, streamSample(start_s));
  const int64_t end = std::max(start, streamSample(end_s));
  last_speaker_sample_ = end;
  std::lock_guard lock(mutex_);
  speaker_queue_.push_back(SpeakerEvent{start, freq_hz});
  speaker_queue_.push_back(SpeakerEvent{end, 0.0});
}

int64_t Sound::streamSample(double machine_s) const {
  const double position = (machine_s + latency_s_) * kAudioRate;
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

void Sound::log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace zelvoria
