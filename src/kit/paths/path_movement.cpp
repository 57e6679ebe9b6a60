/*
 * Plays a Path on an object: frame time adds up in a clock, and the path's place for that clock
 * becomes the local position, counted from where the object stood at its start. MovingPlatform can
 * hold the clock until the player boards.
 */
#include "kit/paths/path_movement.h"

#include "engine/scene/schema.h"
#include "kit/character/character.h"

void Read(const Data& data, Path::Cycle& cycle) {
    cycle = static_cast<Path::Cycle>(ReadChoice(data, {"BackAndForth", "Loop", "Once"}));
}

void PathMovement::Describe(Schema<PathMovement>& schema) {
    schema.Field("points", &PathMovement::points)
        .Field("cycle", &PathMovement::cycle)
        .Field("speed", &PathMovement::speed)
        .Field("pause", &PathMovement::pause)
        .Field("eased", &PathMovement::eased)
        .Field("phase", &PathMovement::phase);
}

void PathMovement::OnStart() {
    origin = Object().LocalPosition();
    TakePlace();
}

void PathMovement::OnFrame() {
    // The clock stands still too, so the object later sets off from its phase instead of jumping
    // ahead.
    if (IsWaiting()) return;
    travelled += Time::Delta();
    TakePlace();
}

void PathMovement::Restart() {
    travelled = 0;
    TakePlace();
}

void PathMovement::TakePlace() { Object().SetLocalPosition(origin + At(Clock()).offset); }

void MovingPlatform::Describe(Schema<MovingPlatform>& schema) {
    schema.Extends<PathMovement>().Field("waitsForPlayer", &MovingPlatform::waitsForPlayer);
}

void MovingPlatform::Restart() {
    // A waiting platform has to be boarded anew after a restart.
    boarded = false;
    PathMovement::Restart();
}

// The flag stays set whatever else touches the platform later.
void MovingPlatform::OnCollisionEnter(Collider& other) { boarded |= Character::PlayerOf(other) != nullptr; }
