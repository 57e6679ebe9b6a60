#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

class Image;
class Label;

enum class StateBooster { Available, NotAvailable, Lock, Selecteed, Nothing };

// One slot of the booster bar. A tap chooses its booster for the next match, or says how to come by it.
class BoosterDefinition : public Component {
public:
    static void Describe(Schema<BoosterDefinition>& schema);

    void LoadContent(int id, int levelUnlock);
    void OnClickBooster();

    void OnCreate() override;

private:
    void BoosterCallback(int clickedId);
    void UpdateValue();
    void UpdateUi();

    Ref<Label> NumValueText;
    Ref<Image> BgStateImage, BoosterImage, stateBadge;
    Color ColorSelect;
    StateBooster _stateBooster = StateBooster::Nothing;
    int _idBooster = 0, _levelUnlock = 0, _numValue = 0;
};

// Says what the chosen booster does.
class InfoBooster : public Component {
public:
    static void Describe(Schema<InfoBooster>& schema);

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void BoosterCallback(int clickedId);
    void Refresh();
    void ShowUi(bool shown) { Object().SetScale(shown ? 1.f : 0.f); }

    Ref<Label> InfoText;
};

// Shows, away from the bar, the booster that the player would take into a match now.
class ChosenBooster : public Component {
public:
    static void Describe(Schema<ChosenBooster>& schema);

    void OnFrame() override;

private:
    Ref<Image> icon;
    Ref<Label> count;
    Ref<SceneObject> whenChosen, whenNone;
};
