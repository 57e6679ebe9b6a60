/*
 * Fills a lobby card from what a player has published, and publishes the local player's own data.
 * The two halves meet only through the room: SavePlayerInfo lowers isPlayerReady, sends the data
 * and raises the flag again, and Initialize reads that flag to choose between the details and the
 * loading icon.
 */
#include "arena/lobby/player_info_lobby.h"

#include "arena/network/player_element_pvp.h"
#include "arena/network/room_member.h"
#include "core/data/connect_data.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

using namespace PlayerElementPVP;
using UtilsLocal::Cn;

void PlayerInfoLobby::Describe(Schema<PlayerInfoLobby>& schema) {
    schema.Required("PlayerNameText", &PlayerInfoLobby::PlayerNameText)
        .Required("textPoint", &PlayerInfoLobby::textPoint)
        .Required("textLevelHero", &PlayerInfoLobby::textLevelHero)
        .Required("textLevelMap", &PlayerInfoLobby::textLevelMap)
        .Required("Avatar", &PlayerInfoLobby::Avatar)
        .Required("details", &PlayerInfoLobby::details)
        .Required("iconLoading", &PlayerInfoLobby::iconLoading);
}

void PlayerInfoLobby::Initialize(const wire::Player& player) {
    const wire::Properties& published = player.properties;
    const bool isReady = published.Get(wire::isPlayerReady);
    details->SetActive(isReady);
    iconLoading->SetActive(!isReady);

    // Filled in even while the details are hidden; each later update runs through here again.
    PlayerNameText->SetText(published.Get(wire::facebookName));
    Avatar->sprite = AvatarSprite(published.Get(wire::avatarDefault));
    textPoint->SetText(fmt::format("{} Point", ScoreExtensions::GetScore(player)));
    textLevelHero->SetText(published.Get(wire::playerLevelHero));
    textLevelMap->SetText(published.Get(wire::playerLevelMap));
}

int PlayerInfoLobby::GetNumberBooster() {
    // Zero or less means that no booster is selected, and NumBooster is not asked about it.
    return SelectedBooster() > 0 ? Cn->MyItem.NumBooster(SelectedBooster()) : 0;
}

void PlayerInfoLobby::SavePlayerInfo() {
    const MyProfile& profile = Cn->MyItem;
    online::Rooms& rooms = ArenaRooms();
    // The lives, position and results start afresh for each room. The item's sprite name and count
    // are what OpponentItems::ReadCard on the other device holds this player to, and the hero's
    // level travels as text that it parses back.
    rooms.Publish({
        {wire::isPlayerReady, false},
        {wire::playerLives, FullLives()},
        {wire::playerMaxLives, FullLives()},
        {wire::playerPosition, 0.f},
        {wire::playerCheckWin, 0},
        {wire::playerCheckLose, 0},
        {wire::maxItemSkill, GetNumberBooster()},
        {wire::nameItemSkill, BoosterSprite(SelectedBooster())},
        {wire::playerPoint, InitPoint()},
        {wire::facebookName, Settings::GetText(UtilsLocal::USERNAME_ARENA)},
        {wire::avatarDefault, Settings::GetInt(UtilsLocal::SAVE_AVATAR_DEFAULT)},
        {wire::playerIdHero, profile.HeroSelect},
        {wire::playerLevelHero, std::to_string(Cn->Hero(profile.HeroSelect).LevelHero)},
        {wire::playerLevelMap, std::to_string(profile.Level)},
    });
    ScoreExtensions::SetScore(rooms.Me(), InitPoint());
    // Sent last, after the score as well, so that a card turns to its details only when there is
    // something to show.
    rooms.Publish({{wire::isPlayerReady, true}});
}
