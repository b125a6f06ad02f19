// Runs the headless runner as a user would, in a folder of its own that is
// removed again when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zelvoria::testing {

inline const std::filesystem::path kRunner =
    std::filesystem::path(ZELVORIA_BINARY_DIR) / "apps" / "zelvoria-run";

inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zelvoria-runner-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::remove(errorsFile());
  }

  // The exit status of the runner with `args`, started by the shell after
  // `shell_prefix` (such as "ulimit -f 0;"); -1 when a signal ended it.
  // What it wrote to its error stream is kept in `errors_`.
  int run(const std::string& args, const std::string& shell_prefix = "") {
    const std::string command = "cd '" + dir_.string() + "' && " + shell_prefix + " '" +
                                kRunner.string() + "' " + args + " >/dev/null 2>'" +
                                errorsFile().string() + "'";
    const int status = std::system(command.c_str());
    errors_ = slurp(errorsFile());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // Beside the folder, so that a drive in the folder never sees it.
  std::filesystem::path errorsFile() const { return dir_.string() + ".errors"; }

  std::filesystem::path dir_;
  std::string errors_;
};

}  // namespace zelvoria::testing
