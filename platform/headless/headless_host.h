// A host with no window and no sound device: a virtual clock, scripted input
// and files of what the program showed and played. The same script gives the
// same screens, dumps and sound on every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/headless/script_player.h"
#include "platform/host.h"
#include "platform/machine_stop.h"

namespace zelvoria {

struct HeadlessSettings {
  // The input. Without a script no input ever comes and the run ends by
  // itself or at the time limit.
  std::optional<std::vector<ScriptCommand>> script;
  double limit_seconds = 600.0;  // machine time after which the run stops
  bool keep_audio = false;       // keep the sound for writeWav
};

class HeadlessHost final : public Host {
 public:
  // Input polls after the script's last input, each finding that the program
  // took all it was given, after which the script has run out: they tell a
  // program waiting for more from one on its way out, which may read the
  // mouse or the keyboard once or twice more before it ends.
  static constexpr int kPollsUntilRunOut = 20;

  explicit HeadlessHost(HeadlessSettings settings = {});

  // Machine time: 1 ms per idle() call plus the seconds of every sleep()
  // and work().
  double now() const override;
  void present(const Frame& frame) override;
  void pollInput(std::vector<InputEvent>& out) override;
  // Advances the clock by 1 ms; at an input poll with no event left to take
  // (kInputPoll: the program took all it was given), runs the script.
  void idle(IdleReason reason, double wake_at) override;
  void sleep(double seconds) override;
  void work(double seconds) override { sleep(seconds); }
  void setAudioSource(AudioSource* source) override;
  bool stopRequested() const override { return stop_reason_.has_value(); }
  // Nothing to flash: only kept, so that a run can tell it was asked and what for.
  void requestAttention(const Attention& what) override { attention_.push_back(what); }
  int attentionRequests() const { return static_cast<int>(attention_.size()); }
  const std::vector<Attention>& attention() const { return attention_; }
  // No title to show: the names are kept, in order, for a run to look at.
  void programStarted(std::string_view name) override { programs_started_.emplace_back(name); }
  const std::vector<std::string>& programsStarted() const { return programs_started_; }
  // A stand-in for the desktop's clipboard: what the program copied, and
  // what a run puts there as if another program had copied it.
  bool clipboardText(std::string& utf8) const override {
    utf8 = clipboard_;
    return true;
  }
  void setClipboardText(std::string_view utf8) override { clipboard_ = std::string(utf8); }

  // Why the run must stop: kScriptDone or kTimeLimit; nothing while it may go on.
  std::optional<StopReason> stopReason() const { return stop_reason_; }
  int64_t nowNs() const { return now_ns_; }

  // The last presented frame (all black before the first).
  const Frame& shownFrame() const { return shown_; }
  // Samples pulled from the audio source so far: floor(now() * kAudioRate).
  int64_t samplesPulled() const { return samples_pulled_; }
  // Every sample pulled, when the settings keep the sound.
  std::span<const int16_t> audio() const { return audio_; }

  // Files: throw std::runtime_error when they cannot be written.
  void writeShot(const std::filesystem::path& path) const;
  void writeDump(const std::filesystem::path& path) const;
  void writeWav(const std::filesystem::path& path) const;
  // Shots and dumps of the script that could not be written.
  const std::vector<std::string>& scriptWriteErrors() const;

 private:
  void advance(int64_t ns);
  void pullAudio();

  std::optional<ScriptPlayer> player_;
  int polls_after_script_ = 0;  // input polls since the script gave its last input
  int64_t limit_ns_ = 0;
  bool keep_audio_ = false;
  int64_t now_ns_ = 0;
  Frame shown_;
  std::vector<InputEvent> waiting_;  // delivered, not yet taken by pollInput
  std::string clipboard_;
  AudioSource* audio_source_ = nullptr;
  int64_t samples_pulled_ = 0;
  std::vector<int16_t> audio_;
  std::vector<int16_t> chunk_;
  std::optional<StopReason> stop_reason_;
  std::vector<Attention> attention_;
  std::vector<std::string> programs_started_;
  std::vector<std::string> no_errors_;
};

}  // namespace zelvoria
