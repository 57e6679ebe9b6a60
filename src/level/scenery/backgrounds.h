#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// Scenery that chooses itself when the scene starts.

// Shows the backdrop of the level's season, sized for a phone's screen.
class ResolutionScale : public Component {
public:
    static void Describe(Schema<ResolutionScale>& schema);
    void OnStart() override;

private:
    float resolutionSmall = 1, resolutionLarge = 1;
    std::vector<Sprite> listSprite;
};

// Shows the terrain top of the level's band.
class ManagerTerrain : public Component {
public:
    static void Describe(Schema<ManagerTerrain>& schema);
    void OnStart() override;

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

// Shows one of its sprites at random.
class BackgroundManager : public Component {
public:
    static void Describe(Schema<BackgroundManager>& schema);
    void OnStart() override;

private:
    std::vector<Sprite> backgrounds;
};
