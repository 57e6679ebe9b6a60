#pragma once

#include "engine/audio/audio.h"
#include "engine/game_wide.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

// One of two portals, which know each other by name: "Door1" and "Door2", or "Door3" and "Door4". Where a
// level has several such pairs, the first of one name belongs to the first of the other, and so on.
class MagicDoor : public Component {
public:
    static void Describe(Schema<MagicDoor>& schema);

    // Where it puts the hero.
    Vec2 Destination() const { return partner->Position() + exitOffset; }

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Template effect;
    Ref<MagicDoor> partner;
    Vec2 exitOffset{};
};

// Reveals something when the hero walks in.
class MagicDoorIn : public Component {
public:
    static void Describe(Schema<MagicDoorIn>& schema);

    void OnStart() override { root->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<SceneObject> root;
};

// Bars the way unless doors may open.
class Door : public Component {
public:
    static void Describe(Schema<Door>& schema);

    static inline bool& isOpened = GameWide(false);

    void OnStart() override { isOpened = false; }
    void OnCollisionEnter(Collider& other) override;

private:
    Sound sound;
};
