// Writes 200 records of 65 bytes one at a time into a file of 30 such
// records (the size of the calendar's alarm file) on drive C: in FOLDER
// (default: the temporary folder), as the programs write them, and prints
// the mean, median and worst time of one write.
//
//   record-bench [FOLDER]
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos/dos.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  std::string pattern = (base / "record-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("record-bench: mkdtemp");
    return 1;
  }
  const fs::path drive(pattern);
  int status = 0;
  {
    zelvoria::Dos dos(drive, "C:\\");
    constexpr int kLength = 65;
    constexpr int kRecords = 30;
    constexpr int kWrites = 200;
    const zelvoria::DosResult<int> file = dos.open("ALRMREMD.KVT", kLength);
    if (!file.ok() || dos.writeRecord(file.value, kRecords, "") != 0) {
      std::fprintf(stderr, "record-bench: cannot make the file in %s\n", drive.c_str());
      status = 1;
    } else {
      std::vector<double> ms;
      for (int i = 0; i < kWrites && status == 0; ++i) {
        const std::string record = "12:00" + std::to_string(i);
        const auto start = std::chrono::steady_clock::now();
        if (dos.writeRecord(file.value, 1 + i % kRecords, record) != 0) status = 1;
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
      }
      std::sort(ms.begin(), ms.end());
      double sum = 0;
      for (double v : ms) sum += v;
      std::printf("record write on %s: mean %.3f ms  median %.3f ms  worst %.3f ms  (n=%zu)\n",
                  base.c_str(), sum / static_cast<double>(ms.size()), ms[ms.size() / 2], ms.back(),
                  ms.size());
    }
    dos.closeAll();
  }
  std::error_code ignored;
  fs::remove_all(drive, ignored);
  return status;
}
