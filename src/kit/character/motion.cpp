/*
 * Moves a character through one time step among boxes that already stand where the step ends.
 * StepMotion applies gravity and hands the travel to a Sweep, which rides the ground, escapes from
 * solids, moves sideways and then up or down. Each of these changes the position that the next one
 * starts from, and the shift of the ground is kept between them, so their order matters. Stride
 * and LaunchVelocity work out velocities for callers and change no motion themselves.
 */
#include "kit/character/motion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Boxes that overlap by less than this only touch. It absorbs rounding, so that seams cannot be felt.
constexpr float skin = 0.01f;
// A jump that misses a ledge by this little still makes it, and a head that clips a corner slips past.
constexpr float cornerGrace = 0.25f;
constexpr float reachMargin = 1;

// Any top speed is reached in five frames, and a run on the ground stops within three.
constexpr float accelerationPerSpeed = 12;
constexpr float groundBraking = 200;
constexpr float airBraking = 90;

bool SharesColumn(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x - skin && a.max.x > b.min.x + skin;
}
bool SharesRow(const Rect& a, const Rect& b) { return a.min.y < b.max.y - skin && a.max.y > b.min.y + skin; }
// One-way floors are left out here, so they stop nothing but a fall, in FloorWithin.
bool Blocks(const Obstacle& obstacle, const Rect& box) {
    return !obstacle.oneWay && SharesColumn(box, obstacle.box) && SharesRow(box, obstacle.box);
}

// One step of one character among its obstacles.
class Sweep {
public:
    Sweep(Motion& motion, std::span<const Obstacle> obstacles) : motion(motion), obstacles(obstacles) {}

    // Finds the ground of the last step by its id; in the air that is 0, which matches no
    // obstacle. The rise or fall is applied at once, while the sideways shift waits for
    // MoveSideways, so that walls can stop it.
    void RideGround() {
        const auto ground = std::ranges::find(obstacles, motion.ground, &Obstacle::id);
        if (ground == obstacles.end()) return;
        carried = ground->shift;
        if (IsFree({0, carried.y})) motion.position.y += carried.y;
    }

    // Something solid has moved into the character, or appeared there: it leaves by the shortest way.
    void Escape() {
        const Rect box = motion.Box();
        std::optional<Vec2> best;
        for (const Obstacle& obstacle : obstacles) {
            if (!Blocks(obstacle, box)) continue;
            const Vec2 forward = obstacle.box.max - box.min, back = obstacle.box.min - box.max;
            // Each way would just clear this obstacle, but it must also be free of all the others
            // and no longer than the character is tall. Up comes first and so wins a tie. If no
            // way fits, the character stays where it is.
            for (const Vec2 way :
                 {Vec2{0, forward.y}, Vec2{forward.x, 0}, Vec2{back.x, 0}, Vec2{0, back.y}}) {
                const bool shorter = !best || glm::length(way) < glm::length(*best);
                if (shorter && glm::length(way) <= motion.size.y && IsFree(way)) best = way;
            }
        }
        if (best) motion.position += *best;
    }

    void MoveSideways(float distance) {
        distance += carried.x;
        motion.blockedLeft = motion.blockedRight = false;
        if (distance == 0) return;

        const float side = distance > 0 ? 1 : -1;
        for (const Obstacle& wall : obstacles) {
            // Read anew for each wall, because climbing a step changes the height.
            const Rect box = motion.Box();
            if (wall.oneWay || !SharesRow(box, wall.box)) continue;
            const float gap = side > 0 ? wall.box.min.x - box.max.x : box.min.x - wall.box.max.x;
            // Walls already passed or out of reach do not count. An earlier wall may have
            // shortened the distance, so a farther one drops out here.
            if (gap < -skin || gap > side * distance) continue;

            const float climb = wall.box.max.y - box.min.y;
            // A low step is climbed unless the character is rising: a top 0.2 above the feet lifts
            // it by 0.2, while one 0.3 above them blocks it.
            if (motion.velocity.y <= 0 && climb <= cornerGrace && IsFree({distance, climb})) {
                motion.position.y += climb;
            } else {
                distance = side * gap;
                (side > 0 ? motion.blockedRight : motion.blockedLeft) = true;
            }
        }
        motion.position.x += distance;
        // The velocity is relative to the ground, so a platform can press the character against a
        // wall while it walks the other way. That walk keeps its speed.
        if ((motion.blockedLeft || motion.blockedRight) && side * motion.velocity.x > 0)
            motion.velocity.x = 0;
    }

    void MoveUpOrDown(float distance) {
        // Read before the ground is overwritten below, as a landing is a floor now and none
        // before.
        const bool wasGrounded = motion.IsGrounded();
        motion.blockedAbove = false;
        if (distance > 0) distance = Headroom(distance);

        const Obstacle* floor = FloorWithin(distance);
        motion.ground = floor ? floor->id : 0;
        motion.onOneWay = floor && floor->oneWay;
        motion.onMovingGround = floor && floor->shift != Vec2{};
        motion.justLanded = floor && !wasGrounded;
        // The feet are set exactly on the floor, so rounding does not add up from step to step.
        motion.position.y = floor ? floor->box.max.y + motion.size.y / 2 : motion.position.y + distance;
        if (floor || motion.blockedAbove) motion.velocity.y = 0;
    }

private:
    bool IsFree(Vec2 move) const {
        const Rect box = motion.Box().Moved(move);
        return std::ranges::none_of(obstacles,
                                    [&](const Obstacle& obstacle) { return Blocks(obstacle, box); });
    }

    float Headroom(float distance) {
        for (const Obstacle& ceiling : obstacles) {
            const Rect box = motion.Box();
            const float gap = ceiling.box.min.y - box.max.y;
            if (ceiling.oneWay || !SharesColumn(box, ceiling.box) || gap < -skin || gap > distance) continue;

            const float left = ceiling.box.min.x - box.max.x, right = ceiling.box.max.x - box.min.x;
            // The shorter way out from under the ceiling. A box from 0 to 1 under a ceiling from
            // 0.8 to 3 could go 0.2 left or 3 right, so it slips 0.2 left, unless it is moving
            // right.
            const float slip = -left < right ? left : right;
            if (std::abs(slip) <= cornerGrace && slip * motion.velocity.x >= 0 && IsFree({slip, distance})) {
                motion.position.x += slip;
            } else {
                distance = gap;
                motion.blockedAbove = true;
            }
        }
        return distance;
    }

    // The highest floor that was under the feet before this step and is not below them after it.
    const Obstacle* FloorWithin(float distance) const {
        const Rect box = motion.Box();
        const Obstacle* best = nullptr;
        for (const Obstacle& floor : obstacles) {
            if (floor.oneWay && motion.ignoreOneWay > 0) continue;
            if (floor.shift != Vec2{} && motion.ignoreMoving > 0) continue;
            const float top = floor.box.max.y;
            // Undoes a rise of the floor, as the next line undoes a descent of the feet, to
            // compare both as they were before the step. A one-way floor that rises from 5 to 5.3
            // under feet at 5 was below them, so it lifts them to 5.3.
            const float topBefore = top - std::max(floor.shift.y, 0.f);
            const bool wasBelow = topBefore <= box.min.y - std::min(carried.y, 0.f) + skin;
            if (!SharesColumn(box, floor.box) || !wasBelow || top < box.min.y + distance) continue;
            if (!best || top > best->box.max.y) best = &floor;
        }
        return best;
    }

    Motion& motion;
    std::span<const Obstacle> obstacles;
    Vec2 carried{};
};

}  // namespace

void Motion::Launch(float upward) {
    velocity.y = upward;
    ground = 0;
    onOneWay = onMovingGround = false;
}

// Grows the box by the travel at the present speed plus a margin, which is the character's own
// height on the vertical axis. The absolute velocity makes it reach equally far both ways.
Rect Motion::Reach(float seconds) const {
    return Box().Grown(glm::abs(velocity) * seconds + Vec2{reachMargin, size.y});
}

void StepMotion(Motion& motion, const MotionParameters& parameters, std::span<const Obstacle> obstacles,
                float seconds) {
    const Vec2 before = glm::clamp(motion.velocity, -parameters.maxVelocity, parameters.maxVelocity);
    motion.velocity = {before.x,
                       std::max(before.y + parameters.gravity * seconds, -parameters.maxVelocity.y)};
    // The mean of the two velocities makes a jump exactly as high as it was meant to be.
    const Vec2 move = (before + motion.velocity) / 2.f * seconds;

    Sweep sweep(motion, obstacles);
    // Riding comes first, or a solid floor that has risen into the feet would be taken for an
    // intruder. The vertical move comes last, so that it looks for floors in the column the
    // character has reached.
    sweep.RideGround();
    sweep.Escape();
    sweep.MoveSideways(move.x);
    sweep.MoveUpOrDown(move.y);

    motion.ignoreOneWay = std::max(motion.ignoreOneWay - seconds, 0.f);
    motion.ignoreMoving = std::max(motion.ignoreMoving - seconds, 0.f);
}

// Braking also covers a turn, until the velocity passes 0. At 60 steps a second, from 0 towards 2
// it gains 0.4 a step; on the ground, from 5 towards -5 it first drops by about 3.3. The clamp
// keeps it from overshooting.
float Stride(float velocity, float wanted, bool grounded, float seconds) {
    const bool speedingUp = velocity * wanted >= 0 && std::abs(velocity) < std::abs(wanted);
    const float braking = grounded ? groundBraking : airBraking;
    const float change = (speedingUp ? accelerationPerSpeed * std::abs(wanted) : braking) * seconds;
    return std::clamp(wanted, velocity - change, velocity + change);
}

// The height must not be negative. A height of 5 under a gravity of -40 needs 20, which is just
// the default vertical limit; StepMotion cuts anything above its limit.
float LaunchVelocity(float height, float gravity) { return std::sqrt(2 * height * std::abs(gravity)); }
