#include "platform/input/type_ahead_buffer.h"

namespace zelvoria {

TypeAheadBuffer::TypeAheadBuffer(LowMemory& memory) : memory_(memory) {
  clear();
}

bool TypeAheadBuffer::push(BiosCode code) {
  const uint16_t tail = pointer(kTailPointer);
  const uint16_t after = next(tail);
  if (after == pointer(kHeadPointer)) return false;
  memory_.setBiosWord(tail, code);
  memory_.setBiosWord(kTailPointer, after);
  return true;
}

bool TypeAheadBuffer::pop(BiosCode& code) {
  if (empty()) return false;
  const uint16_t head = pointer(kHeadPointer);
  code = memory_.biosWord(head);
  memory_.setBiosWord(kHeadPointer, next(head));
  return true;
}

bool TypeAheadBuffer::peek(BiosCode& code) const {
  if (empty()) return false;
  code = memory_.biosWord(pointer(kHeadPointer));
  return true;
}

bool TypeAheadBuffer::empty() const {
  return pointer(kHeadPointer) == pointer(kTailPointer);
}

void TypeAheadBuffer::clear() {
  memory_.setBiosWord(kHeadPointer, kStart);
  memory_.setBiosWord(kTailPointer, kStart);
}

uint16_t TypeAheadBuffer::pointer(uint16_t which) const {
  const uint16_t value = memory_.biosWord(which);
  if (value < kStart || value >= kEnd || (value - kStart) % 2 != 0) return kStart;
  return value;
}

uint16_t TypeAheadBuffer::next(uint16_t slot) {
  const uint16_t after = static_cast<uint16_t>(slot + 2);
  return after == kEnd ? kStart : after;
}

}  // namespace zelvoria
