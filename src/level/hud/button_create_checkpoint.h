#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Image;
class Label;

// Held until its ring is full, it plants a checkpoint where the hero stands, for gold.
class ButtonCreateCheckpoint : public Singleton<ButtonCreateCheckpoint> {
public:
    // The next checkpoint that the hero touches is the one just planted.
    static inline bool& isChecked = GameWide(false);

    static void Describe(Schema<ButtonCreateCheckpoint>& schema);
    void OnEnable() override { ShowPrice(); }
    void OnStart() override;

    void ButtonPressed();
    void PressedOut();
    // Usable exactly when that much gold covers the price.
    void DisableButtonCheckpoint(int gold);

private:
    int Price() const;
    void ShowPrice();
    void UpdateBar();
    void Plant();
    void HandleGoldCheckPoint(int gold);

    Ref<SceneObject> progressBarCheckpoint;
    Ref<Image> ForegroundBar;
    Ref<Label> textPrice;
    Template checkPoint, effectGold;
    int numGold = 150;
    int countHold = 0;
};
