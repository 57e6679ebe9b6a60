#pragma once

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"

class Image;
class Label;

// Shows for a moment the gold that a video has earned, and then has the counters catch up.
class GoldReceivedPopup : public Singleton<GoldReceivedPopup> {
public:
    static void Describe(Schema<GoldReceivedPopup>& schema);

    void GetFreeVideo();

    void OnStart() override;

private:
    void Finish();

    Ref<Image> iconGold;
    Ref<Label> numberGold;
    SpriteAtlas spriteAtlasGoldGem;
    Ref<SceneObject> root, shadown;
    Sound soundFX;
};
