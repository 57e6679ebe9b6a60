#pragma once

#include "engine/render/drawable.h"
#include "level/scenery/patch.h"

// Draws those of its patches that the camera sees.
class Patchwork : public Drawable {
public:
    std::vector<Patch> patches;

    static void Describe(Schema<Patchwork>& schema);
    void Draw(Painter& painter) override;

private:
    // Units a second at which the pattern slides through the patches, for water.
    float flow = 0;
};

// The lid of a secret room. It fades away when the hero steps in.
class FalseGround : public Patchwork {
public:
    void OnTriggerEnter(Collider& other) override;
};

// A row of one sprite, fitted to its width, and a box collider as wide: a ledge or a bed of spikes.
class TerrainStrip : public Patchwork {
public:
    static void Describe(Schema<TerrainStrip>& schema);
    void OnCreate() override;

private:
    Sprite sprite;
    float width = 1;
    // How many cells one copy of the sprite is drawn for.
    float span = 1;
    // The collider stops this far short of each end.
    float margin = 0;
};
