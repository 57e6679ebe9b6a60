#pragma once

#include "core/auto_singleton.h"

class Button;
class Label;
class TabClaimRewarSpin;

// The prize wheel's screen.
class DialogSpin : public AutoSingleton<DialogSpin> {
public:
    Ref<TabClaimRewarSpin> TabClaimReward;

    static void Describe(Schema<DialogSpin>& schema);

    // Takes the cover away, too.
    void ShowButtonSpin(bool show);
    // While the wheel turns, a cover stands in for the buttons and the screen cannot be closed.
    void SpinRunning(bool running);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Ref<Button> ButtonSpinFree, ButtonSpinGold;
    Ref<SceneObject> Loading;
    Ref<Label> NumSpinFreeText;
};

// Shows the cooldown while there is no free spin, and refills them once it has run out.
class ButtonSkipTimeSpin : public Component {
public:
    static void Describe(Schema<ButtonSkipTimeSpin>& schema);

    static void OnClickSkipTimer();

    void OnLateFrame() override;

private:
    Ref<Button> button;
    Ref<Label> TimerText;
    // Takes the place of the countdown.
    Ref<SceneObject> readyCaption;
};
