#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Label;

// Reveals the stars of a won level one by one, or pays a golem's materials. It must open before the level's
// coins are banked.
class DialogVictory : public Singleton<DialogVictory> {
public:
    static void Describe(Schema<DialogVictory>& schema);
    void OnEnable() override;

    void ShowCoinsCurrent();

private:
    void PayMaterials();
    Routine Reveal();

    std::vector<Ref<SceneObject>> listStars, listButtons;
    Ref<Label> textGoldLevel, textMaterials;
    Ref<SceneObject> startsObj, materialsObj, buttonReplay;
    Sound starFX;
};
