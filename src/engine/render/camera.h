#pragma once

#include "engine/scene/component.h"

// Shows the world around its object.
class Camera : public Component {
public:
    static constexpr float usualSize = 8;
    static constexpr Color usualBackground = Color::FromHex(0x3a2130);

    float size = usualSize;  // half the height of the view
    float leastWidth = 0;    // on a narrow screen the view grows until it is this wide
    Vec2 shake{};            // moves the picture, but not the view that the game reckons with
    Color background = usualBackground;

    static void Describe(Schema<Camera>& schema);

    // The one enabled last, if there is one.
    static Camera* Main();
    // What the main camera sees; without one, the usual size around the origin.
    static Rect MainView();
    static Transform WorldToPixels();
    // Where a point of the world is in the interface.
    static Vec2 WorldToLayout(Vec2 point);

    Rect View() const;

    void OnEnable() override;
};
