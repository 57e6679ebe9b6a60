#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// Scenery that the kind of play and the level's place choose. Each list holds one piece of every area that
// its scenes reach, and the chosen piece's area dresses that part of the level; where a list chooses nothing,
// the level's own area does.

// Chooses the backdrop by the level's season, and sizes it for a phone's screen.
class ResolutionScale : public Component {
public:
    static void Describe(Schema<ResolutionScale>& schema);
    void OnStart() override;

    std::optional<Sprite> Chosen() const;

private:
    float resolutionSmall = 1, resolutionLarge = 1;
    std::vector<Sprite> listSprite;
};

// Chooses the ground, caves and pits by the level's band.
class ManagerTerrain : public Component {
public:
    static void Describe(Schema<ManagerTerrain>& schema);

    std::optional<Sprite> Chosen() const;

private:
    std::vector<Sprite> listSpriteTop;
};

// Switches on the extras of the sky and waterfall levels, and repeats a backdrop in a row.
class SpawnBackground : public Component {
public:
    static void Describe(Schema<SpawnBackground>& schema);
    void OnStart() override;

private:
    float numberBackgrounds = 0;
    Ref<SceneObject> background, root, Sky, waterFall;
};
