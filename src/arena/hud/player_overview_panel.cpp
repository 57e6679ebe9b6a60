/*
 * Fills the entries and race heads of a match from what the players publish. When the match scene
 * starts, the panel spawns an entry and a head for each player in the room and files them by actor
 * number. Later property changes look up that number and refresh the bars and the head's place. An
 * entry's name, picture and rating are set once by SetValue, while lives and boss health go
 * through UpdateBars each time.
 */
#include "arena/hud/player_overview_panel.h"

#include "arena/items/item_display.h"
#include "arena/network/player_element_pvp.h"
#include "core/data/constants.h"
#include "core/data/keys.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/hud/progressbar_mini_map.h"
#include "world/bosses/boss_pvp.h"

namespace {

constexpr float bossBarScale = 0.48f;

// The filled part of a bar: 3 of 4 gives 0.75, and 5 of 4 is held at 1. A whole of zero gives an
// empty bar instead of a division by zero.
float Share(float value, float whole) { return whole > 0 ? std::clamp(value / whole, 0.f, 1.f) : 0; }

}  // namespace

void PlayerOverviewUI::Describe(Schema<PlayerOverviewUI>& schema) {
    schema.Required("textName", &PlayerOverviewUI::textName)
        .Required("textHeath", &PlayerOverviewUI::textHeath)
        .Required("Avatar", &PlayerOverviewUI::Avatar)
        .Required("healthBar", &PlayerOverviewUI::healthBar)
        .Required("healthBarBoss", &PlayerOverviewUI::healthBarBoss)
        .Required("bossRow", &PlayerOverviewUI::bossRow)
        .Required("skillCoLoi", &PlayerOverviewUI::skillCoLoi)
        .Required("skillCoHai", &PlayerOverviewUI::skillCoHai)
        .Required("boom", &PlayerOverviewUI::boom)
        .Shown("pointPVP", &PlayerOverviewUI::pointPVP);
}

void PlayerOverviewUI::SetValue(const wire::Player& player) {
    const wire::Properties& published = player.properties;
    textName->SetText(published.Get(wire::facebookName));
    Avatar->sprite = PlayerElementPVP::AvatarSprite(published.Get(wire::avatarDefault));
    pointPVP = published.Get(wire::playerPoint);
    // Both icons start with the player's own item. A curse later replaces the second one with its
    // own picture.
    skillCoLoi->SetIcon(published.Get(wire::nameItemSkill));
    skillCoHai->SetIcon(published.Get(wire::nameItemSkill));
    UpdateBars(player);
}

void PlayerOverviewUI::UpdateBars(const wire::Player& player) {
    const wire::Properties& published = player.properties;
    const float fullBoss = BossPVP::Instance().healthBoss;
    // A last hit may take the lives below zero, but the entry shows 0. The format drops needless
    // zeros, so 3 reads "3" and 2.5 reads "2.5".
    const float lives = std::max(published.Get(wire::playerLives), 0.f);
    textHeath->SetText(fmt::format("{:g}", lives));
    healthBar->fillAmount = Share(lives, published.Get(wire::playerMaxLives));
    // A player who has not yet published a boss health counts as having a full one, so the bar
    // doesn't start empty.
    healthBarBoss->fillAmount = Share(published.Find(wire::playerHealthBoss).value_or(fullBoss), fullBoss);
}

void PlayerOverviewUI::Unmirror() {
    // The scale is set, not multiplied, so a second call would not mirror the writing again.
    for (Label* label : Object().AllInChildren<Label>()) label->Object().SetScaleX(-1);
}

void PlayerOverviewUI::ShowBossBar() { bossRow->SetScale(bossBarScale); }

void HeroIconRace::SetIcon(int heroId) { Get<Image>().sprite = Sprite::Find(Numbered("Head", heroId)); }

void PlayerOverviewPanel::Describe(Schema<PlayerOverviewPanel>& schema) {
    schema.Required("PlayerOverviewEntryPrefab", &PlayerOverviewPanel::PlayerOverviewEntryPrefab)
        .Required("playerMiniMapPrefabs", &PlayerOverviewPanel::playerMiniMapPrefabs)
        .Required("miniMap", &PlayerOverviewPanel::miniMap)
        .Required("listPosPlayer", &PlayerOverviewPanel::listPosPlayer)
        .Shown("myID", &PlayerOverviewPanel::myID)
        .Shown("otherID", &PlayerOverviewPanel::otherID);
}

void PlayerOverviewPanel::OnStart() {
    if (!IsArenaMatch()) return;
    // Published before the entries are filled, so that the boss bars start from full health.
    ArenaRooms().Publish({{wire::playerHealthBoss, BossPVP::Instance().healthBoss}});
    for (const wire::Player& player : ArenaRooms().Players()) Add(player);
}

// Expects at most one opponent, since otherID and the second place can each hold one player. The
// actor number decides the side, and the same number is the key by which updates find the entry
// again.
void PlayerOverviewPanel::Add(const wire::Player& player) {
    const bool isMe = IsMe(player.actor);
    (isMe ? myID : otherID) = player.actor;

    auto& entry = Spawn(PlayerOverviewEntryPrefab, *listPosPlayer[isMe ? 0 : 1]).Get<PlayerOverviewUI>();
    entry.SetValue(player);
    if (!isMe) entry.Unmirror();

    SceneObject& head = Spawn(playerMiniMapPrefabs,
                              {.position = Vec2(UtilsLocal::posStartIconRace, 0), .parent = miniMap.Get()});
    head.Get<HeroIconRace>().SetIcon(player.properties.Get(wire::playerIdHero));
    // The head's first child marks the local player's own head. The template must have a child,
    // because front() on an empty list is undefined.
    head.Children().front()->SetActive(isMe);
    playerListEntries[player.actor] = {entry, head};
}

PlayerOverviewUI* PlayerOverviewPanel::EntryOf(int actor) const {
    // Before OnStart has filled the map, and outside an arena match, this finds nothing and
    // callers get null.
    const auto shown = playerListEntries.find(actor);
    return shown == playerListEntries.end() ? nullptr : shown->second.entry.Get();
}

void PlayerOverviewPanel::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties&) {
    const auto shown = playerListEntries.find(player.actor);
    // Properties may change for a player without an entry, for example before OnStart has run.
    if (shown == playerListEntries.end()) return;
    shown->second.entry->UpdateBars(player);
    ProgressbarMiniMap::Instance().UpdateBar(player.properties.Get(wire::playerPosition),
                                             shown->second.head.Get());
}
