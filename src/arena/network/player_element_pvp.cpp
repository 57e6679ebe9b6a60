/*
 * Reads the local player's rating, health, booster and avatar, with a fallback where something is
 * not set, and reads and publishes the scores in the room's player properties.
 */
#include "arena/network/player_element_pvp.h"

#include "arena/network/room_member.h"
#include "core/data/connect_data.h"
#include "engine/storage/settings.h"
#include "level/hero/hero_stats.h"

using UtilsLocal::Cn;

// The profile stores its points with everything else, so a rating of 0 is told from none by the results.
bool PlayerElementPVP::HasRating() {
    return Settings::GetInt(UtilsLocal::POINT_ARENA) != 0 || Settings::Has(UtilsLocal::IS_UPDATE_RANK);
}

int PlayerElementPVP::InitPoint() {
    // Safe to repeat, since the default is written only while there is no rating: a 0 that came
    // from results stays 0.
    if (!HasRating()) Settings::SetInt(UtilsLocal::POINT_ARENA, defaultPoints);
    return Settings::GetInt(UtilsLocal::POINT_ARENA);
}

float PlayerElementPVP::FullLives() { return HeroStats::Health(Cn->MyItem); }

int PlayerElementPVP::SelectedBooster() {
    const int row = Cn->MyItem.BoosterSelect;
    // The selection counts rows from 1, so 3 reads the row at index 2, and 0 or less means no
    // booster.
    return row > 0 ? Cn->TblBoosters.at(row - 1).Id : 0;
}

std::string PlayerElementPVP::BoosterSprite(int kind) { return kind > 0 ? Numbered("booster", kind) : ""; }

Sprite PlayerElementPVP::AvatarSprite(int number) {
    const Sprite avatar = Sprite::Find(Numbered("Avatar", number));
    return avatar ? avatar : Sprite::Named("Avatar1");
}

int ScoreExtensions::GetScore(const wire::Player& player) { return player.properties.Get(wire::score); }

int ScoreExtensions::GetScoreBonus(const wire::Player& player) {
    return player.properties.Get(wire::scoreBonus);
}

void ScoreExtensions::SetScore(const wire::Player& player, int score) {
    ArenaRooms().PublishFor(player.actor, {{wire::score, score}});
}

void ScoreExtensions::AddScore(const wire::Player& player, int amount) {
    // The bonus is replaced, not summed: adding 25 to a score of 1000 publishes a score of 1025
    // and a bonus of 25.
    ArenaRooms().PublishFor(player.actor,
                            {{wire::score, GetScore(player) + amount}, {wire::scoreBonus, amount}});
}
