// The machine's DOS prompt: "C:\>" with the current folder, a line read
// with the line editor, run through the command interpreter, until EXIT.
#pragma once

namespace zelvoria {

class Machine;

// Runs the prompt in text mode until EXIT; gives 0.
int RunDosPrompt(Machine& machine);

}  // namespace zelvoria
