// The build draws the pictures again when one of their sources changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/picture_test_support.h"

#ifndef ZELVORIA_CMAKE_COMMAND
#define ZELVORIA_CMAKE_COMMAND "cmake"
#endif

namespace zelvoria::picture_test {
namespace {

TEST(SlotsPicturesBuild, AChangedSourceMakesTheBuildDrawThePictureAgain) {
  namespace fs = std::filesystem;
  const fs::path source = ArtSourceDir() / "plum.grid";
  const fs::path picture = PicturesDir() / "plum.pcc";
  const auto drawn_before = fs::last_write_time(picture);
  // Touching the source is what an edit does to it. (Make and ninja both
  // compare it with when the picture was last drawn.)
  const auto touched = fs::file_time_type::clock::now();
  fs::last_write_time(source, touched);

  const auto run = RunShell(Quoted(ZELVORIA_CMAKE_COMMAND) + " --build " +
                            Quoted(ZELVORIA_BINARY_DIR) + " --target slots_pictures");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto drawn_after = fs::last_write_time(picture);
  EXPECT_GT(drawn_after, drawn_before) << "the build left plum.pcc as it was\n" << run.output;
  EXPECT_GE(drawn_after, touched);
}

}  // namespace
}  // namespace zelvoria::picture_test
