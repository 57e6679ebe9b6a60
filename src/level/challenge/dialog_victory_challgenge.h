#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Image;
class Label;

// The labels of one time tier.
struct ListTextTime {
    Ref<Label> textTime, textGold;
};

void ReadField(const Data& data, ListTextTime& row, SceneObject& owner);

// The result of a won time challenge. Stars go by the best time ever, and each pays its gold once.
class DialogVictoryChallgenge : public Singleton<DialogVictoryChallgenge> {
public:
    static void Describe(Schema<DialogVictoryChallgenge>& schema);
    void OnFrame() override;

    void ShowDialog();
    // The stars of the best time, -1 for none.
    int GetTimeBest() const;
    // This win brings no new star.
    bool isCompare2TimeBest() const;

private:
    void SaveBestTime();
    void SetLevelLast();
    void ShowTiers();
    void ShowButtons();
    Routine ShowTimes();
    Routine EffectGold();
    void HandleGold();
    int paidStarsBefore = 0;

    Ref<Image> imageBG;
    Ref<SceneObject> rootTimeLimit, title, buttonMenu, buttonReplay;
    Ref<Label> textTimeCurrent, textTimeBest;
    std::array<ListTextTime, 3> listTextTime;
    std::vector<Ref<SceneObject>> listIconTime, listParGold;
    Sound soundStar, soundClaimGold;
};
