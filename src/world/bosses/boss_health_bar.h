#pragma once

#include "engine/scene/component.h"

class Boss;
class Health;
class Image;
class Label;

// A boss's name and health. A pale trail shows what the last hits took.
class BossHealthBar : public Component {
public:
    static void Describe(Schema<BossHealthBar>& schema);

    // The bar goes when that boss is beaten.
    void Follow(const Boss& boss);
    void OnFrame() override;

private:
    Ref<Health> health;
    Ref<Label> title;
    Ref<Image> fill, trail;
};
