#pragma once

#include "engine/game_wide.h"

enum class PlayMode { PlayNormal, PlayChallengen, PlayBossChallenge, PVP };

// The kind of play that the next level scene belongs to. The screen that leads into it sets it, and it holds
// until another one does.
inline PlayMode& currentPlayMode = GameWide(PlayMode::PlayNormal);

inline bool IsArenaMatch() { return currentPlayMode == PlayMode::PVP; }
