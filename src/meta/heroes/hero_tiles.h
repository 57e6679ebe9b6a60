#pragma once

#include "engine/scene/component.h"

class Image;
class Label;

// One hero in the hero screen's list. Picking one that is owned makes it the hero of the game.
class ItemSelectHeroUpdate : public Component {
public:
    static void Describe(Schema<ItemSelectHeroUpdate>& schema);

    void SetContent(int row);
    void OnClickHero();
    bool IsSelected() const;

    void OnCreate() override;

private:
    void UpdateSelected(int pickedId);
    void Refresh();

    Ref<Image> AvartaImg, IconCheckImg;
    Ref<Label> NumLevelTxt;
    Ref<SceneObject> IconTop;
    // Frames the hero that the card shows, owned or not.
    Ref<SceneObject> pickedFrame;
    Ref<SceneObject> levelBadge;
    int heroId = 0;
};

// Builds the tiles anew whenever the hero screen opens.
class LoadHeroUi : public Component {
public:
    static void Describe(Schema<LoadHeroUi>& schema);

    void LoadHero();

    void OnEnable() override { LoadHero(); }

private:
    Ref<SceneObject> TabHero;
    // Lists the heroes that are for sale, too.
    bool IsLoadHeroLock = false;
};
