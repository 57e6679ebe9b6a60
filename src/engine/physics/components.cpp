/*
 * Lists the collider types and RigidBody as the arguments of one constant.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

const Components<Collider, BoxCollider, CircleCollider, PolygonCollider, RigidBody> physics;
