#pragma once

#include "engine/scene/singleton.h"

class Character;

// Keeps the camera on the player and inside the level, and shakes it.
class CameraController : public Singleton<CameraController> {
public:
    static void Describe(Schema<CameraController>& schema);

    bool followsPlayer = true;

    // Half the height of the view.
    void SetZoom(float halfHeight);
    // The shake is as wide as the intensity times the duration left, which runs down at `decay` a second.
    void Shake(float intensity, float duration, float decay);
    void TeleportCameraToTarget();

    void OnStart() override { TeleportCameraToTarget(); }
    void OnLateFrame() override;

protected:
    // Where in the view the player should be, from (0, 0), its bottom left corner, to (1, 1).
    virtual Vec2 Framing(const Character& /*player*/) { return {0.5f, 0.5f}; }

private:
    void FollowPlayer();
    Vec2 CentreFor(Vec2 framing) const;
    Vec2 Confined(Vec2 centre) const;
    Vec2 NextShake();

    Vec2 centre{}, velocity{};
    float shakeIntensity = 0, shakeDuration = 0, shakeDecay = 0;
};
