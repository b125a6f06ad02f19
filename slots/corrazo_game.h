// Everything the slot machine keeps for one run of the program: the machine
// it runs on and the toolkit services it uses, the settings read at
// start-up, the six pictures, the money values, the high-score file and the
// stops of the spin.
#pragma once

#include <array>
#include <utility>

#include "platform/machine.h"
#include "slots/game_effects.h"
#include "slots/high_score_file.h"
#include "slots/plane_image.h"
#include "slots/slot_values.h"
#include "slots/suite_pictures.h"
#include "toolkit/dos_file_services.h"
#include "toolkit/mouse_services.h"
#include "toolkit/planar_drawing.h"
#include "toolkit/sound_effects.h"

namespace zelvoria {

// The pictures kept in memory, in the order they are loaded.
enum class Picture { kPlum, kOrange, kBar, kLemon, kCherry, kCoin };
inline constexpr int kPictureCount = 6;

struct CoinRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct CorrazoGame {
  // `suite`: the suite's own pictures, for a start-up folder that lacks
  // them (empty: none).
  explicit CorrazoGame(Machine& m, SuitePictureReader suite = {})
      : machine(m),
        draw(m),
        mouse(m),
        files(m),
        high_score_file(m.dos()),
        suite_pictures(std::move(suite)) {}

  Machine& machine;
  PlanarDrawing draw;
  MouseServices mouse;
  DosFileServices files;
  SoundSettings sound;
  int SpeedRating = 0;
  int DelayCount = 5;
  int mouse_speed = 0;
  std::array<PlaneImage, kPictureCount> pictures;
  CoinRect coin;
  SlotValues values;
  HighScoreFile high_score_file;
  std::array<int, 3> stops{1, 1, 1};
  // The buttons held now have ended a wait; they count again once they have
  // been seen released, so a click acts once however long it is held.
  bool mouse_press_used = false;
  SuitePictureReader suite_pictures;

  PlaneImage& picture(Picture p) { return pictures[static_cast<std::size_t>(p)]; }
  // Sound effect 1-4 with the game's settings.
  void effect(int n) { GameEffect(machine, sound, DelayCount, n); }
};

}  // namespace zelvoria
