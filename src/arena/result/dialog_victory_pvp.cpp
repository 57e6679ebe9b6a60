/*
 * Shows the result of an arena match and settles with the opponent whether there is a rematch.
 * SpawnPlayerInfo fills two rows, and the slots, the rows and the wishes for a rematch share one
 * index: 0 for the local player, 1 for the opponent. A press on replay publishes the player's
 * rating and goes out as a remote call; the scene is loaded again once both have asked.
 * ButtonConfirm leaves for the menu instead.
 */
#include "arena/result/dialog_victory_pvp.h"

#include "arena/hud/player_overview_panel.h"
#include "arena/match/game_manager_pvp.h"
#include "arena/network/player_element_pvp.h"
#include "core/events/relay.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr int me = 0, opponent = 1;
// The winner stands higher.
constexpr std::array<float, 2> slotX{-289, 260};
constexpr float winnerY = 16, loserY = -60;
constexpr Vec2 rowInSlot{0, 28};

}  // namespace

void PlayerInfoWinLose::Describe(Schema<PlayerInfoWinLose>& schema) {
    schema.Required("textName", &PlayerInfoWinLose::textName)
        .Required("textPoint", &PlayerInfoWinLose::textPoint)
        .Required("textToast", &PlayerInfoWinLose::textToast)
        .Required("Avatar", &PlayerInfoWinLose::Avatar)
        .Required("toastPlayAgain", &PlayerInfoWinLose::toastPlayAgain)
        .Required("coinsPVP", &PlayerInfoWinLose::coinsPVP);
}

// Without an entry the name and the avatar stay as the prefab has them; the points are filled in
// either way.
void PlayerInfoWinLose::SetValue(const PlayerOverviewUI* entry, MatchResult::Points points) {
    if (entry) {
        textName->SetText(entry->textName->Text());
        Avatar->sprite = entry->Avatar->sprite;
    }
    const bool gained = points.change > 0;
    // A loss brings its own minus sign, so only a gain needs one added: 1015 after a gain of 15
    // reads "1015(+15)", 985 after a loss of 15 reads "985(-15)", and no change reads "(0)".
    textPoint->SetText(fmt::format("{}({}{})", points.total, gained ? "+" : "", points.change));
    coinsPVP->SetActive(gained);
}

void PlayerInfoWinLose::SendPlayAgain() {
    textToast->SetText("I want to play again?");
    toastPlayAgain->SetActive(true);
}

void DialogVictoryPVP::Describe(Schema<DialogVictoryPVP>& schema) {
    schema.Required("PlayerOverviewEntryPrefab", &DialogVictoryPVP::PlayerOverviewEntryPrefab)
        .Required("listPosPlayer", &DialogVictoryPVP::listPosPlayer)
        .Required("ButtonHome", &DialogVictoryPVP::ButtonHome)
        .Required("IconLoading", &DialogVictoryPVP::IconLoading)
        .Required("buttonReplay", &DialogVictoryPVP::buttonReplay)
        .Required("titleWin", &DialogVictoryPVP::titleWin)
        .Required("titleFail", &DialogVictoryPVP::titleFail)
        .Handler("ButtonConfirm", &DialogVictoryPVP::ButtonConfirm)
        .Handler("ButtonReplay", &DialogVictoryPVP::ButtonReplay);
}

void DialogVictoryPVP::OnStart() {
    // The outcome is ignored on purpose of the wait: a failed delivery ends it just as a
    // successful one does, so the player can go home in both cases.
    Relay::dlgBackendSetRankCallback.Connect(*this, [this](bool) {
        IconLoading->SetActive(false);
        ButtonHome->SetActive(true);
    });
}

void DialogVictoryPVP::OnFrame() {
    const wire::Player* other = GameManagerPVP::GetPlayerOther();
    // Asked anew in each frame, because the opponent can leave while the result is on screen, and
    // then nobody is there to accept a rematch.
    buttonReplay->SetActive(other && !ArenaRooms().IsAway(other->actor));
}

void DialogVictoryPVP::SpawnPlayerInfo(const MatchResult& result) {
    (result.isWin ? titleWin : titleFail)->SetActive(true);
    Audio::Play(result.isWin ? "Victory" : "Fail");

    const PlayerOverviewPanel& panel = PlayerOverviewPanel::Instance();
    for (const int side : {me, opponent}) {
        SceneObject& slot = *listPosPlayer[side];
        // The comparison is true for the winner's slot. After a loss it is false for the local
        // player, who gets -60, and true for the opponent, who gets 16.
        slot.SetLocalPosition({slotX[side], result.isWin == (side == me) ? winnerY : loserY});
        rows[side] = Spawn(PlayerOverviewEntryPrefab, {.position = rowInSlot, .parent = &slot})
                         .Get<PlayerInfoWinLose>();
        rows[side]->SetValue(side == me ? panel.Mine() : panel.Other(),
                             side == me ? result.mine : result.other);
    }
    // A wish can arrive before the rows exist. SendPlayAgain has then only noted it, as ShowWishes
    // skips a missing row, and it becomes visible here.
    ShowWishes();
}

void DialogVictoryPVP::ShowWishes() {
    for (const int side : {me, opponent}) {
        if (rows[side] && wantsRematch[side]) rows[side]->SendPlayAgain();
    }
}

void DialogVictoryPVP::ButtonConfirm() {
    GameManagerPVP::isLeaveGame = true;
    GameManagerPVP::PayCoins();
    StopListening();
    Scenes::Load("MenuPVP");
    AdsManager::Instance().ShowInterstitial("win_lose_pvp");
}

void DialogVictoryPVP::ButtonReplay() {
    // The rematch is played for the rating that this match has left. Sent first, it is known on both sides,
    // and so is that this player has yet to load the rematch: the race starts when both have.
    ArenaRooms().Publish(
        {{wire::playerPoint, PlayerElementPVP::InitPoint()}, {wire::playerLoadedLevel, false}});
    // If the opponent has asked already, this press completes the pair and starts the rematch for
    // both. Otherwise it only announces the wish. The own flag is not set here but in
    // SendPlayAgain, when the call comes back to its sender.
    if (wantsRematch[opponent]) {
        ArenaRooms().Call(wire::loadScene);
    } else {
        ArenaRooms().Call(wire::sendPlayAgain, MyActor());
    }
}

void DialogVictoryPVP::OnRemoteCall(const wire::RemoteCall& call, int sender) {
    // A press on the last match's panel that was still on its way belongs to no match that is under way.
    if (!IsArenaMatch() || !GameManagerPVP::Instance().IsDecided()) return;
    // Each player asks for itself alone, and the other one cannot start a rematch that this one has not asked
    // for.
    if (call.arguments == std::vector<wire::Value>{sender})
        call.Route(wire::sendPlayAgain, *this, &DialogVictoryPVP::SendPlayAgain);
    // A player who presses second sends loadScene without having sent a wish, so the own flag is
    // still false on that side. The test for the own call lets it through there, while on the
    // other side the flag is already set.
    if (IsMe(sender) || wantsRematch[me]) call.Route(wire::loadScene, *this, &DialogVictoryPVP::LoadScene);
}

// Runs for the own wish as well as for the opponent's. When both press before either wish has
// arrived, neither sends loadScene, so each side loads the scene by itself on the second wish.
void DialogVictoryPVP::SendPlayAgain(int actor) {
    wantsRematch[IsMe(actor) ? me : opponent] = true;
    ShowWishes();
    // Both asked at the same moment.
    if (wantsRematch[me] && wantsRematch[opponent]) LoadScene();
}

void DialogVictoryPVP::LoadScene() {
    GameManagerPVP::PayCoins();
    // Puts this player's published values back to those of a fresh match before the scene loads,
    // or the lives, the position and the outcome of the last match would carry over into the
    // rematch.
    ArenaRooms().Publish({{wire::playerLives, PlayerElementPVP::FullLives()},
                          {wire::playerPosition, 0.f},
                          {wire::playerCheckWin, 0},
                          {wire::maxItemSkill, PlayerElementPVP::MAX_ITEMS}});
    WinClaims::SetOut();
    // Loads the scene under its own name again, so the rematch begins with new scene objects.
    Scenes::Load(Scenes::Name());
}
