#include "platform/headless/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/cp437_text.h"
#include "platform/frame.h"
#include "platform/headless/key_names.h"

namespace zelvoria {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// `word` in quotes for a message, cut to kMaxQuoted characters.
std::string quoted(std::string_view word) {
  if (word.size() <= kMaxQuoted) return "'" + std::string(word) + "'";
  return "'" + std::string(word.substr(0, kMaxQuoted)) + "...'";
}

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The blank-separated words of `text`.
std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Drops the words from the first one that starts a comment on, keeping the
// first `literal` words whatever they hold.
void dropComment(std::vector<std::string_view>& words, std::size_t literal) {
  for (std::size_t i = literal; i < words.size(); ++i) {
    if (words[i].starts_with('#')) {
      words.resize(i);
      return;
    }
  }
}

class LineParser {
 public:
  LineParser(int line, std::vector<std::string_view> args) : line_(line), args_(std::move(args)) {}

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

  void expectCount(std::size_t least, std::size_t most, const char* usage) const {
    if (args_.size() < least || args_.size() > most) fail("usage: " + std::string(usage));
  }

  std::string_view arg(std::size_t i) const { return args_[i]; }
  std::size_t count() const { return args_.size(); }

  int16_t coordinate(std::size_t i, int limit, const char* axis) const {
    const std::string_view word = args_[i];
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
      fail(std::string(axis) + " is not a whole number: " + quoted(word));
    }
    if (value < 0 || value >= limit) {
      fail(std::string(axis) + " must be 0-" + std::to_string(limit - 1) + ", not " +
           std::to_string(value));
    }
    return static_cast<int16_t>(value);
  }

  // The optional button word at `i`; left when absent.
  uint8_t button(std::size_t i) const {
    if (i >= args_.size()) return 1;
    const std::string word = lowerCase(args_[i]);
    if (word == "left") return 1;
    if (word == "right") return 2;
    if (word == "middle") return 4;
    fail("unknown button " + quoted(args_[i]) + " (left, right or middle)");
  }

  double seconds(std::size_t i) const {
    const std::string_view word = args_[i];
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
        value < 0.0) {
      fail("seconds must be a number of at least 0: " + quoted(word));
    }
    return value;
  }

 private:
  int line_;
  std::vector<std::string_view> args_;
};

ScriptCommand parseType(int line, std::string_view text) {
  if (text.empty()) throw ScriptError(line, "usage: type TEXT");
  ScriptCommand command;
  command.kind = ScriptCommand::Kind::kType;
  command.line = line;
  for (char32_t code_point : decodeUtf8(text)) {
    const auto character = cp437ForCodePoint(code_point);
    if (!character) throw ScriptError(line, "type: a character that cannot be typed");
    InputEvent event;
    event.type = InputEvent::Type::kText;
    event.text = *character;
    command.keys.push_back(event);
  }
  return command;
}

ScriptCommand parseLine(int line, std::string_view verb, std::string_view rest) {
  const std::string lower_verb = lowerCase(verb);
  if (lower_verb == "type") {
    // One blank separates the verb from the text; the rest is typed as is.
    return parseType(line, rest.empty() ? rest : rest.substr(1));
  }
  std::vector<std::string_view> words = splitWords(rest);
  dropComment(words, lower_verb == "key" ? 1 : 0);
  const LineParser p(line, words);
  ScriptCommand command;
  command.line = line;
  if (lower_verb == "key") {
    p.expectCount(1, 1, "key NAME");
    command.keys = keyPressForName(p.arg(0));
    if (command.keys.empty()) p.fail("unknown key " + quoted(p.arg(0)));
    command.kind = ScriptCommand::Kind::kKey;
  } else if (lower_verb == "move") {
    p.expectCount(2, 2, "move X Y");
    command.kind = ScriptCommand::Kind::kMove;
    command.x = p.coordinate(0, kScreenWidth, "X");
    command.y = p.coordinate(1, kScreenHeight, "Y");
  } else if (lower_verb == "press" || lower_verb == "release") {
    p.expectCount(
        0, 1, lower_verb == "press" ? "press [left|right|middle]" : "release [left|right|middle]");
    command.kind =
        lower_verb == "press" ? ScriptCommand::Kind::kPress : ScriptCommand::Kind::kRelease;
    command.button = p.button(0);
  } else if (lower_verb == "click") {
    p.expectCount(2, 3, "click X Y [left|right|middle]");
    command.kind = ScriptCommand::Kind::kClick;
    command.x = p.coordinate(0, kScreenWidth, "X");
    command.y = p.coordinate(1, kScreenHeight, "Y");
    command.button = p.button(2);
  } else if (lower_verb == "wait") {
    p.expectCount(1, 1, "wait SECONDS");
    command.kind = ScriptCommand::Kind::kWait;
    command.seconds = p.seconds(0);
  } else if (lower_verb == "shot") {
    p.expectCount(1, 1, "shot FILE.png");
    if (!lowerCase(p.arg(0)).ends_with(".png")) p.fail("shot: the file name must end in .png");
    command.kind = ScriptCommand::Kind::kShot;
    command.file = std::string(p.arg(0));
  } else if (lower_verb == "dump") {
    p.expectCount(1, 1, "dump FILE");
    command.kind = ScriptCommand::Kind::kDump;
    command.file = std::string(p.arg(0));
  } else {
    p.fail("unknown command " + quoted(verb));
  }
  return command;
}

}  // namespace

std::vector<ScriptCommand> parseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int line = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    ++line;
    if (content.ends_with('\r')) content.remove_suffix(1);
    if (content.size() > kMaxScriptLine) {
      throw ScriptError(line, "longer than " + std::to_string(kMaxScriptLine) + " characters");
    }
    std::size_t first = 0;
    while (first < content.size() && isBlank(content[first])) ++first;
    content.remove_prefix(first);
    if (content.empty() || content.starts_with('#')) continue;
    std::size_t verb_end = 0;
    while (verb_end < content.size() && !isBlank(content[verb_end])) ++verb_end;
    commands.push_back(parseLine(line, content.substr(0, verb_end), content.substr(verb_end)));
  }
  return commands;
}

std::vector<ScriptCommand> readScriptFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw ScriptError(0, "cannot read " + name + ": " + std::strerror(errno));
  std::string text;
  std::string failure;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) failure = name + " is a folder";
  char chunk[65536];
  while (failure.empty()) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failure = "cannot read " + name + ": " + std::strerror(errno);
    } else if (got == 0) {
      break;
    } else if (text.size() + static_cast<std::size_t>(got) > kMaxScriptBytes) {
      failure = name + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    } else {
      text.append(chunk, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  if (!failure.empty()) throw ScriptError(0, failure);
  return parseScript(text);
}

}  // namespace zelvoria
