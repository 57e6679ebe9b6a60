/*
 * Gives the arena its own checkpoint and its own revive dialog. ResetDialog sets the price and the
 * wait, OnFrame runs the wait down and revives for free at its end, and the gold button revives at
 * once. Both ways go through Close, which clears isTimeStarted, the shared flag without which
 * OnFrame does nothing.
 */
#include "arena/match/game_manager_pvp.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/flow/check_point_plus.h"
#include "level/flow/game_manager_custom.h"
#include "level/hud/gui_manager_custom.h"

namespace {

constexpr int firstPrice = 50;
constexpr auto waitForFreeRevive = 15s;

// An arena map's checkpoint. The hero comes back at it under its ward.
class CheckPointPVP : public CheckPointPlus {
public:
    static void Describe(Schema<CheckPointPVP>& schema);
};

// After a death in the boss zone: come back at once for gold, or for free after a wait.
class DialogRevivePVP : public DialogRevivePlayer {
public:
    static void Describe(Schema<DialogRevivePVP>& schema);

    void ResetDialog() override;
    void ButtonReviveByGold() override;
    void OnFrame() override;

private:
    void Close();

    Ref<Label> textTimeRevive;
    Seconds timeRevive{};
};

const Components<CheckPointPVP, DialogRevivePVP> revives;

void CheckPointPVP::Describe(Schema<CheckPointPVP>& schema) { schema.Extends<CheckPointPlus>(); }

void DialogRevivePVP::Describe(Schema<DialogRevivePVP>& schema) {
    schema.Extends<DialogRevivePlayer>()
        .Required("textTimeRevive", &DialogRevivePVP::textTimeRevive)
        .Shown("timeRevive", &DialogRevivePVP::timeRevive)
        .Handler("ButtonReviveByGold", &DialogRevivePVP::ButtonReviveByGold);
}

void DialogRevivePVP::ResetDialog() {
    // The base resets first, so that the arena's price and wait have the last word.
    DialogRevivePlayer::ResetDialog();
    Gold = firstPrice;
    timeRevive = waitForFreeRevive;
}

void DialogRevivePVP::OnFrame() {
    if (!GameManagerCustom::isTimeStarted) return;
    // A match decided during the wait closes the dialog without a revive.
    if (GameManagerPVP::Instance().IsDecided()) return Close();
    timeRevive -= Seconds(Time::Delta());
    // Without the lower bound, a last frame at -0.02 would be shown as "-0".
    textTimeRevive->SetText(fmt::format("{:.0f}", std::max(timeRevive.count(), 0.f)));
    if (timeRevive > 0s) return;
    // Closing clears isTimeStarted, so the next frame cannot revive a second time.
    Close();
    RevivePlayer();
}

void DialogRevivePVP::ButtonReviveByGold() {
    // At a price of 50, 49 gold is refused and 50 is enough. After a refusal the dialog stays open
    // and the free wait runs on.
    if (GUIManagerCustom::Instance().Gold() < Gold) return;
    DialogRevivePlayer::ButtonReviveByGold();
    Close();
}

void DialogRevivePVP::Close() {
    ExitDialogOf(*this);
    GameManagerCustom::isTimeStarted = false;
    timeRevive = waitForFreeRevive;
}

}  // namespace
