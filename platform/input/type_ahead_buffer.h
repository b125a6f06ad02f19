// The BIOS type-ahead buffer in the BIOS data area: a ring of 16 words at
// 0040:001E with head and tail pointers at 0040:001A and 0040:001C. One slot
// always stays free, so it holds 15 keys.
#pragma once

#include <cstdint>

#include "platform/input/bios_key_table.h"
#include "platform/low_memory.h"

namespace zelvoria {

class TypeAheadBuffer {
 public:
  static constexpr uint16_t kHeadPointer = 0x1A;  // offset of the oldest key
  static constexpr uint16_t kTailPointer = 0x1C;  // offset where the next key goes
  static constexpr uint16_t kStart = 0x1E;
  static constexpr uint16_t kEnd = 0x3E;  // one past the last slot
  static constexpr int kCapacity = (kEnd - kStart) / 2 - 1;

  // Starts empty.
  explicit TypeAheadBuffer(LowMemory& memory);

  // False (and the key is lost) when the buffer is full.
  bool push(BiosCode code);
  // False when the buffer is empty.
  bool pop(BiosCode& code);
  // The oldest key, left in the buffer; false when the buffer is empty.
  bool peek(BiosCode& code) const;
  bool empty() const;
  void clear();

 private:
  // A pointer that a program left outside the ring counts as the start.
  uint16_t pointer(uint16_t which) const;
  static uint16_t next(uint16_t slot);

  LowMemory& memory_;
};

}  // namespace zelvoria
