#pragma once

#include "engine/scene/component.h"
#include "kit/paths/path.h"

// Moves its object along points, which are given from where it stands at its start.
class PathMovement : public Component, public Path {
public:
    static void Describe(Schema<PathMovement>& schema);

    // How many seconds of the path lie behind it at its start.
    float phase = 0;

    // The index of the point that it is heading for.
    int NextPoint() const { return At(Clock()).nextPoint; }
    float Clock() const { return phase + static_cast<float>(travelled); }
    virtual bool IsWaiting() const { return false; }
    virtual void Restart();

    void OnStart() override;
    void OnFrame() override;

private:
    void TakePlace();

    Vec2 origin{};
    double travelled = 0;
};

// A floor on a path.
class MovingPlatform : public PathMovement {
public:
    static void Describe(Schema<MovingPlatform>& schema);

    // It sets off when the player first steps on it.
    bool waitsForPlayer = false;

    bool IsWaiting() const override { return waitsForPlayer && !boarded; }
    void Restart() override;

    void OnCollisionEnter(Collider& other) override;

private:
    bool boarded = false;
};
