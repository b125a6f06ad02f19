// ECHO, CD, SET, PATH, PROMPT, VER, VOL, DATE and TIME.
#include "platform/command/clock_text.h"
#include "platform/command/command_interpreter.h"
#include "platform/command/command_text.h"
#include "platform/command/prompt_text.h"
#include "platform/dos/dos.h"

namespace zelvoria {

using namespace command_text;

CommandResult CommandInterpreter::echo(std::string_view rest) {
  // "ECHO." and "ECHO/" give an empty line; otherwise one separator goes.
  if (!rest.empty() && (rest.front() == '.' || rest.front() == '/')) {
    outLine(rest.substr(1));
    return {};
  }
  if (!rest.empty()) rest.remove_prefix(1);
  const std::string word = upper(trim(rest));
  if (word.empty()) {
    outLine(echo_ ? "ECHO is on" : "ECHO is off");
  } else if (word == "ON") {
    echo_ = true;
  } else if (word == "OFF") {
    echo_ = false;
  } else {
    outLine(rest);
  }
  return {};
}

CommandResult CommandInterpreter::changeDir(std::string_view arguments) {
  const std::vector<std::string> params = parameters(arguments);
  if (params.size() > 1) {
    return refuse(dos_error::kInvalidParameter, "Too many parameters - " + params[1]);
  }
  if (params.empty() || isDriveWord(params[0])) {
    if (!params.empty() &&
        std::toupper(static_cast<unsigned char>(params[0][0])) != dos_.currentDrive()) {
      return refuse(dos_error::kInvalidDrive, "Invalid drive specification");
    }
    outLine(currentFolder());
    return {};
  }
  const int error = dos_.changeDir(params[0]);
  if (error == dos_error::kNone) return {};
  if (error == dos_error::kInvalidDrive || isDiskError(error))
    return refuse(error, messageFor(error, params[0]));
  return refuse(error, "Invalid directory");
}

CommandResult CommandInterpreter::set(std::string_view rest) {
  rest = trimLeft(rest);
  if (!rest.empty() && isSeparator(rest.front()) && rest.front() != '=') rest.remove_prefix(1);
  if (trim(rest).empty()) {
    for (const std::string& line : environment_.lines()) outLine(line);
    return {};
  }
  const std::size_t equals = rest.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return refuse(dos_error::kInvalidParameter, "Syntax error");
  }
  environment_.set(rest.substr(0, equals), rest.substr(equals + 1));
  return {};
}

CommandResult CommandInterpreter::path(std::string_view rest) {
  rest = trim(rest);
  if (!rest.empty() && (rest.front() == '=' || isBlank(rest.front()))) rest = trim(rest.substr(1));
  if (rest.empty()) {
    const std::optional<std::string> value = environment_.get("PATH");
    outLine(value ? "PATH=" + *value : std::string("No Path"));
    return {};
  }
  // "PATH ;" clears it; DOS keeps a PATH in upper case.
  environment_.set("PATH", rest == ";" ? std::string_view{} : std::string_view(upper(rest)));
  return {};
}

CommandResult CommandInterpreter::promptCommand(std::string_view rest) {
  rest = trimLeft(rest);
  if (!rest.empty() && rest.front() == '=') rest.remove_prefix(1);
  environment_.set("PROMPT", trimRight(rest));
  return {};
}

CommandResult CommandInterpreter::version() {
  outLine("");
  outLine(kDosVersionText);
  return {};
}

CommandResult CommandInterpreter::volume() {
  outLine("");
  outLine(" Volume in drive C has no label");
  return {};
}

CommandResult CommandInterpreter::askUntilValid(std::string given, std::string_view question,
                                                std::string_view refusal,
                                                const std::function<bool(std::string_view)>& take) {
  for (;;) {
    if (given.empty()) {
      out(question);
      given = std::string(trim(readLine()));
      if (given.empty()) return {};
    }
    if (take(given)) return {};
    outLine(refusal);
    given.clear();
    // A redirected input that ran out has no better answer to give.
    if (input_ && input_->empty()) return {CommandOutcome::kRefused, dos_error::kInvalidParameter};
  }
}

CommandResult CommandInterpreter::date(std::string_view arguments) {
  const std::string given(trim(arguments));
  if (given.empty()) {
    outLine("Current date is " + DateWithWeekday(services_.date ? services_.date() : "01-01-1980"));
  }
  return askUntilValid(
      given, "Enter new date (mm-dd-yy): ", "Invalid date", [this](std::string_view text) {
        const std::optional<DateParts> d = ParseDate(text);
        return d && services_.set_date && services_.set_date(d->month, d->day, d->year);
      });
}

CommandResult CommandInterpreter::time(std::string_view arguments) {
  const std::string given(trim(arguments));
  if (given.empty()) {
    outLine("Current time is " + TwelveHourTime(services_.time ? services_.time() : "00:00:00"));
  }
  return askUntilValid(given, "Enter new time: ", "Invalid time", [this](std::string_view text) {
    const std::optional<TimeParts> t = ParseTime(text);
    return t && services_.set_time && services_.set_time(t->hour, t->minute, t->second);
  });
}

}  // namespace zelvoria
