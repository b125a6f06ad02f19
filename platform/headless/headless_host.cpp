#include "platform/headless/headless_host.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/headless/picture_files.h"
#include "platform/headless/wav_file.h"

namespace zelvoria {
namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;
constexpr int64_t kIdleStepNs = 1'000'000;
constexpr std::size_t kRenderChunk = 4800;

// Held within what the clock can count.
int64_t toNs(double seconds) {
  const double ns = std::round(seconds * 1e9);
  if (!(ns < 9.2e18)) return std::numeric_limits<int64_t>::max();
  if (ns < 0.0) return 0;
  return static_cast<int64_t>(ns);
}

// Samples due at machine time `ns`: floor(ns * rate / 1e9), exact.
int64_t samplesAt(int64_t ns) {
  const int64_t whole = ns / kNsPerSecond;
  const int64_t part = ns % kNsPerSecond;
  return whole * kAudioRate + part * kAudioRate / kNsPerSecond;
}

}  // namespace

HeadlessHost::HeadlessHost(HeadlessSettings settings)
    : limit_ns_(toNs(settings.limit_seconds)), keep_audio_(settings.keep_audio) {
  if (settings.script) player_.emplace(std::move(*settings.script));
}

double HeadlessHost::now() const {
  return static_cast<double>(now_ns_) / static_cast<double>(kNsPerSecond);
}

void HeadlessHost::present(const Frame& frame) {
  shown_ = frame;
}

void HeadlessHost::pollInput(std::vector<InputEvent>& out) {
  out.insert(out.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
}

void HeadlessHost::idle(IdleReason reason, double /*wake_at*/) {
  advance(kIdleStepNs);
  if (stop_reason_ || reason != IdleReason::kInputPoll || !player_) return;
  // What was delivered before must be taken first, as a person waits for the
  // program to react before pressing the next key.
  if (!waiting_.empty()) return;
  player_->runAtPoll(now_ns_, shown_, waiting_);
  if (player_->done() && ++polls_after_script_ >= kPollsUntilRunOut) {
    stop_reason_ = StopReason::kScriptDone;
  }
}

void HeadlessHost::sleep(double seconds) {
  if (seconds > 0.0 && std::isfinite(seconds)) advance(toNs(seconds));
}

void HeadlessHost::setAudioSource(AudioSource* source) {
  audio_source_ = source;
}

void HeadlessHost::advance(int64_t ns) {
  // No more than one idle step past the limit is lived, where the run stops,
  // so a sleep of any length neither overflows the clock nor renders sound
  // for time that never comes.
  if (limit_ns_ <= std::numeric_limits<int64_t>::max() - kIdleStepNs) {
    ns = std::min(ns, std::max<int64_t>(limit_ns_ + kIdleStepNs - now_ns_, 0));
  }
  now_ns_ += ns;
  pullAudio();
  if (!stop_reason_ && now_ns_ > limit_ns_) stop_reason_ = StopReason::kTimeLimit;
}

void HeadlessHost::pullAudio() {
  const int64_t due = samplesAt(now_ns_);
  while (samples_pulled_ < due) {
    const auto count =
        static_cast<std::size_t>(std::min<int64_t>(due - samples_pulled_, kRenderChunk));
    chunk_.assign(count, 0);
    if (audio_source_) audio_source_->render(chunk_.data(), count);
    if (keep_audio_) audio_.insert(audio_.end(), chunk_.begin(), chunk_.end());
    samples_pulled_ += static_cast<int64_t>(count);
  }
}

void HeadlessHost::writeShot(const std::filesystem::path& path) const {
  writeShotPng(path, shown_);
}

void HeadlessHost::writeDump(const std::filesystem::path& path) const {
  writePageDump(path, shown_);
}

void HeadlessHost::writeWav(const std::filesystem::path& path) const {
  writeWavFile(path, audio_, kAudioRate);
}

const std::vector<std::string>& HeadlessHost::scriptWriteErrors() const {
  return player_ ? player_->writeErrors() : no_errors_;
}

}  // namespace zelvoria
