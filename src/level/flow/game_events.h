/*
 * Small events that carry item changes and special moments of a level, such as a revive, to their
 * listeners.
 */
#pragma once

#include "kit/level/level_event.h"

enum class ItemsType { Sword, Star, Coin, BoxChallenge };

struct GameItemsEvent {
    ItemsType itemsType;
    int NumberItems;  // gained, or spent when negative
};

enum class GameCustomEventTypes { Null, PlayerRevive, HitBossPVP, BossPVPDead, CoinWhenMonsterDead };

struct GameCustomEvent {
    GameCustomEventTypes EventType;
};
