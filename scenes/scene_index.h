#pragma once

#include <string>

namespace scenes {

// Build indexes of the game's scenes. 11 (command ship Very Hard), 14 (mystic planet), 21 (mech
// Very Hard) and 27 (temple) are fixed: other code loads them by number.
inline constexpr int kTitle = 0;
inline constexpr int kLobby = 1;
inline constexpr int kCommandShipArena = 11;  // "boss"
inline constexpr int kMysticPlanet = 14;
inline constexpr int kBattleRoidArena = 21;  // "boss2"
inline constexpr int kBase = 25;             // "base": base view and defence battle
inline constexpr int kTrainingRoom = 26;     // "trainning"
inline constexpr int kTemple = 27;
inline constexpr int kFinalBossArena = 28;  // "finalboss": no screen of the game opens it

// Stage scenes "1" to "20" take the free indexes from 2 up, in order.
int StageIndex(int stage);  // 0 when the stage does not exist
// The stage number of a build index, or 0 when it is not a stage scene.
int StageOfIndex(int index);
std::string StageName(int stage);

}  // namespace scenes
