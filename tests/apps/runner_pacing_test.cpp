// The runner gives a script's input as a person types it: the next key only
// once the program took the last one, so a key that quits ends the run as
// the program's own end, and "the script ran out" means the program waits.
#include <gtest/gtest.h>

#include <string>

#include "tests/apps/runner_test_support.h"

namespace zelvoria {
namespace {

using testing::RunnerTest;

TEST_F(RunnerTest, AScriptWhoseLastKeyQuitsEndsWithTheProgram) {
  for (const char* name : {"AUTOEXEC.BAT", "AUTOEXEC.BA1"}) write(name, "REM\r\n");
  struct Case {
    const char* program;
    const char* script;
    int status;
  };
  const Case cases[] = {
      {"dorvane", "wait 2\nkey Esc\n", 0},
      {"kivetra", "wait 1\ntype a\nwait 2\nkey Esc\n", 0},
      {"dorvane", "wait 2\nkey Right\n", 3},  // still waiting for more
  };
  for (const Case& c : cases) {
    write("script.txt", c.script);
    EXPECT_EQ(run(std::string(c.program) + " --script script.txt --limit 60"), c.status)
        << c.program << ": " << c.script << errors_;
  }
}

}  // namespace
}  // namespace zelvoria
