#include "tools/pcxart/scene.h"

#include <map>
#include <optional>
#include <string_view>

#include "tools/pcxart/canvas.h"
#include "tools/pcxart/pixel_grid.h"
#include "tools/pcxart/source_numbers.h"

namespace zelvoria::pcxart {
namespace {

// What each word after a command's name is; X and Y words move with the
// origin and with repeat.
enum class Arg { kX, kY, kNumber, kColour, kOptionalNumber, kOptionalColour, kColourList, kFile };

struct CommandForm {
  std::vector<Arg> args;
};

const std::map<std::string_view, CommandForm>& CommandForms() {
  using enum Arg;
  static const std::map<std::string_view, CommandForm> kForms = {
      {"fill", {{kX, kY, kX, kY, kColour}}},
      {"frame", {{kX, kY, kX, kY, kColour, kOptionalNumber}}},
      {"bevel", {{kX, kY, kX, kY, kColour, kColour, kOptionalNumber}}},
      {"round", {{kX, kY, kX, kY, kNumber, kColour}}},
      {"roundframe", {{kX, kY, kX, kY, kNumber, kColour}}},
      {"oval", {{kX, kY, kX, kY, kColour}}},
      {"ovalframe", {{kX, kY, kX, kY, kColour}}},
      {"hbands", {{kX, kY, kX, kY, kColourList}}},
      {"vbands", {{kX, kY, kX, kY, kColourList}}},
      {"line", {{kX, kY, kX, kY, kColour}}},
      {"stamp", {{kX, kY, kFile, kOptionalColour}}},
  };
  return kForms;
}

struct Command {
  std::string name;
  int line_number = 0;
  std::vector<int> numbers;  // X, Y and plain numbers in order of appearance
  std::vector<std::uint8_t> colours;
  std::optional<int> optional_number;
  std::optional<std::uint8_t> optional_colour;
  std::filesystem::path file;
};

struct Offset {
  int dx = 0;
  int dy = 0;
};

class SceneReader {
 public:
  explicit SceneReader(const SourceText& source) : source_(source) {}

  IndexedPicture Render();

 private:
  Command Parse(const SourceLine& line, const std::vector<std::string>& words,
                const Offset& shift) const;
  void Draw(Canvas& canvas, const Command& command);
  void CheckRect(const Command& command, const Rect& r) const;

  const SourceText& source_;
  Offset origin_;
  std::map<std::filesystem::path, IndexedPicture> stamps_;
};

Command SceneReader::Parse(const SourceLine& line, const std::vector<std::string>& words,
                           const Offset& shift) const {
  const auto form = CommandForms().find(words[0]);
  if (form == CommandForms().end()) {
    source_.Fail(line.number, "unknown command '" + words[0] + "'");
  }
  Command command{words[0], line.number, {}, {}, std::nullopt, std::nullopt, {}};
  std::size_t w = 1;
  for (const Arg arg : form->second.args) {
    if (arg == Arg::kOptionalNumber) {
      if (w < words.size()) command.optional_number = ParseNumber(source_, line.number, words[w++]);
      continue;
    }
    if (arg == Arg::kOptionalColour) {
      if (w < words.size()) command.optional_colour = ParseColour(source_, line.number, words[w++]);
      continue;
    }
    if (arg == Arg::kColourList) {
      if (w >= words.size()) source_.Fail(line.number, "'" + words[0] + "' needs colours");
      for (; w < words.size(); ++w) {
        command.colours.push_back(ParseColour(source_, line.number, words[w]));
      }
      continue;
    }
    if (w >= words.size()) source_.Fail(line.number, "too few words for '" + words[0] + "'");
    const std::string& word = words[w++];
    switch (arg) {
      case Arg::kX:
        command.numbers.push_back(ParseNumber(source_, line.number, word) - origin_.dx + shift.dx);
        break;
      case Arg::kY:
        command.numbers.push_back(ParseNumber(source_, line.number, word) - origin_.dy + shift.dy);
        break;
      case Arg::kNumber:
        command.numbers.push_back(ParseNumber(source_, line.number, word));
        break;
      case Arg::kColour:
        command.colours.push_back(ParseColour(source_, line.number, word));
        break;
      case Arg::kFile:
        command.file = source_.path.parent_path() / word;
        break;
      default:
        break;
    }
  }
  if (w != words.size()) source_.Fail(line.number, "too many words for '" + words[0] + "'");
  return command;
}

void SceneReader::CheckRect(const Command& command, const Rect& r) const {
  if (r.x1 > r.x2 || r.y1 > r.y2) {
    source_.Fail(command.line_number, "rectangle corners out of order");
  }
}

void SceneReader::Draw(Canvas& canvas, const Command& command) {
  const auto& n = command.numbers;
  const auto& c = command.colours;
  const std::string& name = command.name;
  if (name == "stamp") {
    auto found = stamps_.find(command.file);
    if (found == stamps_.end()) {
      found = stamps_.emplace(command.file, ReadPixelGrid(command.file)).first;
    }
    canvas.Stamp(n[0], n[1], found->second, command.optional_colour.value_or(kTransparent));
    return;
  }
  if (name == "line") {
    canvas.Line(n[0], n[1], n[2], n[3], c[0]);
    return;
  }
  const Rect r{n[0], n[1], n[2], n[3]};
  CheckRect(command, r);
  const int width = command.optional_number.value_or(1);
  if ((name == "frame" || name == "bevel") && width < 1) {
    source_.Fail(command.line_number, "frame width must be 1 or more");
  }
  if (name == "fill") {
    canvas.Fill(r, c[0]);
  } else if (name == "frame") {
    canvas.Frame(r, c[0], width);
  } else if (name == "bevel") {
    canvas.Bevel(r, c[0], c[1], width);
  } else if (name == "round" || name == "roundframe") {
    const int radius = n[4];
    if (radius < 0 || 2 * radius > r.x2 - r.x1 + 1 || 2 * radius > r.y2 - r.y1 + 1) {
      source_.Fail(command.line_number, "corner radius does not fit the rectangle");
    }
    canvas.RoundRect(r, radius, c[0], name == "roundframe");
  } else if (name == "oval" || name == "ovalframe") {
    canvas.Oval(r, c[0], name == "ovalframe");
  } else if (name == "hbands" || name == "vbands") {
    canvas.Bands(r, c, name == "hbands");
  }
}

IndexedPicture SceneReader::Render() {
  IndexedPicture picture;
  std::optional<Canvas> canvas;
  int repeat_count = 0;
  Offset repeat_step;
  for (const SourceLine& line : source_.lines) {
    if (IsBlankOrComment(line.text)) continue;
    const auto words = SplitWords(line.text);
    if (!canvas) {
      if (words[0] != "size" || words.size() != 3) {
        source_.Fail(line.number, "a scene starts with 'size W H'");
      }
      const int width = ParseNumber(source_, line.number, words[1]);
      const int height = ParseNumber(source_, line.number, words[2]);
      if (width < 1 || height < 1 || width > 4096 || height > 4096) {
        source_.Fail(line.number, "size must be 1 to 4096");
      }
      picture = IndexedPicture(width, height, 0);
      canvas.emplace(picture);
      continue;
    }
    if (words[0] == "origin" && words.size() == 3) {
      origin_ = {ParseNumber(source_, line.number, words[1]),
                 ParseNumber(source_, line.number, words[2])};
      continue;
    }
    if (words[0] == "repeat" && words.size() == 4) {
      if (repeat_count != 0) source_.Fail(line.number, "'repeat' must be followed by a command");
      repeat_count = ParseNumber(source_, line.number, words[1]);
      repeat_step = {ParseNumber(source_, line.number, words[2]),
                     ParseNumber(source_, line.number, words[3])};
      if (repeat_count < 1) source_.Fail(line.number, "repeat count must be 1 or more");
      continue;
    }
    const int times = repeat_count == 0 ? 1 : repeat_count;
    repeat_count = 0;
    for (int k = 0; k < times; ++k) {
      Draw(*canvas, Parse(line, words, {k * repeat_step.dx, k * repeat_step.dy}));
      if (canvas->TakeStrayFlag()) source_.Fail(line.number, "draws outside the picture");
    }
  }
  if (!canvas) source_.Fail(1, "empty scene: a scene starts with 'size W H'");
  if (repeat_count != 0) source_.Fail(source_.lines.back().number, "'repeat' at the end");
  return picture;
}

}  // namespace

IndexedPicture RenderScene(const SourceText& source) {
  return SceneReader(source).Render();
}

IndexedPicture RenderScene(const std::filesystem::path& path) {
  return RenderScene(ReadSourceText(path));
}

}  // namespace zelvoria::pcxart
