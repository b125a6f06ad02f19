#include "platform/sound/opl2.h"

extern "C" {
#include <adplug/nukedopl.h>
}

namespace zelvoria {

struct Opl2::Core {
  opl3_chip chip{};
};

Opl2::Opl2(int sample_rate_hz) : core_(std::make_unique<Core>()), sample_rate_hz_(sample_rate_hz) {
  // The core's own resampler is not used (nextSample resamples exactly), so
  // the rate given here does not matter.
  OPL3_Reset(&core_->chip, kChipRateHz);
}

Opl2::~Opl2() = default;

void Opl2::write(uint8_t reg, uint8_t value) {
  if (reg == 0x01) {
    const bool enabled = (value & kWaveformSelectEnable) != 0;
    if (enabled != waveform_select_) {
      waveform_select_ = enabled;
      for (int i = 0; i < kWaveformRegisters; ++i) writeWaveformToCore(i);
    }
    OPL3_WriteReg(&core_->chip, reg, value);
    return;
  }
  if (reg >= kFirstWaveformRegister && reg < kFirstWaveformRegister + kWaveformRegisters) {
    waveform_[reg - kFirstWaveformRegister] = value;
    writeWaveformToCore(reg - kFirstWaveformRegister);
    return;
  }
  OPL3_WriteReg(&core_->chip, reg, value);
}

void Opl2::writeWaveformToCore(int index) {
  const uint8_t value = waveform_select_ ? waveform_[index] : 0;
  OPL3_WriteReg(&core_->chip, static_cast<uint16_t>(kFirstWaveformRegister + index), value);
}

int16_t Opl2::nextSample() {
  while (position_ >= sample_rate_hz_) {
    int16_t stereo[2] = {0, 0};
    OPL3_Generate(&core_->chip, stereo);
    previous_ = current_;
    current_ = stereo[0];  // both sides carry the same sound while OPL3 mode is off
    position_ -= sample_rate_hz_;
  }
  const int32_t sample = static_cast<int32_t>(
      previous_ + (static_cast<int64_t>(current_ - previous_) * position_) / sample_rate_hz_);
  position_ += kChipRateHz;
  return static_cast<int16_t>(sample);
}

}  // namespace zelvoria
