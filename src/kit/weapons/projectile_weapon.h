#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Launches one pooled projectile for each use. The projectile is drawn flying to the right.
class ProjectileWeapon : public Component {
public:
    static void Describe(Schema<ProjectileWeapon>& schema);

    Template projectile;
    Sound sound;

    // To the right for 1, to the left for -1.
    void Fire(float side) const;
};
