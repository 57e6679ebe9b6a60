/*
 * Shows the prize of a finished spin and pays it at most once. ShowClaimReward keeps the prize in
 * `unclaimed`, and both the claim button and the event of an earned double prize lead to
 * HandleClaimReward, which empties it.
 */
#include "meta/wheel/tab_claim_rewar_spin.h"

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/wheel/spin_controller.h"
#include "services/ads/rewarded_video.h"

void TabClaimRewarSpin::Describe(Schema<TabClaimRewarSpin>& schema) {
    using Self = TabClaimRewarSpin;
    schema.Needs<DialogManager>()
        .Required("NumText", &Self::NumText)
        .Required("nameText", &Self::nameText)
        .Required("RewardImage", &Self::RewardImage)
        .Handler("OnClickClaim", &Self::OnClickClaim)
        .Handler("OnClickClaimX2", &Self::OnClickClaimX2);
}

void TabClaimRewarSpin::OnCreate() {
    Listen<DoublePrizeEarned>([this](const auto&) { HanleDoubleReward(); });
}

void TabClaimRewarSpin::ShowClaimReward(Prize prize) {
    unclaimed = prize;
    NumText->SetText(Numbered("x", prize.count));
    nameText->SetText(prize.Name());
    RewardImage->sprite = prize.Icon();
    ShowDialogOf(*this);
    // From here on another spin can be bought, so the panel goes up first.
    SpinController::Instances->OnSpinFinish();
}

void TabClaimRewarSpin::OnClickClaimX2() { RewardedVideo::Instance().ShowVideo(TypeVideo::Spin, "menu"); }

// Closing the panel claims too, so that the back key loses no prize.
void TabClaimRewarSpin::HandleClaimReward(int multiplier) {
    // Emptied before paying, so that a second claim, such as a video's reward after the panel was
    // closed, finds nothing to pay.
    const auto prize = std::exchange(unclaimed, std::nullopt);
    if (!prize) return;
    prize->Pay(multiplier);
    SpinController::ForgetUnclaimedPrize();
    Audio::Play("Purchase");
    // When the closing itself made the claim, there may be nothing left to close.
    if (Get<DialogManager>().IsOpen()) ExitDialogOf(*this);
}
