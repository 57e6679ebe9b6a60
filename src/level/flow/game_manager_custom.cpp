/*
 * Runs a level through pickups, deaths, revives and the win. Events arrive in the OnGameEvent
 * overloads: items change the counters, a death goes to Lose and a level end to TakeLevelEnd.
 * DecideWin stores a win and Win shows it, each once. A death waits a moment, then brings an
 * offer, a free revive or the fail dialog; RevivePlayer raises PlayerRevive, and FinishRevive and
 * SpawnPlayers bring the hero back. The flags heldWin, offered, decided and won make sure that a
 * win arriving during a death is not lost.
 */
#include "level/flow/game_manager_custom.h"

#include "arena/match/dialog_quit_game.h"
#include "arena/network/publish.h"
#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/data/constants.h"
#include "core/dialogs/dialog_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/storage/settings.h"
#include "kit/camera/camera_controller.h"
#include "kit/level/level_manager.h"
#include "kit/map/map_progress.h"
#include "level/dialogs/button_completelevel.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/dialog_gift.h"
#include "level/dialogs/dialog_pause.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/dialogs/dialog_victory.h"
#include "level/dialogs/lost_progress_dialog.h"
#include "level/flow/check_point_plus.h"
#include "level/flow/victory_point.h"
#include "level/hero/character_dead.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/hero_stats.h"
#include "level/hud/button_create_checkpoint.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "meta/map/world_map_manager.h"
#include "meta/missions/mission_controller.h"
#include "services/platform/leaderboard_manager_custom.h"
#include "world/bosses/boss_challenge60.h"

namespace {

constexpr auto deathTime = 2s;
constexpr auto respawnTime = 2s;

// LevelLabel subtracts LevelIgnored from the build index, so the build stops if the kit counts its
// levels from another offset.
static_assert(GameManager::firstLevelOffset == UtilsLocal::LevelIgnored);

GUIManagerCustom& Hud() { return GUIManagerCustom::Instance(); }
MyProfile& Profile() { return UtilsLocal::Cn->MyItem; }

// Null when the scene has no such dialog, so callers test it first.
const Component* PauseMenu() {
    if (IsArenaMatch()) return DialogQuitGame::Existing();
    return DialogPause::Existing();
}

}  // namespace

void GameManagerCustom::OnCreate() {
    GameManager::OnCreate();
    // Not left to the points themselves: a boss room has none.
    VictoryPoint::isWin = VictoryPoint::isDeadByAbyss = false;
    Listen<GameItemsEvent>([this](const GameItemsEvent& event) { OnGameEvent(event); });
    Listen<GameCustomEvent>([this](const GameCustomEvent& event) { OnGameEvent(event); });
}

void GameManagerCustom::OnGameEvent(const LevelEvent& event) {
    GameManager::OnGameEvent(event);
    if (event.type == LevelEventType::LevelEnd) TakeLevelEnd();
    if (event.type == LevelEventType::PlayerDeath) Lose();
}

void GameManagerCustom::OnGameEvent(const GameItemsEvent& event) {
    switch (event.itemsType) {
        case ItemsType::Sword: return AddSword(event.NumberItems);
        case ItemsType::Star: return AddStar(event.NumberItems);
        case ItemsType::Coin:
            // The win has banked the level's coins, or given them up for a boss's gift.
            if (decided) return;
            AddCoins(event.NumberItems);
            return UpdateCheckpointButton();
        case ItemsType::BoxChallenge: return;
    }
}

void GameManagerCustom::OnGameEvent(const GameCustomEvent& event) {
    if (event.EventType == GameCustomEventTypes::PlayerRevive) FinishRevive();
}

// Sets the counters without refreshing the HUD, unlike the setters below.
void GameManagerCustom::InitItem(int coin, int star, int level, int sword) {
    Coins = coin;
    Stars = star;
    currentLevel = level;
    Swords = sword;
}

void GameManagerCustom::SetSword(int count) {
    Swords = count;
    Hud().RefreshSwordsItem();
}

void GameManagerCustom::AddCoins(int count) {
    Coins += count;
    Hud().RefreshCoins();
}

void GameManagerCustom::AddStar(int count) {
    Stars += count;
    Hud().RefreshStarsItem();
}

void GameManagerCustom::UpdateCheckpointButton() const {
    // In the tutorial's own level the button waits for the lesson to be reached; in later levels
    // it is updated from the start.
    const bool taught = currentLevel > UtilsLocal::LevelTutCheckpoint ||
                        (currentLevel == UtilsLocal::LevelTutCheckpoint && TutorialCheckpoint::isHit);
    auto* button = ButtonCreateCheckpoint::Existing();
    // The tutorial's checkpoint is free, so a coin picked up on the way to it must not grey the button.
    if (taught && button && !IsArenaMatch() && !TutorialCheckpoint::isLevelTuts) {
        button->DisableButtonCheckpoint(Hud().Gold());
    }
}

// A sword still in flight as the hero falls, or a hero who falls in a dying boss's last moments: he has won,
// and needs no paid revive for it.
void GameManagerCustom::TakeLevelEnd() {
    if (won) return;
    if (!IsHeroDown()) return Win();
    // The win is kept until the hero stands again. If the death still waits out its delay,
    // OfferRevive finds it; if a revive is under way, SpawnPlayers does; if an offer is already
    // up, it is withdrawn now.
    heldWin = true;
    if (offered) ReviveForTheWin();
}

// RevivePlayer clears isPlayerDead at once, so isRetrive covers the time until the respawn.
bool GameManagerCustom::IsHeroDown() const { return isPlayerDead || DialogRevivePlayer::isRetrive; }

void GameManagerCustom::DecideWin() {
    // Rewards are paid once: if the win was decided earlier, the call from Win returns here.
    if (std::exchange(decided, true)) return;
    CheckLevelWin();
    // The payment above is for every mode; map progress is for the story alone.
    if (currentPlayMode != PlayMode::PlayNormal) return;
    SetLevelLast();
    UnlockLevel();
    WorldMapManager::isWin = true;
}

void GameManagerCustom::Win() {
    // Stored before anything is shown, since the dialogs read the results.
    DecideWin();
    if (std::exchange(won, true)) return;
    const bool isStory = currentPlayMode == PlayMode::PlayNormal;

    if (isStory) LeaderboardManagerCustom::AddScoreLeaderBoard(currentLevel);
    AnalyticsManager::EventLevelUp(Stars, currentLevel);
    AnalyticsManager::SetUserLevel(AnalyticsManager::UserLevelWin, currentLevel);
    ShowLevelWin();
    LevelManager::Instance().Player().Freeze();
}

// A boss level that was skipped does not count as beaten: it pays its coins like an ordinary level
// and gives no gift.
bool GameManagerCustom::IsBossBeaten() const {
    return Hud().IsLevelBoss() && !ButtonCompletelevel::useSkipLevel;
}

void GameManagerCustom::CheckLevelWin() {
    if (IsBossBeaten()) {
        MissionController::UpdateMission(NameMission::Boss);
        // Award stores the gift itself. The level's own Coins are not added to the profile in this
        // branch.
        DialogGift::Instance().Award(currentLevel);
    } else {
        if (currentPlayMode == PlayMode::PlayNormal) MissionController::UpdateMission(NameMission::Level);
        // The coins move out of the counter as they are banked, so they are not counted twice.
        // With 120 collected, coinsWon becomes 120, Coins 0, and the profile's gold grows by 120.
        coinsWon = std::exchange(Coins, 0);
        Profile().Gold += coinsWon;
        UtilsLocal::Cn->SaveUser();
        Hud().RefreshCoins();
        if (auto* golem = BossChallenge60::Existing()) golem->PayWin();
    }
    DialogBossSpirit::CalTicketChallenge();
}

void GameManagerCustom::ShowLevelWin() const {
    if (IsBossBeaten()) {
        DialogGift::Instance().ShowContent();
    } else {
        ShowDialogOf(DialogVictory::Instance());
    }
}

void GameManagerCustom::SetLevelLast() const {
    // Replaying an older level changes nothing. With the profile at 7, winning level 5 returns
    // here, while winning level 7 raises it to 8.
    if (currentLevel < Profile().Level) return;
    Profile().Level = currentLevel + 1;
    UtilsLocal::Cn->SaveUser();
}

void GameManagerCustom::UnlockLevel() {
    // A beaten boss earns full stars, whatever was collected.
    if (IsBossBeaten()) Stars = MapProgress::starsPerLevel;
    const std::string level = Numbered("Level", currentLevel);
    MapProgress::Complete(level);
    MapProgress::AwardStars(level, Stars);

    const std::string best = Numbered(UtilsLocal::STARLEVEL, currentLevel);
    // The stored best only rises; a poorer replay leaves it as it was.
    if (Settings::GetInt(best) < Stars) Settings::SetInt(best, Stars);
}

void GameManagerCustom::Lose() {
    // A stray shot behind the victory dialog takes nothing back.
    if (won || std::exchange(isPlayerDead, true)) return;
    AnalyticsManager::EventLevelLost(currentLevel);
    AnalyticsManager::SetUserLevel(AnalyticsManager::UserLevelLost, currentLevel);
    Run(DelayShowLevelFail());
    if (Hud().IsLevelBoss()) numberDeadByBoss += 1;
}

Routine GameManagerCustom::DelayShowLevelFail() {
    // A fall into the abyss has no death scene to wait for; other deaths get 2 s.
    co_await Wait(VictoryPoint::isDeadByAbyss ? 0s : deathTime);
    if (IsArenaMatch()) {
        ReviveInArena();
    } else {
        OfferRevive();
    }
}

void GameManagerCustom::OfferRevive() {
    const auto& checkPoint = LevelManager::Instance().currentCheckPoint;
    auto& revive = DialogRevivePlayer::Instance();
    // Comes before the limit on revives, so a hero who has already won returns free even after
    // three of them.
    if (IsWinOnItsWay() && checkPoint) return revive.RevivePlayer();
    // From here on a late win has to take the offer back, which TakeLevelEnd does when it sees
    // this flag.
    offered = true;
    if (!checkPoint || revive.numberDead >= DialogRevivePlayer::revivesPerLevel) {
        DialogFail::Instance().ShowDialog();
    } else if (checkPoint->Get<CheckPointPlus>().isNormal) {
        ShowDialogOf(revive);
    } else {
        // A planted checkpoint revives without asking.
        revive.RevivePlayer();
    }
}

// Whatever the death offered is taken back, and the hero comes back for nothing.
void GameManagerCustom::ReviveForTheWin() {
    // With no checkpoint there is nowhere to come back to, so the offer stays as it is.
    if (!LevelManager::Instance().currentCheckPoint) return;
    for (const Component* dialog : std::initializer_list<const Component*>{
             DialogRevivePlayer::Existing(), LostProgressDialog::Existing(), DialogFail::Existing(),
             ButtonCompletelevel::Existing()}) {
        // Several of these may exist in the scene, but only the open ones are closed.
        if (dialog && dialog->Get<DialogManager>().IsOpen()) ExitDialogOf(*dialog);
    }
    DialogRevivePlayer::Instance().RevivePlayer();
}

void GameManagerCustom::ReviveInArena() {
    if (!LevelManager::Instance().currentCheckPoint) return;
    Arena::PublishLives(HeroStats::Health(Profile()));
    if (isDeadByBoss) {
        isTimeStarted = true;
        ShowDialogOf(DialogRevivePlayer::Instance());
    } else {
        DelayRetrive();
    }
    // The coins of the race stay on the counter: they are paid with its result.
    if (Swords < startingSwords) {
        // Tops the swords up to the starting number; a hero with more keeps them.
        Swords = startingSwords;
        Hud().RefreshSwordsItem();
    }
}

void GameManagerCustom::DelayRetrive() { DialogRevivePlayer::Instance().RevivePlayer(); }

void GameManagerCustom::FinishRevive() {
    offered = false;
    // The exit is asked for after free revives too, where the offer may not have been shown.
    if (!IsArenaMatch()) ExitDialogOf(DialogRevivePlayer::Instance());
    CameraController::Instance().SetEnabled(true);

    const LevelManager& level = LevelManager::Instance();
    Character& hero = level.Player();
    hero.movement = Character::Movement::Idle;
    hero.Get<CharacterDead>().SetTimeScale();
    if (!hero.Get<CharacterItemCollect>().collidingWalls) {
        // Moves the hero to one unit left of the checkpoint and keeps his height. This is skipped
        // while collidingWalls is set.
        hero.Object().SetPosition({level.currentCheckPoint->Position().x - 1, hero.Position().y});
    }
    Run(SpawnPlayers());
}

Routine GameManagerCustom::SpawnPlayers() {
    co_await Wait(respawnTime);
    const LevelManager& level = LevelManager::Instance();
    Character& hero = level.Player();
    // RevivePlayer set the scale to 0, so the hero stays unseen up to this line.
    hero.Object().SetScale(hero.Get<CharacterDead>().valueScale);
    level.currentCheckPoint->SpawnPlayer(hero);
    level.currentCheckPoint->Get<CheckPointPlus>().EnableEffectRevive();
    // Must be cleared before the held win is taken, or IsHeroDown would still be true and the win
    // would be held again.
    DialogRevivePlayer::isRetrive = false;
    if (std::exchange(heldWin, false)) TakeLevelEnd();
}

// True between the moment a win is decided or held and the moment Win shows it. Revives are free
// in that time.
bool GameManagerCustom::IsWinOnItsWay() const { return (decided || heldWin) && !won && !IsArenaMatch(); }

void GameManagerCustom::Pause(PauseKind kind) {
    // Its menu would lead out of the level before the win.
    if (!paused && kind == PauseKind::WithMenu && IsWinOnItsWay()) return;
    GameManager::Pause(kind);
    // The state is read again after the base call, so the menu opens only if the game really is
    // paused now.
    if (paused && kind == PauseKind::WithMenu && PauseMenu()) ShowDialogOf(*PauseMenu());
}

void GameManagerCustom::UnPause(PauseKind kind) {
    GameManager::UnPause(kind);
    // The menu is closed for either kind of pause.
    if (PauseMenu()) ExitDialogOf(*PauseMenu());
}
