#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// A picture in the interface. It fills its object's rectangle: by its slices if the sprite has any, and
// otherwise as large as it can without losing its shape. An object without a size shows the sprite as it was
// drawn.
class Image : public Drawable {
public:
    // The way in which the picture grows with `fillAmount`. The round one sets out from the top.
    enum class Fill { Right, Clockwise };

    Sprite sprite;
    Sprite standIn;  // shown in its place while set
    float fillAmount = 1;
    Fill fill = Fill::Right;
    bool keepShape = true;
    bool solid = false;  // without a sprite it shows its plain colour

    static void Describe(Schema<Image>& schema);

    void Draw(Painter& painter) override;

private:
    const std::string& SpriteName() const { return sprite.Name(); }
    Rect AreaFor(Sprite shown) const;
};

void Read(const Data& data, Image::Fill& fill);
