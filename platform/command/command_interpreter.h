// The machine's command interpreter: runs one command line or a batch file
// on drive C:, with the DOS commands the suite needs, and shows their output
// through the text console. Nothing reaches a host shell: a command word the
// interpreter does not know goes to the installed ProgramStarter, and without
// one, or when the starter does not know it either, the answer is
// "Bad command or file name".
//
// Commands: REN/RENAME, DEL/ERASE, ECHO (ON, OFF, text, "ECHO." for an
// empty line), CD/CHDIR, a drive change ("C:"), CLS, REM, ":" labels (in
// batch files), a leading "@" that keeps a batch line from being echoed,
// and NAME or NAME.BAT of a batch file in the current folder, which chains
// to it as DOS does (the rest of the first file is not run).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/command/text_console.h"

namespace zelvoria {

class Dos;
class ProgramStarter;

enum class CommandOutcome {
  kDone,     // the command did its work (or had nothing to do)
  kRefused,  // a DOS command failed; its message is on the screen; `code` says why
  kUnknown,  // "Bad command or file name"
  kProgram,  // a program of the machine ran; `code` is its status
};

struct CommandResult {
  CommandOutcome outcome = CommandOutcome::kDone;
  // kRefused: the DOS error number (2 file not found, 3 path not found,
  // 5 access denied or name taken, 15 invalid drive, 19-31 disk errors,
  // 87 a parameter the command does not take). kProgram: the status.
  int code = 0;
  bool ok() const {
    return outcome == CommandOutcome::kDone || outcome == CommandOutcome::kProgram;
  }
};

class CommandInterpreter {
 public:
  // Where the one question the interpreter asks (DEL of every file in a
  // folder) gets its answer: one key as Machine::waitKey gives it.
  using KeySource = std::function<std::string()>;

  CommandInterpreter(Dos& dos, TextConsole& console, KeySource keys);

  // The starter for command words that are no command of the interpreter;
  // nullptr removes it. Not owned.
  void setProgramStarter(ProgramStarter* starter) { starter_ = starter; }

  // Runs one line as if typed at the prompt (nothing is echoed).
  CommandResult run(std::string_view line);
  // Runs the batch file `name` line by line: reopened for every line, so a
  // line may change the file; echoing starts on and ends as it was. Gives
  // the last line's result, or kRefused with 2 or 3 when the file cannot be
  // read (after "Batch file missing").
  CommandResult runBatch(std::string_view name);

  bool echoOn() const { return echo_; }
  // The prompt as DOS's default shows it: "C:\>" or "C:\GAMES>".
  std::string prompt() const;

 private:
  // A line of a batch file: "@" and echoing, then the command; a chain to
  // another batch file sets `chain_to`.
  CommandResult runLine(std::string_view line, bool in_batch, std::string& chain_to);
  CommandResult rename(std::string_view arguments);
  CommandResult erase(std::string_view arguments);
  CommandResult echo(std::string_view rest);
  CommandResult changeDir(std::string_view arguments);
  CommandResult refuse(int code, std::string_view message);
  // The batch file a command word names in the current folder, or "".
  std::string batchFileOf(std::string_view word);

  Dos& dos_;
  TextConsole& console_;
  KeySource keys_;
  ProgramStarter* starter_ = nullptr;
  bool echo_ = true;
};

}  // namespace zelvoria
