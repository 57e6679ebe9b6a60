#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "meta/wheel/prize.h"

// Takes the payment for a spin, and sees it through to the prize. It lives for the whole run.
class SpinController : public Component {
public:
    static constexpr int spinPrice = 200;
    // The newest one.
    static inline Ref<SpinController>& Instances = GameWide<Ref<SpinController>>();

    static void Describe(Schema<SpinController>& schema);

    static int NumSpinFree();
    static bool CanAffordSpin();
    // From the payment until the prize is shown.
    bool IsSpinUnderWay() const { return isClickSpin || isPlaying; }

    void OnClickSpinFree();
    void OnClickSpinGold();
    // For development: a spin for nothing.
    void OnClickSpinDemo() { Run(HandleRunSpin()); }
    static void HandRunningSpin();
    void OnStartSpinning();
    void OnSpinFinish();
    // The wheel has gone with its scene. What it drew waits for the screen's return.
    void AbandonSpin() { isClickSpin = isPlaying = false; }

    // A paid spin's prize is drawn and stored with the payment, and stays stored until it is claimed: one
    // that a scene change, a quit or a kill of the game cut short waits on the wheel's screen.
    static std::optional<Prize> UnclaimedPrize();
    static void ForgetUnclaimedPrize();

    static void GiveFreeRounds();
    // Also readies the wheel's screen for them.
    static void RestFreeRound();

    // For a screen that refills as it opens, and asks before a last free spin is left behind.
    static void HandleOpenDialog();
    void HandCloseDialog() { isMissOutOpen = false; }
    void OnClickButtonX();
    bool isCloseDialog() const { return isPlaying || isMissOutOpen; }

    void OnCreate() override;
    void OnStart() override;

private:
    static bool DrawPrize();
    void StartPaidSpin();
    Routine HandleRunSpin();

    bool isClickSpin = false;
    bool isPlaying = false;
    bool isMissOutOpen = false;
};
