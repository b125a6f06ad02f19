// The game's music strings and tones. The first string sets background play
// ("MB"), which stays in force for the strings after it.
#pragma once

namespace zelvoria {

inline constexpr const char* kFanfareMusic = "MBT255L16O4CBACDEGO6CC";  // start, rows, end
inline constexpr const char* kNewPieceMusic = "MB ML L8 O1 E-<A";
inline constexpr const char* kGameOverMusic = "MBT255L16O6CO4GEDC";
inline constexpr const char* kHighScoreMusic = "T255L16O6CO4GEDCCDEFGO6CEG";  // entry, milestones

inline constexpr double kPauseToneHz = 1100;
inline constexpr double kPauseToneTicks = 0.75;
inline constexpr double kQuitToneHz = 1600;
inline constexpr double kQuitToneTicks = 2;
inline constexpr double kQuitSecondToneHz = 1000;
inline constexpr double kQuitSecondToneTicks = 0.75;

}  // namespace zelvoria
