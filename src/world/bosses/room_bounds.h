#pragma once

#include "engine/physics/collider.h"

// The unseen strips at the ends of a boss room, at which its creatures turn.
inline bool IsRoomBound(const Collider& collider) { return collider.HasTag("LevelBounds"); }

// Whoever turned at a strip that lies behind him would leave the room through it.
inline bool IsBoundAhead(const Collider& collider, Vec2 position, Vec2 heading) {
    return IsRoomBound(collider) && glm::dot(collider.Bounds().Centre() - position, heading) > 0;
}
