#pragma once

#include "engine/scene/component.h"

class Backdrop;
class Patchwork;
struct AreaLook;
struct LevelLayout;

// Dresses a level in the look of its area, from the sky to the grass in front of the hero's feet.
// The backdrop's ResolutionScale and this object's ManagerTerrain may choose another area for the backdrop
// and for the terrain.
class Scenery : public Component {
public:
    static void Describe(Schema<Scenery>& schema);

    void Show(const LevelLayout& layout);

private:
    void CoverSecrets(const LevelLayout& layout, const AreaLook& look);

    Ref<Backdrop> backdrop;
    Ref<Patchwork> caves, decoration, pits, ground;
};
