#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Label;
struct GameItemsEvent;

// A time challenge's clock and its count of boxes, which decide between its two endings.
class ChallengenUI : public Singleton<ChallengenUI> {
public:
    static void Describe(Schema<ChallengenUI>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnItems(const GameItemsEvent& event);
    void RunOut();
    // The end of a level whose time has run out.
    void RestartLevel();

    Ref<Label> textTime, textLimit, textBoxes;
    Ref<SceneObject> box, textTimeOut;
    Sound soundWin, soundLose;
    bool pauseTime = false;
};
