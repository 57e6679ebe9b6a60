#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Label;

// Reveals the stars of a won level one by one, or shows a golem's materials. What it shows was stored with
// the win.
class DialogVictory : public Singleton<DialogVictory> {
public:
    static void Describe(Schema<DialogVictory>& schema);
    void OnEnable() override;

    void ShowCoinsCurrent();

private:
    void ShowMaterials();
    Routine Reveal();

    std::vector<Ref<SceneObject>> listStars, listButtons;
    Ref<Label> textGoldLevel, textMaterials;
    Ref<SceneObject> startsObj, materialsObj, buttonReplay;
    Sound starFX;
};
