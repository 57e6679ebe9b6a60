/*
 * Lets PathMovement move the object first, then turns it by the point it now heads for or by the
 * way it went.
 */
#include "world/monsters/enemy_fly_path.h"

#include "engine/scene/schema.h"

void EnemyFlyPath::Describe(Schema<EnemyFlyPath>& schema) {
    schema.Extends<PathMovement>()
        .Field("ListFlipPoint", &EnemyFlyPath::ListFlipPoint)
        .Field("FlipX", &EnemyFlyPath::FlipX)
        .Field("FlipY", &EnemyFlyPath::FlipY)
        .Field("facesTravel", &EnemyFlyPath::facesTravel);
}

void EnemyFlyPath::OnFrame() {
    const float before = Object().LocalPosition().x;
    PathMovement::OnFrame();

    const int next = NextPoint();
    const bool turnsHere =
        !ListFlipPoint.empty() && (next == 1 || std::ranges::count(ListFlipPoint, next) > 0);
    // Remembering the leg limits this to one turn: heading for point 3 stores 2, and later frames
    // find 2 there. The initial 0 means the first leg to point 1 does not turn.
    if (turnsHere && std::exchange(currentIndexTemp, next - 1) != next - 1) Turn();

    const float travel = Object().LocalPosition().x - before;
    // Keeps the size and comes after Turn, so it has the last word; a move to the right gives a
    // negative scale.
    if (facesTravel && travel != 0) Object().SetScaleX(std::copysign(Object().Scale().x, -travel));
}

void EnemyFlyPath::Turn() {
    Object().SetScale(Object().Scale() * Vec2{FlipX ? -1 : 1, FlipY && !FlipX ? -1 : 1});
}
