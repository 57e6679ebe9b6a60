#pragma once

// What a level tells the other player of an arena match. Outside a match, and before the match has set a
// value up, these do nothing.
namespace Arena {

void PublishLives(float lives);
// After a hit or a heal: a value that has gone below zero becomes zero instead.
void PublishLivesChange(float lives);
void PublishBossHealth(float health);
void PublishPosition(float x);
void PublishArrival();
void PublishSurrender();

}  // namespace Arena
