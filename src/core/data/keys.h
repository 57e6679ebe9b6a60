#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// The key of one of a family of settings: Numbered(UtilsLocal::STARLEVEL, 12) is "StarLevel12".
inline std::string Numbered(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

// The names of the stored settings that several screens share. Saves in the field carry these spellings.
// A flag is an integer, 0 or 1. What is missing reads as 0 or as empty text.
namespace UtilsLocal {

// The profile.
constexpr auto SUM_COINS = "SumCoins";
constexpr auto STAR = "NumStar";
constexpr auto LEVELLAST = "LevelLast";
constexpr auto COIN_ARENA = "NumGoldArena";
constexpr auto POINT_ARENA = "NumPointArena";
constexpr auto TICKET_ARENA = "NumTicketArena";
constexpr auto HERO_SELECT = "HeroSelect";
constexpr auto BOOSTER = "NumBooster";  // + booster id
constexpr auto MY_RANKING = "MyRanking";
constexpr auto MATERIAL_UPDATE = "MaterialUpdate";
constexpr auto SEASON_RANK_PLAY = "SeasonRankPlay";
constexpr auto SEASON_RANK_CURRENT = "SeasonRankCurrent";
constexpr auto USERNAME_ARENA = "UserNameArena";
constexpr auto SAVE_AVATAR_DEFAULT = "SaveAvatarDefault";
constexpr auto RankIdLocal = "RankIdLocal";
constexpr auto TBL_HERO_USE = "TblHeroUserSave";
constexpr char WordSeparate = '|';
constexpr char LineSeparate = '#';
constexpr auto HERO_UNLOCK = "PlayerUnlocked";  // + the hero's number in old saves

// The prize wheel: its free rounds, the end of its cooldown and its last daily reset.
constexpr auto FreeRoudSpin = "FreeDoundSpin";
constexpr auto DateSpin = "DateSaveSpin";
constexpr auto TimeSaveSpin = "TimeSaveSpin";

// Levels and menus.
constexpr auto LEVELSELECT = "LevelSelect";
constexpr auto LEVELLASTCHALLENGE = "LevelLastChallenge";
constexpr auto STARLEVEL = "StarLevel";  // + level
constexpr auto ControlMode = "ControlMode";
constexpr auto BonusGoldWinBoss = "BonusGoldWinBoss";  // + band of levels
constexpr auto LevelBossChallenge = "LevelBossChallenge";
constexpr auto TicketChallenge = "TicketChallenge";
constexpr auto SOUND = "Sound";  // 1 is off
constexpr auto MUSIC = "Music";  // 1 is off

// Daily missions.
constexpr auto TimeSaveMission = "TimeSaveMission";
constexpr auto NameMission = "NameMission";                  // + slot
constexpr auto NumCurrentMission = "NumMission";             // + slot
constexpr auto TimeCompleteMission = "TimeCompleteMission";  // + slot
constexpr auto TimeComplateMain = "TimeCompleteMain";

// The arena.
constexpr auto BUY_HERO_ARENA = "BuyHeroArena";  // + hero id
constexpr auto TUTORIALS_ARENA_DONE = "TutorialsDoneArena";
constexpr auto BOOSTER_CLICK = "BoosterClick";
constexpr auto BOOSTER_OPEN = "OpenBosster";  // + booster id
constexpr auto IS_UPDATE_RANK = "UpdateRanking";
constexpr auto IS_CLAIM_RANKING = "isClaimRanking";
constexpr auto ID_SCORE_RANK = "IsScoreRank";
constexpr auto TimeStartArena = "TimeStartArena";
constexpr auto TimeEndArena = "TimeEndArena";

// The remote settings that the game reads, each stored as text under its own name. A document may set these
// and no others, so it never reaches the player's progress or choices. Each is declared once, here, and that
// declaration both names it and lets it through.
// clang-format off
#define QUILLBROOK_REMOTE_SETTINGS(KEY)                                                                       \
    KEY(Maintaining) KEY(ContentMaintaining) KEY(ForceUpdate) KEY(VersionCode) KEY(VersionName)               \
    KEY(ContentUpdate) KEY(LinkStore) KEY(LinkFacebook) KEY(ArenaModeServer) KEY(MessagesNotif)               \
    KEY(MessagesContentNotif) KEY(LevelUnlockChallenge) KEY(Debug) KEY(DeviceUniqueIdentifier)                \
    KEY(UnlockLevel) KEY(MaxLevel) KEY(AdsPopup) KEY(AdsReward) KEY(AdsBanner) KEY(RandomAdsPopup)            \
    KEY(PushAppID)
// clang-format on

#define QUILLBROOK_DECLARE_KEY(name) constexpr auto name = #name;
QUILLBROOK_REMOTE_SETTINGS(QUILLBROOK_DECLARE_KEY)
#undef QUILLBROOK_DECLARE_KEY

#define QUILLBROOK_LIST_KEY(name) std::string_view(name),
constexpr std::string_view remoteSettings[] = {QUILLBROOK_REMOTE_SETTINGS(QUILLBROOK_LIST_KEY)};
#undef QUILLBROOK_LIST_KEY
#undef QUILLBROOK_REMOTE_SETTINGS

inline bool IsRemoteSetting(std::string_view key) { return std::ranges::count(remoteSettings, key) > 0; }

}  // namespace UtilsLocal
