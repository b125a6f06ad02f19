// sound_wav [FOLDER]: renders the suite's speaker effects, the calendar's FM
// effects and two of the game's music strings into WAV files (48 kHz, 16-bit
// mono) in FOLDER (default: the current folder).
//
// The FM effects replay the toolkit's port sequence: key-off (B0h = 0, then
// the modulator's release, 80h = FFh), 244 index writes that only take time,
// the effect's notes (registers 60h, C0h, A0h, B0h of channel 0), key-off,
// 244 index writes. Every port access is taken to last 1 microsecond, about
// one ISA bus cycle.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/sound.h"

namespace zelvoria {
namespace {

constexpr double kPortAccessS = 1e-6;
constexpr double kLeadS = 0.1;  // silence before the first sound

void putLe(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  putLe(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, kAudioRate, 4);
  putLe(out, kAudioRate * 2, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  out.write("data", 4);
  putLe(out, data_bytes, 4);
  for (int16_t s : samples) putLe(out, static_cast<uint16_t>(s), 2);
  return static_cast<bool>(out);
}

std::vector<int16_t> renderUntil(Sound& sound, double end_s) {
  std::vector<int16_t> samples(static_cast<std::size_t>(std::lround(end_s * kAudioRate)));
  sound.render(samples.data(), samples.size());
  return samples;
}

// The toolkit's FM port sequence, with the time it takes.
class FmPorts {
 public:
  FmPorts(Sound& sound, double start_s) : sound_(sound), now_s_(start_s) {}

  void write(int reg, int value) {
    out(Sound::kFmIndexPort, reg);
    for (int i = 0; i < 6; ++i) in(Sound::kFmIndexPort);
    out(Sound::kFmDataPort, value);
    for (int i = 0; i < 35; ++i) in(Sound::kFmDataPort);
  }
  void note(double freq_value, int block) {
    const int f = static_cast<int>(freq_value * 1.31);
    write(0x60, 0xF0);
    write(0xC0, 1);
    write(0xA0, f & 0xFF);
    write(0xB0, ((f & 0xFF00) / 256) | (block * 4) | 0x20);
  }
  void keyOff() {
    write(0xB0, 0);
    write(0x80, 0xFF);
  }
  void silence() {
    for (int i = 0; i < 244; ++i) out(Sound::kFmIndexPort, 0);
  }
  double now() const { return now_s_; }

 private:
  void out(uint16_t port, int value) {
    sound_.fmWrite(now_s_, port, static_cast<uint8_t>(value));
    now_s_ += kPortAccessS;
  }
  void in(uint16_t port) {
    sound_.fmRead(port);
    now_s_ += kPortAccessS;
  }

  Sound& sound_;
  double now_s_;
};

std::vector<int16_t> speakerEffect(const std::vector<std::pair<double, double>>& tones) {
  Sound sound;
  double now = kLeadS;
  for (const auto& [freq_hz, ticks] : tones) now += sound.tone(now, freq_hz, ticks);
  return renderUntil(sound, now + 0.3);
}

std::vector<int16_t> fmEffect(const std::vector<std::pair<double, int>>& notes) {
  Sound sound;
  FmPorts fm(sound, kLeadS);
  fm.keyOff();
  fm.silence();
  for (const auto& [freq_value, block] : notes) fm.note(freq_value, block);
  fm.keyOff();
  fm.silence();
  std::printf("FM effect: %.3f ms of port writes\n", (fm.now() - kLeadS) * 1e3);
  return renderUntil(sound, 2.0);
}

std::vector<int16_t> music(const std::vector<std::string>& strings) {
  Sound sound;
  double now = kLeadS;
  for (const std::string& s : strings) now += sound.play(now, s);
  double end = now;
  while (sound.busy(end)) end += 0.01;
  return renderUntil(sound, end + 0.3);
}

}  // namespace
}  // namespace zelvoria

int main(int argc, char** argv) {
  using namespace zelvoria;
  const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
  std::filesystem::create_directories(folder);
  const std::vector<std::pair<std::string, std::vector<int16_t>>> files = {
      {"speaker-effect-1.wav", speakerEffect({{777, 0.07}, {1238, 0.03}, {1438, 0.03}})},
      {"speaker-effect-2.wav", speakerEffect({{100, 0.795}, {110, 0.795}, {338, 0.213}})},
      {"speaker-effect-3.wav",
       speakerEffect({{777, 0.07}, {1038, 0.03}, {1238, 0.03}, {1438, 0.03}, {1838, 0.02}})},
      {"fm-effect-1.wav", fmEffect({{477.8, 5}, {1277.9, 12}, {777.8, 5}})},
      {"fm-effect-2.wav", fmEffect({{677.9, 12}, {1077.8, 12}})},
      {"music-start.wav", music({"MBT255L16O4CBACDEGO6CC"})},
      {"music-pieces.wav", music({"MBT255L16O4CBACDEGO6CC", "MB ML L8 O1 E-<A"})},
  };
  int status = 0;
  for (const auto& [name, samples] : files) {
    if (writeWav(folder / name, samples)) {
      std::printf("%s: %.3f s\n", (folder / name).c_str(),
                  static_cast<double>(samples.size()) / kAudioRate);
    } else {
      std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
      status = 1;
    }
  }
  return status;
}
