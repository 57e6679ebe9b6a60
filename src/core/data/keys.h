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
constexpr auto SUM_GEMS = "SumGems";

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
constexpr auto BACKEND_LINK_FACEBOOK = "BackendLinkFacebook";
constexpr auto TimeStartArena = "TimeStartArena";
constexpr auto TimeEndArena = "TimeEndArena";

// Remote settings, each stored as text under its own name.
constexpr auto LinkStore = "LinkStore";
constexpr auto LinkFacebook = "LinkFacebook";
constexpr auto VersionCode = "VersionCode";
constexpr auto VersionName = "VersionName";
constexpr auto ContentUpdate = "ContentUpdate";
constexpr auto MaxLevel = "MaxLevel";
constexpr auto Maintaining = "Maintaining";
constexpr auto ContentMaintaining = "ContentMaintaining";
constexpr auto ForceUpdate = "ForceUpdate";
constexpr auto DeviceUniqueIdentifier = "DeviceUniqueIdentifier";
constexpr auto UnlockLevel = "UnlockLevel";
constexpr auto Debug = "Debug";
constexpr auto MessagesNotif = "MessagesNotif";
constexpr auto MessagesContentNotif = "MessagesContentNotif";
constexpr auto ArenaModeServer = "ArenaModeServer";
constexpr auto LevelUnlockChallenge = "LevelUnlockChallenge";
constexpr auto PushAppID = "PushAppID";
constexpr auto AdsBanner = "AdsBanner";
constexpr auto AdsPopup = "AdsPopup";
constexpr auto AdsReward = "AdsReward";
constexpr auto RandomAdsPopup = "RandomAdsPopup";

// The remote settings that the game reads. A document may set these and no others, so it never reaches the
// player's progress or choices.
// clang-format off
constexpr std::string_view remoteSettings[] = {
    Maintaining, ContentMaintaining, LinkFacebook, VersionCode, VersionName, ContentUpdate, ForceUpdate, LinkStore,
    ArenaModeServer, MessagesNotif, MessagesContentNotif, LevelUnlockChallenge, Debug, DeviceUniqueIdentifier,
    UnlockLevel, MaxLevel, AdsPopup, AdsReward, AdsBanner, RandomAdsPopup, PushAppID,
};
// clang-format on

inline bool IsRemoteSetting(std::string_view key) { return std::ranges::count(remoteSettings, key) > 0; }

}  // namespace UtilsLocal
