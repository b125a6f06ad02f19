#include "platform/dos/text_reader.h"

namespace zelvoria {
namespace {

constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kEndOfText = 0x1A;

}  // namespace

bool TextReader::peek(HostFile& file, uint8_t& byte, int& error) {
  error = 0;
  if (position_ < chunk_offset_ || position_ >= chunk_offset_ + chunk_.size()) {
    chunk_.resize(kChunkBytes);
    std::size_t got = 0;
    error = file.read(position_, chunk_, got);
    chunk_.resize(error == 0 ? got : 0);
    chunk_offset_ = position_;
    if (chunk_.empty()) return false;
  }
  byte = chunk_[static_cast<std::size_t>(position_ - chunk_offset_)];
  return byte != kEndOfText;
}

int TextReader::readLine(HostFile& file, std::string& line) {
  line.clear();
  uint8_t byte = 0;
  int error = 0;
  while (peek(file, byte, error)) {
    advance();
    if (byte == kLf) return 0;
    if (byte == kCr) {
      if (peek(file, byte, error) && byte == kLf) advance();
      return error;
    }
    line.push_back(static_cast<char>(byte));
  }
  return error;
}

bool TextReader::atEnd(HostFile& file) {
  uint8_t byte = 0;
  int error = 0;
  return !peek(file, byte, error);
}

}  // namespace zelvoria
