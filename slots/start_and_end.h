// The slot machine's start-up, its end of play and the closing animation.
#pragma once

#include "slots/corrazo_game.h"

namespace zelvoria {

// The busy-loop count of one short visual pause for a processor rating in
// MHz.
int DelayCountFor(int speed_rating);

// The seconds field (0-59) of a "HH:MM:SS" time of day; 0 when it has none.
int SecondsOfTime(const std::string& time_of_day);

// Graphics mode, the "One Moment..." notice, processor speed, settings,
// pictures, the machine screen drawn on page 0 while the blank page 1 is
// shown, the random seed and the high score. Page 0 is shown at the end.
void SlotStartUp(CorrazoGame& game);

// The shrinking red frame that wipes the screen to black, the white line
// that shrinks to the centre and the small circle that stays; the pictures
// are freed on the way.
void ClosingAnimation(CorrazoGame& game);

// Says on screen why the game cannot start (`text`, a line of up to 32
// characters, over "Press any key"), waits for a key and ends the program
// with the failure in its exit status.
[[noreturn]] void EndOnStartFailure(CorrazoGame& game, const std::string& text);

// Farewell, the closing animation and the program end.
[[noreturn]] void EndPlay(CorrazoGame& game);

}  // namespace zelvoria
