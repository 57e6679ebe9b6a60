#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"
#include "meta/missions/mission_slot.h"

class Button;
class Image;
class Label;

// One mission on the daily-missions screen: how far it has come, and the button that claims it.
class MissionDefinition : public Component {
public:
    static void Describe(Schema<MissionDefinition>& schema);

    virtual void LoadMission();
    virtual void OnClickClaim();

    void OnEnable() override { LoadMission(); }

protected:
    MissionSlot Slot() const { return {IdTypeMission}; }
    bool IsReached() const { return Slot().Progress() >= numTotalNeed; }
    virtual void ShowReward();
    // Records a completion, and begins the next round.
    void ResetMission();
    void UpdateUi();

    MissionDaily missionDaily;
    int numTotalNeed = 0;

private:
    int IdTypeMission = 0;
    Ref<Label> NameMissionText, NumCompleText;
    Ref<Image> ProgressMissionImage;
    Ref<Button> ButtonClaim;
    // Shown while it can be claimed.
    Ref<SceneObject> highlight;
};

// One of the day's three missions, which pay gold.
class MissionChild : public MissionDefinition {
public:
    static void Describe(Schema<MissionChild>& schema);

    void LoadMission() override;

private:
    Ref<Image> picture;
    std::vector<Sprite> picturesById;
    Ref<Label> goldText;
};

// The mission that is completed by claiming the others.
class MissionMain : public Singleton<MissionMain, MissionDefinition> {
public:
    void LoadMission() override;
    void OnClickClaim() override;

private:
    void ShowReward() override;
};
