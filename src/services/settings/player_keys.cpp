#include "services/settings/player_keys.h"

#include <algorithm>

#include "core/data/keys.h"

namespace {

using namespace UtilsLocal;

// Each stands for its numbered forms too.
// clang-format off
constexpr std::string_view stems[] = {
    // The profile.
    SUM_COINS, SUM_GEMS, STAR, LEVELLAST, HERO_SELECT, TBL_HERO_USE, HERO_UNLOCK, MATERIAL_UPDATE,
    "UpdateHeroOnceTime", "LevelCurrent", "NumGold", "PlayerLevel", "PlayerEquipped", "IdUserFb",
    // Levels and challenges.
    LEVELSELECT, STARLEVEL, BonusGoldWinBoss, "MapLevels", "ResetData", LEVELLASTCHALLENGE, "TutChallengeDone",
    "LevelChallenge ", LevelBossChallenge, TicketChallenge, "SetTicketChallenge", "DateTimeChallenge",
    // Boosters, missions and the prize wheel.
    BOOSTER, BOOSTER_CLICK, BOOSTER_OPEN, "UnlockBooster", "UnlockBoosterUnique", TimeSaveMission, NameMission,
    NumCurrentMission, TimeCompleteMission, TimeComplateMain, FreeRoudSpin, DateSpin, TimeSaveSpin,
    // The arena.
    COIN_ARENA, POINT_ARENA, TICKET_ARENA, "SetTicketArena", "DateTimeTicketArena", USERNAME_ARENA,
    SAVE_AVATAR_DEFAULT, RankIdLocal, BUY_HERO_ARENA, TUTORIALS_ARENA_DONE, "TutorialsDoneArenaBuyHero",
    MY_RANKING, SEASON_RANK_PLAY, SEASON_RANK_CURRENT, IS_UPDATE_RANK, IS_CLAIM_RANKING, ID_SCORE_RANK,
    BACKEND_LINK_FACEBOOK, TimeStartArena, TimeEndArena,
    // Choices, and what this device has seen.
    SOUND, MUSIC, "SOUND", "MUSIC", ControlMode, "SaveTimeLater", "SaveRate", "MessagesNotifLocal",
    "NumberTimeShow", "VersionMainBundleServer", "Version",
};
// clang-format on

// These are followed by a scene's name.
constexpr std::string_view prefixes[] = {"BestTime", "MapFlags "};

}  // namespace

bool IsPlayersOwnKey(std::string_view key) {
    const std::string_view stem = key.substr(0, key.find_last_not_of("0123456789") + 1);
    return std::ranges::count(stems, stem) > 0 ||
           std::ranges::any_of(prefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
}
