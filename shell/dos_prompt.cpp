#include "shell/dos_prompt.h"

#include "platform/command/command_interpreter.h"
#include "platform/command/prompt_text.h"
#include "platform/command/text_console.h"
#include "platform/machine.h"
#include "platform/video/display.h"
#include "shell/line_editor.h"
#include "shell/video_mode.h"

namespace zelvoria {

int RunDosPrompt(Machine& machine) {
  if (machine.display().mode() != Display::kTextMode) SetVideoMode(machine, kTextVideoMode);
  TextConsole& console = machine.console();
  CommandInterpreter& commands = machine.commands();
  console.writeLine("");
  console.writeLine(kDosVersionText);
  console.writeLine("Type EXIT to go back to the menu.");
  commands.takeExit();  // an EXIT from before (a batch's) is not this prompt's
  LineEditor editor(machine);
  for (;;) {
    // A program the line started may have left graphics or an empty screen.
    if (machine.display().mode() != Display::kTextMode) SetVideoMode(machine, kTextVideoMode);
    if (console.column() != 0) console.writeLine("");
    if (console.column() != 0 || console.row() != 0) console.writeLine("");
    console.write(commands.prompt());
    const std::string line = editor.read();
    commands.run(line);
    if (commands.takeExit()) return 0;
  }
}

}  // namespace zelvoria
