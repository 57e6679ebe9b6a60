#pragma once

#include "engine/render/sprite.h"
#include "wire/room_messages.h"

// What a player brings into the arena. The names and types of the properties are in wire/vocabulary.h.
namespace PlayerElementPVP {

constexpr int defaultPoints = 1000;
// The item uses that a rematch gives.
constexpr int MAX_ITEMS = 3;

// Whether the player has been given a rating yet. One that has come down to 0 is kept.
bool HasRating();
// The stored rating. A newcomer is given the default.
int InitPoint();
// The arena counts health in lives.
float FullLives();
// The kind of the item that the player has chosen, 0 for none.
int SelectedBooster();
std::string BoosterSprite(int kind);
// A number that is none of the avatars gives the first.
Sprite AvatarSprite(int number);

}  // namespace PlayerElementPVP

// The rating as the lobby shows it.
namespace ScoreExtensions {

int GetScore(const wire::Player& player);
int GetScoreBonus(const wire::Player& player);
void SetScore(const wire::Player& player, int score);
void AddScore(const wire::Player& player, int amount);

}  // namespace ScoreExtensions
