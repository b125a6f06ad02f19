// The FM chip of the sound card, a Yamaha YM3812 (OPL2).
//
// The sound comes from the Nuked OPL3 core of libadplug. Of the cores that
// package offers it is the closest to the chip: it models the YMF262 gate by
// gate from the decapped die and uses the ROM tables read out of a real OPL2.
// The YMF262 runs the YM3812's register set unchanged while its OPL3 mode is
// off, and only the first register bank is reachable here, so that mode can
// never be switched on. The package's YM3812-specific cores are rougher: the
// old MAME core approximates the envelope and keeps mutable globals while it
// renders, and Ken Silverman's core drives a single global chip.
//
// What the OPL3 does differently from an OPL2 is put right here: waveform
// select (E0h-F5h) only works while bit 5 of register 01h is set. The core
// runs at the chip's own rate (3.579545 MHz / 72) and is resampled exactly to
// the output rate.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace zelvoria {

class Opl2 {
 public:
  static constexpr int kChipRateHz = 49716;

  explicit Opl2(int sample_rate_hz);
  ~Opl2();
  Opl2(const Opl2&) = delete;
  Opl2& operator=(const Opl2&) = delete;

  // One register write, in effect from the next sample on.
  void write(uint8_t reg, uint8_t value);

  // The next output sample.
  int16_t nextSample();

 private:
  static constexpr uint8_t kWaveformSelectEnable = 0x20;  // register 01h
  static constexpr uint8_t kFirstWaveformRegister = 0xE0;
  static constexpr int kWaveformRegisters = 0x16;  // E0h-F5h

  void writeWaveformToCore(int index);

  struct Core;
  std::unique_ptr<Core> core_;
  int sample_rate_hz_ = 0;
  std::array<uint8_t, kWaveformRegisters> waveform_{};  // as the program wrote them
  bool waveform_select_ = false;
  // Resampling: the output sample lies between the chip samples `previous_`
  // and `current_`, `position_` / sample_rate_hz_ of the way.
  int64_t position_ = 0;
  int32_t previous_ = 0;
  int32_t current_ = 0;
};

}  // namespace zelvoria
