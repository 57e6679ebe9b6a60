#pragma once

#include "engine/scene/action.h"
#include "engine/scene/singleton.h"

class Canvas;

// Points at the arena's button when the player has just earned it.
class DialogTutorialsArena : public Singleton<DialogTutorialsArena> {
public:
    bool isTutActive = false;

    static void Describe(Schema<DialogTutorialsArena>& schema);

    Routine ShowTutorials();
    void SaveTutorialsDone();

private:
    Ref<SceneObject> rectHand;
    Ref<Canvas> arenaButton;
    Action otherwise;  // takes its turn when the hint does not show
};
