#pragma once

#include "engine/render/drawable.h"
#include "level/scenery/area_look.h"

// The sky and the parallax layers. They are fitted to whatever the camera shows, at any zoom and screen
// shape.
class Backdrop : public Drawable {
public:
    void Show(const AreaLook& look);
    void Draw(Painter& painter) override;

    const Sprite& Sky() const { return sky; }

private:
    Sprite sky;
    std::vector<AreaLook::Layer> layers;
};

// Darkens the foot of the view, which gives the earth depth and sets off the controls.
class FootShade : public Drawable {
public:
    static void Describe(Schema<FootShade>& schema);
    void Draw(Painter& painter) override;

private:
    Sprite sprite;
};

// Leaves, snow or sparks that drift through the view without end.
class Motes : public Drawable {
public:
    static void Describe(Schema<Motes>& schema);
    void Draw(Painter& painter) override;

private:
    Sprite sprite;
    // On one screen.
    int count = 0;
    Vec2 velocity{};
    float sway = 0;
    float spin = 0;
    float size = 1;
};
