#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"
#include "level/challenge/challenge_record.h"

// Turns a level into a time challenge, and keeps its state. In any other play mode it does nothing.
class ChallengeUIManager : public Singleton<ChallengeUIManager> {
public:
    DataLevelChallenge record;
    // Still to break.
    int numberBoxes = 0;

    static void Describe(Schema<ChallengeUIManager>& schema);
    void OnCreate() override;
    void OnStart() override;

    float TimeRun() const { return float(elapsed); }
    float TimeOut() const { return record.timeOut; }
    void RunClock() { elapsed += Time::Delta(); }
    // Whether the player has touched a control yet.
    bool IsClickedButton();

    // After the win.
    void HandlePlayer();
    Routine ButtonOff();
    void HandleButtonGold();
    Vec2 GoldCounterPosition() const { return buttonGold->Position(); }

private:
    // The challenge's pieces of the HUD, and the parent of each.
    std::vector<Template> listChallengenUI;
    std::vector<Ref<SceneObject>> listRoot;
    Ref<SceneObject> controls, buttonGold;

    double elapsed = 0;
    bool isClicked = false;
};
