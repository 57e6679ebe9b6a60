#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// Shows a sprite around its pivot.
class SpriteRenderer : public Drawable {
public:
    // How the sprite fills `size`.
    enum class Mode { Stretched, Sliced, Tiled };

    Sprite sprite;
    Vec2 size{};  // a side of 0 is the sprite's own
    Mode mode = Mode::Stretched;
    bool flipX = false;
    bool additive = false;

    static void Describe(Schema<SpriteRenderer>& schema);

    void Draw(Painter& painter) override;
};

void Read(const Data& data, SpriteRenderer::Mode& mode);
