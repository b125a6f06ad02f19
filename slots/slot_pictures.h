// The slot machine's seven picture files: the five symbols and the coin,
// loaded at start-up and kept, and the background, drawn once.
#pragma once

#include <array>
#include <string_view>

#include "slots/corrazo_game.h"
#include "slots/pcx_info.h"

namespace zelvoria {

// In the order they are loaded, as enum Picture counts them.
inline constexpr std::array<std::string_view, kPictureCount> kPictureFiles = {
    "plum.pcc", "Orange.pcc", "Bar.pcc", "Lemon.pcc", "cherry.pcc", "Coin.pcc"};
inline constexpr std::string_view kBackgroundFile = "corrazo.kvt";
// All seven, the background last.
inline constexpr std::array<std::string_view, kPictureCount + 1> kAllPictureFiles = {
    kPictureFiles[0], kPictureFiles[1], kPictureFiles[2], kPictureFiles[3],
    kPictureFiles[4], kPictureFiles[5], kBackgroundFile};

// The background is always drawn as 560 x 341 pixels at (28, 9).
inline constexpr int kBackgroundX1 = 28, kBackgroundY1 = 9, kBackgroundX2 = 587,
                     kBackgroundY2 = 349;

// A picture rectangle the game can use: at least one pixel and no larger
// than the screen. A header with any other rectangle is taken as an
// unreadable file.
bool UsablePictureRect(const PcxInfo& info);

// One symbol or coin picture: its header, an image of the size it gives with
// four planes, and the decoded data. A file that cannot be read, is not a
// picture or has an unusable rectangle gives a 1 x 1 image with no data,
// which draws nothing. `info` receives the header as read (all zero
// rectangle for a failed file).
PlaneImage LoadSlotPicture(DosFileServices& files, std::string_view file_name, PcxInfo& info);

// The five symbols and the coin, in their order; the coin's rectangle is its
// file's until the first win moves it.
void LoadSlotPictures(CorrazoGame& game);

// The background image as the game builds it: sized from the file's own
// rectangle and planes (at most four are ever used), with a header that
// says 560 x 341. False when the file cannot be used, which ends the game.
bool LoadBackground(DosFileServices& files, std::string_view file_name, PlaneImage& image);

// Loads the background, draws the cabinet and the picture in it, and frees
// it. A background that cannot be used ends the program at once, without a
// message.
void ShowBackground(CorrazoGame& game, std::string_view file_name);

}  // namespace zelvoria
