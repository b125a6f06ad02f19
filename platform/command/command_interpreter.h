// The machine's command interpreter: command lines typed at the prompt and
// batch files on drive C:, with the internal commands of DOS and its batch
// language, and their output on the text console or redirected to a file.
// Nothing reaches a host shell: a command word the interpreter does not know
// goes to the installed ProgramStarter, then to a batch file of that name in
// the current folder or on the PATH, and otherwise the answer is
// "Bad command or file name".
//
// Internal commands: CD/CHDIR, CLS, COPY, DATE, DEL/ERASE, DIR, ECHO, EXIT,
// MD/MKDIR, PATH, PAUSE, PROMPT, RD/RMDIR, REM, REN/RENAME, SET, TIME, TYPE,
// VER, VOL, a drive change ("C:"), and for batch files CALL, FOR, GOTO, IF,
// SHIFT and ":" labels. "%" is expanded in batch lines; "<", ">", ">>" and
// "|" redirect every command but REM.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command/command_services.h"
#include "platform/command/environment.h"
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
  // 5 access denied or name taken, 8 batch files nested too deep, 15 invalid
  // drive, 19-31 disk errors, 87 a parameter the command does not take; 0
  // for a batch the user stopped).
  // kProgram: the status.
  int code = 0;
  bool ok() const {
    return outcome == CommandOutcome::kDone || outcome == CommandOutcome::kProgram;
  }
};

class CommandInterpreter {
 public:
  // Where the questions the interpreter asks get their answers.
  using KeySource = std::function<std::string()>;

  CommandInterpreter(Dos& dos, TextConsole& console, KeySource keys);
  CommandInterpreter(Dos& dos, TextConsole& console, CommandServices services);
  ~CommandInterpreter();

  // The starter for command words that are no command of the interpreter;
  // nullptr removes it. Not owned.
  void setProgramStarter(ProgramStarter* starter) { starter_ = starter; }

  // Runs one line as if typed at the prompt (nothing is echoed, nothing
  // expanded); a batch file it names runs to its end.
  CommandResult run(std::string_view line);
  // Runs the batch file `name` with `arguments` as %1 to %9. Gives the last
  // line's result, or kRefused with 2 or 3 when the file cannot be read
  // (after "Batch file missing"), or 8 when the user stopped it.
  CommandResult runBatch(std::string_view name, std::string_view arguments = {});

  bool echoOn() const { return echo_; }
  // The prompt as PROMPT sets it ("$P$G" when unset): "C:\>" or "C:\GAMES>".
  std::string prompt();
  Environment& environment() { return environment_; }
  int errorLevel() const { return error_level_; }
  // EXIT was given: the prompt that runs this interpreter ends. Taken once.
  bool takeExit();
  // Reads a line of keys with echo, as DOS's questions read one.
  std::string readLine();

 private:
  // Batch files calling each other this deep are taken to be a loop.
  static constexpr std::size_t kMaxBatchDepth = 32;
  static constexpr int kInsufficientMemory = 8;
  struct BatchFrame {
    std::string path;  // full DOS path, so a CD in the batch does not lose it
    uint64_t offset = 0;
    std::vector<std::string> parameters;  // %0 first
    std::size_t shift = 0;
  };
  // How one command reached its end; a batch-control command also moves
  // the batch it is in.
  CommandResult runFrames(std::size_t depth);
  CommandResult batchLine(std::string_view raw);
  // One command with its redirections; `in_for` keeps FOR from nesting.
  CommandResult command(std::string_view line, bool in_for = false);
  CommandResult redirected(std::string_view line, bool in_for);
  CommandResult dispatch(std::string_view line, bool in_for);
  CommandResult program(const std::string& typed, std::string_view rest);
  // "Terminate batch job (Y/N)?": true when the user said yes.
  bool terminateBatch();
  // A new batch on top, or in the place of the top one when `chain`.
  void startBatch(const std::string& path, std::string_view typed, std::string_view arguments,
                  bool chain);
  // The full DOS path of a batch file name, from the current folder.
  std::string batchPathOf(std::string_view name) const;

  // Output, to the screen or to a redirection.
  void out(std::string_view text);
  void outLine(std::string_view text);
  CommandResult refuse(int code, std::string_view message);
  std::string key();

  // The commands, by group.
  CommandResult rename(std::string_view arguments);
  CommandResult erase(std::string_view arguments);
  CommandResult makeDir(std::string_view arguments);
  CommandResult removeDir(std::string_view arguments);
  CommandResult type(std::string_view arguments);
  CommandResult copy(std::string_view arguments);
  // COPY CON NAME: lines typed until Ctrl+Z or F6, then Enter.
  CommandResult copyFromConsole(const std::string& target);
  CommandResult dir(std::string_view arguments);
  CommandResult echo(std::string_view rest);
  CommandResult changeDir(std::string_view arguments);
  CommandResult set(std::string_view rest);
  CommandResult path(std::string_view rest);
  CommandResult promptCommand(std::string_view rest);
  CommandResult version();
  CommandResult volume();
  CommandResult date(std::string_view arguments);
  CommandResult time(std::string_view arguments);
  // DATE's and TIME's question, asked until `take` accepts an answer or
  // the answer is empty.
  CommandResult askUntilValid(std::string given, std::string_view question,
                              std::string_view refusal,
                              const std::function<bool(std::string_view)>& take);
  CommandResult pause();
  CommandResult gotoLabel(std::string_view arguments);
  CommandResult ifCommand(std::string_view rest, bool in_for);
  CommandResult call(std::string_view rest);
  CommandResult shift();
  CommandResult forCommand(std::string_view rest, bool in_for);
  // The batch file a command word names, as a full DOS path, or "".
  std::string batchFileOf(std::string_view word);
  // The current folder as "C:\GAMES".
  std::string currentFolder() const;

  Dos& dos_;
  TextConsole& console_;
  CommandServices services_;
  ProgramStarter* starter_ = nullptr;
  Environment environment_;
  bool echo_ = true;
  bool exit_ = false;
  int error_level_ = 0;
  std::vector<BatchFrame> frames_;
  bool in_batch_line_ = false;         // the command being run is a line of the top batch
  std::size_t stop_depth_ = 0;         // where a stopped batch hands back: the prompt's level
  std::vector<std::string> captures_;  // output being redirected, innermost last
  std::optional<std::string> input_;   // keys from a redirected input
};

}  // namespace zelvoria
