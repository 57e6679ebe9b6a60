#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Label;

// One row for each hero of the shop file that is still on sale.
class DialogShopCharacter : public Singleton<DialogShopCharacter> {
public:
    static void Describe(Schema<DialogShopCharacter>& schema);

    void ShowContent();
    void ShowAnimation();

private:
    Template itemCharacter;
    Ref<SceneObject> root;
    Ref<Label> textNofif;
    bool isBuilt = false;
};

// The one row that pays gold for a video.
class DialogShopGoldGem : public Component {
public:
    static void Describe(Schema<DialogShopGoldGem>& schema);

    void ShowContent();
    void ShowAnimation();

private:
    Template itemGoldFreeVideo;
    Ref<SceneObject> root;
};
