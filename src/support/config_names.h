#pragma once

namespace vandrel {

// The names file keeps the player names, one key per seat and role, all in one section.
inline constexpr char kNamesSection[] = "Namen";

inline constexpr char kKeySpieler1[] = "Spieler1";    // seat 0 played by a person
inline constexpr char kKeySpieler2[] = "Spieler2";    // seat 1 in the two-player mode
inline constexpr char kKeyComputer1[] = "Computer1";  // seat 0 in the demo
inline constexpr char kKeyComputer2[] = "Computer2";  // seat 1 played by the computer

inline constexpr char kDefaultSpieler1[] = "Spieler 1";
inline constexpr char kDefaultSpieler2[] = "Spieler 2";
inline constexpr char kDefaultComputer1[] = "Demo PC";
inline constexpr char kDefaultComputer2[] = "HAL";

}  // namespace vandrel
