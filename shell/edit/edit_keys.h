// The keys the editor takes: characters and the scan codes of extended keys
// as the BIOS gives them.
#pragma once

namespace zelvoria::edit_keys {

// Characters.
inline constexpr char kCtrlC = 0x03, kBackspace = 0x08, kTab = 0x09, kEnter = 0x0D;
inline constexpr char kCtrlR = 0x12, kCtrlS = 0x13, kCtrlV = 0x16, kCtrlX = 0x18;
inline constexpr char kCtrlY = 0x19, kCtrlZ = 0x1A, kEsc = 0x1B;

// Scan codes after character 0.
inline constexpr char kAltBackspace = 0x0E;
inline constexpr char kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF10 = 0x44;
inline constexpr char kHome = 0x47, kUp = 0x48, kPageUp = 0x49, kLeft = 0x4B, kRight = 0x4D;
inline constexpr char kEnd = 0x4F, kDown = 0x50, kPageDown = 0x51, kInsert = 0x52, kDelete = 0x53;
inline constexpr char kCtrlLeft = 0x73, kCtrlRight = 0x74, kCtrlEnd = 0x75, kCtrlPageDown = 0x76;
inline constexpr char kCtrlHome = 0x77;
inline constexpr char kCtrlPageUp = static_cast<char>(0x84);
inline constexpr char kCtrlInsert = static_cast<char>(0x92);
inline constexpr char kCtrlDelete = static_cast<char>(0x93);

}  // namespace zelvoria::edit_keys
