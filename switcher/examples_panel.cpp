#include "switcher/examples_panel.h"

#include <array>
#include <string_view>

#include "toolkit/fonts_and_speed.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

struct KindTexts {
  int x;  // of the example names
  std::array<std::string_view, 5> examples;
  std::string_view kept_name;
  std::string_view title;
  int title_x;
  std::string_view active_and;
  std::string_view active_to;
};

constexpr KindTexts kAutoexecTexts{
    48,
    {"AUTOEXEC.BA1", "AUTOEXEC.BA2", "AUTOEXEC.001", "AUTOEXEC.002", "AUTOEXEC.003"},
    "AUTOEXEC.BAC",
    "Select NEW Autoexec.Bat File",
    199,
    "Autoexec.Bat and",
    "Autoexec.Bat to"};
constexpr KindTexts kConfigTexts{
    53,
    {"CONFIG.SY1", "CONFIG.SY2", "CONFIG.001", "CONFIG.002", "CONFIG.003"},
    "CONFIG.BAC",
    "Select NEW Config.Sys File",
    207,
    "Config.Sys and",
    "Config.Sys file to"};

}  // namespace

void DrawExamples(KivetraRun& run) {
  const KindTexts& t = run.kind == SwitchKind::kAutoexec ? kAutoexecTexts : kConfigTexts;
  PlanarDrawing& draw = run.draw;
  FramedWell(draw, 14, 30, 180, 200, 7, 7, 0, 0, WellOutline::kBlack);
  Font16(run.machine);
  draw.TextAt("File Name Examples", 25, 45, 1, 7);
  Font8(run.machine);
  draw.TextAt(t.examples[0], t.x, 75, 9, 7);
  draw.TextAt(t.examples[1], t.x, 90, 9, 7);
  draw.TextAt("Or..", 83, 105, 1, 7);
  for (int i = 0; i < 3; ++i) draw.TextAt(t.examples[2 + i], t.x, 120 + 15 * i, 9, 7);
  draw.TextAt("Any Extention but", 31, 165, 14, 7);
  draw.TextAt(t.kept_name, t.x, 180, 1, 7);

  FramedWell(draw, 185, 280, 435, 316, 8, 8, 0, 0, WellOutline::kBlack);
  draw.TextAt(t.title, t.title_x, 295, 14, 8);

  FramedWell(draw, 441, 30, 615, 200, 7, 7, 0, 0, WellOutline::kBlack);
  Font16(run.machine);
  draw.TextAt("What will Happen?", 460, 40, 14, 7);
  Font8(run.machine);
  const std::array<std::string_view, 9> lines{
      "You select the NEW", "Config file and I", "will rename it to",
      t.active_and,         "then rename the",   t.active_to,
      "the old file name",  "and then REBOOT",   "the Computer."};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    draw.TextAt(lines[i], 458, 60 + 15 * static_cast<int>(i), 1, 7);
  }
}

}  // namespace zelvoria
