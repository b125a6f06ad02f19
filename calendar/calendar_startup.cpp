/*
 * Brings the calendar up, redraws it and shuts it down. Start-up runs in a fixed order: folders
 * first, since the file names are built from them, then the graphics mode, the data files, and
 * last the drawing that uses their contents. The first screen is built on page 1 and copied to
 * page 0 when complete. A full redraw repeats the frame and the month view but reads neither the
 * icon nor the alarm file again.
 */
#include "calendar/calendar_startup.h"

#include <array>

#include "calendar/calendar_files.h"
#include "calendar/lettering.h"
#include "calendar/month_view.h"
#include "platform/dos/dos.h"
#include "platform/random.h"
#include "platform/registers.h"
#include "platform/video/display.h"
#include "toolkit/fonts_and_speed.h"
#include "toolkit/suite_settings.h"
#include "toolkit/widgets.h"

namespace zelvoria {

namespace {

constexpr int kCalendarScreenMode = 9;

struct DelayStep {
  int up_to_mhz;
  int count;
};
// Kept in rising order of speed, because DelayCountForMhz takes the first step that is not below
// the given speed.
constexpr std::array<DelayStep, 7> kDelaySteps = {{
    {5, 40},
    {11, 110},
    {16, 260},
    {25, 650},
    {35, 750},
    {44, 950},
    {50, 6950},
}};

void SetGraphicsMode(Machine& machine) {
  Registers regs;
  // For BIOS interrupt 10h, AH = 0 sets the video mode and AL = 10h selects 640 by 350 with 16
  // colours.
  regs.ax = 0x0010;
  machine.interrupt(0x10, regs);
}

// CALENDAR below the start-up folder, made when it is missing so that the
// reminders have somewhere to go. False when it is neither there nor made.
bool EnsureCalendarFolder(DorvaneState& state) {
  Dos& dos = state.machine.dos();
  // CalendarDir ends in a backslash, which is cut off to get the folder's own name.
  // SetCalendarFolders must have run, or there is no last character to cut.
  const std::string folder = state.CalendarDir.substr(0, state.CalendarDir.size() - 1);
  SearchBlock block;
  // A DOS search with the directory attribute finds ordinary files too, so the attribute of the
  // match is tested as well.
  if (dos.findFirst(folder, DosFileServices::kAttrDirectory, block) == 0 &&
      (block.attribute() & DosFileServices::kAttrDirectory) != 0) {
    return true;
  }
  return dos.makeDir(folder) == 0;
}

// The coloured lines left of and below the main panel.
void DrawBorder(PlanarDrawing& draw) {
  // Left edge: x 26-38 in groups of 4, 3, 3, 3; each line starts one row
  // higher and ends one row higher than the one before.
  constexpr std::array<int, 13> left_colour = {1, 1, 1, 1, 9, 9, 9, 11, 11, 11, 3, 3, 3};
  constexpr std::array<int, 13> left_top = {12, 11, 10, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  constexpr std::array<int, 13> left_bottom = {349, 348, 347, 346, 347, 346, 345,
                                               345, 344, 343, 343, 342, 341};
  for (int i = 0; i < 13; ++i) {
    draw.PlaneLine(26 + i, left_top[i], 26 + i, left_bottom[i], left_colour[i]);
  }
  struct Row {
    int y, x1, x2, colour;
  };
  constexpr std::array<Row, 8> bottom = {{
      {342, 37, 595, 3},
      {343, 36, 594, 3},
      {344, 35, 593, 11},
      {345, 33, 592, 11},
      {346, 32, 591, 9},
      {347, 31, 590, 9},
      {348, 28, 589, 1},
      {349, 27, 588, 1},
  }};
  for (const Row& row : bottom) draw.PlaneLine(row.x1, row.y, row.x2, row.y, row.colour);
}

// Leaves screen_mode untouched; StartDorvane sets it once, before the first lettering is drawn.
void SetLettering(LetteringParams& params, int x, int y, int size, int colour, int shadow,
                  int advance) {
  params.x = static_cast<int16_t>(x);
  params.y = static_cast<int16_t>(y);
  params.size = static_cast<int16_t>(size);
  params.colour = static_cast<int16_t>(colour);
  params.shadow = static_cast<int16_t>(shadow);
  params.advance = static_cast<int16_t>(advance);
}

// Steps 1-6 of the full redraw: everything but the month view.
void DrawFrame(DorvaneState& state) {
  PlanarDrawing& draw = state.draw;
  // The whole screen is cleared first, so with the flag at "1" the area around the main panel
  // stays empty.
  draw.PanelBox(1, 0, 649, 349, 0, 0, 0, 0);
  if (state.BordersFlag != "1") DrawBorder(draw);
  WindowFrame(draw, 43, 2, 594, 338, 7);

  struct Header {
    const char* text;
    int x;
  };
  constexpr std::array<Header, 7> headers = {{
      {"Sun", 63},
      {"Mon", 132},
      {"Tue", 200},
      {"Wed", 268},
      {"Thu", 335},
      {"Fri", 403},
      {"Sat", 470},
  }};
  for (const Header& header : headers) {
    SetLettering(state.lettering, header.x, 37, 14, 15, 1, 8);
    Lettering(state.machine, header.text, state.lettering);
  }

  BevelPanel(draw, 520, 3, 593, 41, 8, 15, 7);
  SetLettering(state.lettering, 524, 16, 14, 14, 1, 7);
  Lettering(state.machine, "Calendar", state.lettering);

  // Every full redraw returns to the current month. This has to come before RebuildMonth, which
  // picks the foot-note by ShownMonth.
  state.ShownYear = TodayYear(state);
  state.ShownMonth = TodayMonth(state);
  // Seeded from the clock before RebuildMonth draws its random quote number.
  state.machine.random().seed(state.machine.timer());
}

}  // namespace

// A speed of 20 passes the steps for 5, 11 and 16 and stops at 25, giving 650. Above 50 the result
// is 32700, and an unknown speed of 0 or less gives 0.
int DelayCountForMhz(int mhz) {
  if (mhz <= 0) return 0;
  for (const DelayStep& step : kDelaySteps) {
    if (mhz <= step.up_to_mhz) return step.count;
  }
  return 32700;
}

std::string HomeDirFor(char drive, const std::string& folder) {
  // Drive C and folder "TOOLS" give "C:\TOOLS\". The closing backslash lets file names be added
  // directly.
  return std::string(1, drive) + ":\\" + folder + "\\";
}

std::string CalendarDirFor(char drive, const std::string& folder) {
  return HomeDirFor(drive, folder) + std::string(kCalendarFolder) + "\\";
}

int TodayYear(DorvaneState& state) {
  // The machine's date has the form MM-DD-YYYY, so the year starts at offset 6, the month at 0 and
  // the day at 3.
  return FieldNumber(state.machine.date().substr(6, 4));
}
int TodayMonth(DorvaneState& state) {
  return FieldNumber(state.machine.date().substr(0, 2));
}
int TodayDay(DorvaneState& state) {
  return FieldNumber(state.machine.date().substr(3, 2));
}

void SetCalendarFolders(DorvaneState& state) {
  std::string drive(1, ' ');
  state.files.CurrentDrive(drive);
  // Both strings are given their size beforehand as room for the calls to fill; the folder is then
  // cut to the length reported.
  std::string folder(64, '\0');
  int length = 0;
  state.files.CurrentDir(folder, length);
  folder.resize(static_cast<std::size_t>(length));
  state.HomeDir = HomeDirFor(drive[0], folder);
  state.CalendarDir = CalendarDirFor(drive[0], folder);
}

void StartDorvane(DorvaneState& state) {
  Machine& machine = state.machine;
  state.DelayCount = DelayCountForMhz(CpuMhz(machine, CpuType(machine)));
  state.MouseAvailable = state.mouse.MouseInit() != 0;
  state.FirstPollPending = true;

  SetCalendarFolders(state);
  state.calendar_dir_ready = EnsureCalendarFolder(state);

  SetGraphicsMode(machine);
  // Drawing goes to page 1 while page 0 stays on show, so the screen is not seen being built up.
  machine.display().setPages(1, 0);
  state.draw.SetToolkitPage(1);
  state.lettering.screen_mode = kCalendarScreenMode;

  state.sound = ReadSoundSettings(machine, state.HomeDir + std::string(kSoundOffFile),
                                  state.HomeDir + std::string(kSoundDeviceFile));
  // These loads must come before the drawing: DrawFrame tests BordersFlag, and RebuildMonth reads
  // through the handles opened here.
  LoadIconFile(state);
  LoadAlarmList(state);
  OpenBottomLineFiles(state);

  DrawFrame(state);
  RebuildMonth(state);
  // The finished screen appears at once; from now on page 1 only keeps the
  // screen under panels.
  machine.display().setPages(0, 0);
  state.draw.SetToolkitPage(0);
  machine.display().copyPage(1, 0);
}

void RedrawAll(DorvaneState& state) {
  DrawFrame(state);
  RebuildMonth(state);
}

void RebuildMonth(DorvaneState& state) {
  const std::string first = ReadRecordOr(state, state.footnote_handle, 1, kFootNoteRecordLength);
  // A record that cannot be read is blank, which gives mode 0 and so a foot-note.
  state.QuoteMode = FieldNumber(first.substr(kFootNoteWidth));
  if (state.QuoteMode != 0) {
    // With 10 quotes, a draw of 0.57 gives 1 + 5, so record 6. With none the number is 1, and an
    // unreadable record shows as blanks.
    state.QuoteNumber = 1 + static_cast<int>(state.machine.random().next() * state.quote_count);
    state.QuoteText =
        ReadRecordOr(state, state.quote_handle, state.QuoteNumber, kQuoteRecordLength);
  } else {
    state.FootNoteText =
        ReadRecordOr(state, state.footnote_handle, state.ShownMonth, kFootNoteRecordLength)
            .substr(0, kFootNoteWidth);
  }
  // The selected day and the month table are set before the drawing calls, so that those find the
  // new values in the state.
  state.SelectedDay = TodayDay(state);
  state.MonthTable = StandardMonthTable();
  DrawMonth(state);
  DrawGridAndButtons(state);
}

void EndDorvane(DorvaneState& state) {
  // The files are closed while the machine is still running, since closing goes through its DOS
  // services.
  CloseBottomLineFiles(state);
  state.machine.end();
}

}  // namespace zelvoria
