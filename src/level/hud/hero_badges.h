#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;

// The selected hero's face.
class PlayerHeadIngame : public Component {
public:
    static void Describe(Schema<PlayerHeadIngame>& schema);
    void OnStart() override;

private:
    Ref<Image> imageChar;
};

// The selected hero's weapon, on the throw button.
class BulletUIIngame : public Component {
public:
    static void Describe(Schema<BulletUIIngame>& schema);
    void OnStart() override;

private:
    Ref<Image> imageChar;
    // For a hero without a weapon of its own.
    Sprite nameBulletUI;
};
