#include "platform/input/mouse_state.h"

#include "platform/frame.h"

namespace zelvoria {
namespace {

class WordWriter {
 public:
  explicit WordWriter(std::span<uint8_t, kMouseStateBytes> out) : out_(out) {}
  void put(uint16_t word) {
    out_[at_++] = static_cast<uint8_t>(word & 0xFF);
    out_[at_++] = static_cast<uint8_t>(word >> 8);
  }
  void put(int16_t value) { put(static_cast<uint16_t>(value)); }

 private:
  std::span<uint8_t, kMouseStateBytes> out_;
  std::size_t at_ = 0;
};

class WordReader {
 public:
  explicit WordReader(std::span<const uint8_t, kMouseStateBytes> in) : in_(in) {}
  uint16_t word() {
    const uint16_t low = in_[at_++];
    const uint16_t high = in_[at_++];
    return static_cast<uint16_t>(low | high << 8);
  }
  int16_t signedWord() { return static_cast<int16_t>(word()); }

 private:
  std::span<const uint8_t, kMouseStateBytes> in_;
  std::size_t at_ = 0;
};

}  // namespace

MouseState resetMouseState() {
  MouseState state;
  state.min_x = 0;
  state.max_x = kScreenWidth - 1;
  state.min_y = 0;
  state.max_y = kScreenHeight - 1;
  state.x = kScreenWidth / 2;
  state.y = kScreenHeight / 2;
  state.show_level = -1;
  state.shape = defaultArrowPointer();
  state.mickeys_x = 8;
  state.mickeys_y = 16;
  return state;
}

void saveMouseState(const MouseState& state, std::span<uint8_t, kMouseStateBytes> out) {
  WordWriter writer(out);
  for (int16_t value :
       {state.x, state.y, state.min_x, state.max_x, state.min_y, state.max_y, state.show_level,
        state.shape.hot_x, state.shape.hot_y, state.mickeys_x, state.mickeys_y}) {
    writer.put(value);
  }
  for (uint16_t word : state.shape.screen_mask) writer.put(word);
  for (uint16_t word : state.shape.pointer_mask) writer.put(word);
}

MouseState loadMouseState(std::span<const uint8_t, kMouseStateBytes> in) {
  WordReader reader(in);
  MouseState state;
  for (int16_t* value : {&state.x, &state.y, &state.min_x, &state.max_x, &state.min_y, &state.max_y,
                         &state.show_level, &state.shape.hot_x, &state.shape.hot_y,
                         &state.mickeys_x, &state.mickeys_y}) {
    *value = reader.signedWord();
  }
  for (uint16_t& word : state.shape.screen_mask) word = reader.word();
  for (uint16_t& word : state.shape.pointer_mask) word = reader.word();
  return state;
}

}  // namespace zelvoria
