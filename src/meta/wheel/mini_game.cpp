/*
 * Holds the parts that games of chance share: rewards that can be shown, hidden and won, and a
 * game that collects them and sends a round through its controller. SetupGame has to run before a
 * round, because ApplyLayout fills the list of rewards in play. Derived games supply the draw and
 * the round itself.
 */
#include "meta/wheel/mini_game.h"

#include "core/data/connect_data.h"
#include "engine/scene/schema.h"
#include "meta/wheel/mini_game_controller.h"

using UtilsLocal::Cn;

namespace {

constexpr std::array columns{
    &SpinDetail::Value1_Gold,    &SpinDetail::Value2_Ticket,  &SpinDetail::Value3_Booster,
    &SpinDetail::Value4_Free,    &SpinDetail::Value5_Gold,    &SpinDetail::Value6_Metarial_Hero,
    &SpinDetail::Value7_Booster, &SpinDetail::Value8_Booster,
};

// At the player's level. Whatever lies outside the table is worth 1.
int TableValue(std::size_t column) {
    // Level 3 reads row 2; in column 1 that is Value2_Ticket. A level of 0 gives row -1 and so the
    // value 1.
    const int row = Cn->MyItem.Level - 1;
    const bool isListed = row >= 0 && row < std::ssize(Cn->TblSpin) && column < columns.size();
    return isListed ? Cn->TblSpin[row].*columns[column] : 1;
}

}  // namespace

void MiniGame_Reward::Describe(Schema<MiniGame_Reward>& schema) {
    schema.Field("Probability", &MiniGame_Reward::Probability)
        .Field("_AttachToCaller", &MiniGame_Reward::attachToCaller)
        .Field("_EndGame", &MiniGame_Reward::endGame)
        .Field("_OnRewarded", &MiniGame_Reward::onRewarded);
}

void MiniGame_Reward::Execute(MiniGame& game, const SceneObject* caller) {
    Show(caller);
    if (endGame && game.controller) game.controller->StopGame();
    onRewarded();
}

void MiniGame_Reward::Show(const SceneObject* caller) {
    Object().SetActive(true);
    if (attachToCaller && caller) Object().SetPosition(caller->Position());
}

void MiniGame::Describe(Schema<MiniGame>& schema) {
    schema.Field("_Controller", &MiniGame::controller)
        .Required("_Rewards", &MiniGame::rewardHolder)
        .Field("_SetupGameOnEnable", &MiniGame::setupGameOnEnable)
        .Field("_OnStart", &MiniGame::onStart)
        .Handler("TryPlayingRound", &MiniGame::TryPlayingRound);
}

void MiniGame::OnEnable() {
    if (setupGameOnEnable) After(0s, &MiniGame::SetupGame);
}

void MiniGame::SetupGame() {
    ApplyLayout();
    onStart();
}

void MiniGame::ApplyLayout() {
    const auto all = rewardHolder->AllInChildren<MiniGame_Reward>();
    rewards.assign(all.begin(), all.end());
    // Comes before the Hide calls below: Hide switches objects off, and PrizeWheel's filter drops
    // those that are off.
    FilterRewards();
    for (std::size_t column = 0; column < all.size(); ++column) {
        // The column counts over all children, not just those in play, so a reward left out still
        // uses up its column and the fourth child gets Value4_Free either way.
        all[column]->SetContent(TableValue(column));
        all[column]->Hide();
    }
    std::erase_if(rewards, [](const auto& reward) { return reward->Probability <= 0; });
}

void MiniGame::TryPlayingRound() {
    if (controller)
        controller->ValidateRound();
    else
        StartRound();
}
