// A value from a DOS service together with its error number.
#pragma once

namespace zelvoria {

template <typename T>
struct DosResult {
  T value{};
  int error = 0;  // DOS error number; 0 when `value` is valid
  bool ok() const { return error == 0; }
};

}  // namespace zelvoria
