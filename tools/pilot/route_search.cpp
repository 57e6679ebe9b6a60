/*
 * Looks for a route by best-first search over copies of the hero. Each node holds a double at the
 * end of a move. Run takes the most promising node, narrows the rehearsal to its surroundings, and
 * lets Try play each move that Moves offers, frame by frame. What survives goes back into the
 * queue, ranked by the cost so far plus a weighted estimate from the distance maps. Once a node
 * taken from the queue satisfies Ends, Replay follows its parents back and plays the moves again
 * to get one beat per frame.
 */
#include "pilot/route_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_set>

namespace {

constexpr float moveSeconds = 0.1f;
constexpr float stretchCells = 16;

// Costs, in frames. The weight on the distance left trades the shortest route for a quick answer.
constexpr float moveCost = 6;
// At a speed of 6 cells a second a move covers 0.6 cells for a cost of 6, so a cell really costs
// 10 and 16 overstates it.
constexpr float cellCost = 16;
constexpr float jumpCost = 4;
constexpr float lastJumpCost = 25;  // one kept in reserve saves a hero who is knocked off its way
constexpr float harmCost = 180;
constexpr float outOfLiftCells = 25;

struct Move {
    enum class Button { None, Hold, Jump, Drop, Throw };

    int direction = 0;
    Button button = Button::None;

    // wasHeld tells whether the jump key was down when the move began, not in the frame before. A
    // jump after a held key is thus up in frame 0 and down from frame 1 on. None lets go of the
    // key, while Hold and Throw leave it as it was.
    Keys KeysAt(int frame, bool wasHeld) const {
        const bool presses = button == Button::Jump || button == Button::Drop;
        // A key that is down has to come up before it can be pressed again.
        const bool jump = presses ? !(wasHeld && frame == 0) : button != Button::None && wasHeld;
        return {direction, jump, button == Button::Drop, button == Button::Throw && frame == 0};
    }
};

// The parent is an index into nodes, not a pointer, because the vector moves its elements as it
// grows. The start has index 0 and no parent.
struct Node {
    Double hero;
    int parent = -1;
    Move move;
    std::size_t leg = 0;
    float cost = 0;
    float legStart = 0;  // the distance at which its leg began, so that finishing a leg is no step back
    float distance = 0;
};

// Good for one Run, since nodes, open and seen are not cleared. Course, rules and legs are only
// referred to and must outlive it.
class Search {
public:
    Search(const Course& course, const HeroRules& rules, std::span<const Leg> legs)
        : course(course),
          rules(rules),
          legs(legs),
          rehearsal(course, rules),
          moveFrames(int(std::lround(moveSeconds / course.step))) {}

    // Effort is the number of nodes that may be expanded. There must be at least one leg, because
    // CanHit and Try read the first.
    std::vector<Beat> Run(const Double& start, int effort) {
        nodes.push_back({.hero = start, .distance = Distance(start, 0)});
        open.push({0, 0});
        for (; effort > 0 && !open.empty(); --effort) {
            const int index = open.top().second;
            open.pop();
            // A copy, because Try appends to nodes and may move the element while it is still in
            // use.
            const Node node = nodes[index];
            // One look serves all moves of this node, since they start from the same double and
            // last equally long.
            rehearsal.LookAround(node.hero, moveFrames);
            // The start itself is no answer, so a route that is found has at least one move.
            if (index > 0 && Ends(node)) return Replay(index);
            for (const Move move : Moves(node)) Try(node, index, move);
        }
        return {};
    }

private:
    // Harm counts for the last move alone, as Try resets it. A floor that waits ends the route
    // even without progress; any other needs the first leg done or 16 cells gained, such as from
    // 50 down to 34.
    bool Ends(const Node& node) const {
        if (node.hero.left) return true;
        const Solid* floor = rehearsal.FloorOf(node.hero);
        if (!floor || floor->fickle || node.hero.framesInHarm > 0) return false;
        if (floor->track.waits) return true;
        return node.leg > 0 || node.distance <= nodes.front().distance - stretchCells;
    }

    std::vector<Move> Moves(const Node& node) const {
        using enum Move::Button;
        const Double& hero = node.hero;
        const bool canJump = hero.motion.IsGrounded() || hero.jump.jumpsLeft > 0 || hero.flying;
        std::vector<Move> moves;
        for (const int direction : {1, -1, 0}) {
            moves.push_back({direction, None});
            if (hero.jumpHeld && hero.motion.velocity.y > 0) moves.push_back({direction, Hold});
            if (canJump) moves.push_back({direction, Jump});
            if (hero.motion.onOneWay) moves.push_back({direction, Drop});
            if (CanHit(node, direction == 0 ? hero.facing : direction)) moves.push_back({direction, Throw});
        }
        return moves;
    }

    // Only the first leg can ask for a hit. The target is taken where its track puts it at the
    // double's own time, not where it was surveyed.
    bool CanHit(const Node& node, float side) const {
        const Errand& errand = legs.front().errand;
        if (node.leg > 0 || errand.kind != Errand::Kind::Hit || node.hero.reloadSeconds > 0) return false;
        return course.HasShot(node.hero.motion.position, side, errand.target.At(node.hero.seconds));
    }

    void Try(const Node& from, int index, Move move) {
        Node node = from;
        node.parent = index;
        node.move = move;
        node.hero.framesInHarm = 0;
        // A throw completes the leg at once, because Moves offers it only after CanHit has found a
        // shot.
        bool done = move.button == Move::Button::Throw;
        for (int frame = 0; frame < moveFrames && !node.hero.left; ++frame) {
            rehearsal.Step(node.hero, move.KeysAt(frame, from.hero.jumpHeld));
            if (node.hero.dead) return;
            // Checked in every frame, so that a target brushed in the middle of a move counts too.
            done |= node.leg == 0 && Touches(node.hero, legs.front().errand);
        }
        if (done) {
            node.leg = 1;
            node.legStart = legs.size() > 1 ? legs[1].distances->From(node.hero.motion.position) : 0;
        }
        // Going through the exit is accepted only when leaving is the errand at hand; otherwise
        // the move is dropped.
        const bool mayLeave = node.leg < legs.size() && legs[node.leg].errand.kind == Errand::Kind::Leave;
        if (node.hero.left && !mayLeave) return;

        node.distance = node.hero.left ? 0 : Distance(node.hero, node.leg);
        // Unreachable places are turned away before their key is stored. Of doubles with the same
        // key the first to arrive is kept, even if a later one would be cheaper.
        if (node.distance >= DistanceMap::unreachable || !seen.insert(Key(node)).second) return;
        // Harm is charged by its share of the move: 2 frames of 5 add 72.
        node.cost += moveCost + harmCost * float(node.hero.framesInHarm) / float(moveFrames);
        if (move.button == Move::Button::Jump)
            node.cost += node.hero.jump.jumpsLeft == 0 ? lastJumpCost : jumpCost;

        // Without legStart, finishing a leg whose successor begins 40 cells away would raise the
        // priority by 640 and bury the node.
        open.push({node.cost + cellCost * (node.distance - node.legStart), static_cast<int>(nodes.size())});
        nodes.push_back(node);
    }

    static bool Touches(const Double& hero, const Errand& errand) {
        return errand.kind == Errand::Kind::Touch &&
               errand.target.At(hero.seconds).Overlaps(hero.motion.Box());
    }

    // Estimates the cells left in a leg, counting how far the hero can still travel in the air.
    // With gravity 40, a jump speed of 20, two jumps left and speed 6, it has 2 seconds of air and
    // so 12 cells of lift.
    float Distance(const Double& hero, std::size_t leg) const {
        if (leg >= legs.size()) return 0;
        const DistanceMap& distances = *legs[leg].distances;
        const Vec2 position = hero.motion.position;
        const float gravity = -rules.parameters.gravity;
        const float upward = std::max(hero.motion.velocity.y, 0.f);
        const float jumpSpeed = LaunchVelocity(rules.jump.JumpHeight, gravity);

        const int jumps =
            hero.motion.IsGrounded() || hero.flying ? rules.jump.NumberOfJumps : hero.jump.jumpsLeft;
        const float airSeconds = 2 * (upward + std::max(jumps, 0) * jumpSpeed) / gravity;
        const int lift = std::min<int>(std::lround(airSeconds * rules.speed), Chart::fullLift);
        // The second term keeps a place in play, 25 cells dearer, when the lift at hand finds no
        // way or only a long one.
        float distance = std::min(distances.From(position, lift), distances.From(position) + outOfLiftCells);

        // A spring's throw goes beyond what the map knows of jumps.
        const float rise = upward > jumpSpeed ? upward * upward / (2 * gravity) : 0;
        // Probes the map every 2 cells up to the peak. Rising at 30 under gravity 40 reaches
        // 11.25, so the last probe is at 10 and costs 1.25 extra.
        for (float up = 2; up <= rise; up += 2) {
            distance = std::min(distance, distances.From(position + Vec2{0, up}) + up / 8);
        }
        return distance;
    }

    // Doubles that share a key are alike enough to try only one of them.
    std::uint64_t Key(const Node& node) const {
        const Double& hero = node.hero;
        // Rounds down rather than towards zero, so that values just below and just above zero stay
        // apart.
        const auto bucket = [](float value, float size) {
            return static_cast<int>(std::floor(value / size));
        };
        std::uint64_t key = 0;
        // The 0.09 rounds a remaining reload up, so that only a double that is practically ready
        // shares the bucket of 0. The 0.01 keeps a time a hair below a boundary out of the earlier
        // bucket.
        for (const int part :
             {bucket(hero.motion.position.x, 0.4f), bucket(hero.motion.position.y, 0.5f),
              bucket(hero.motion.velocity.y, 4), std::max(hero.jump.jumpsLeft, 0), int{hero.flying},
              bucket(std::max(hero.reloadSeconds, 0.f) + 0.09f, moveSeconds), static_cast<int>(node.leg),
              rehearsal.SeesMovement() ? bucket(hero.seconds + 0.01f, Patience(hero)) : 0}) {
            // The cast to 32 bits keeps a negative part from flipping the upper half of the key.
            key = (key ^ static_cast<std::uint32_t>(part)) * 0x9e3779b97f4a7c15;
            key ^= key >> 29;
        }
        return key;
    }

    // Near things that move, the same place at a later time is a new chance; above all when waiting for one.
    static float Patience(const Double& hero) {
        return hero.motion.IsGrounded() ? moveSeconds : 5 * moveSeconds;
    }

    std::vector<Beat> Replay(int last) {
        std::vector<int> chain;
        for (int index = last; index > 0; index = nodes[index].parent) chain.push_back(index);

        std::vector<Beat> route;
        for (auto index = chain.rbegin(); index != chain.rend(); ++index) {
            // Nodes keep only the state after a move, so the frames between are played again from
            // the parent's state, with the same look around as in the search.
            Double hero = nodes[nodes[*index].parent].hero;
            const bool wasHeld = hero.jumpHeld;
            rehearsal.LookAround(hero, moveFrames);
            for (int frame = 0; frame < moveFrames; ++frame) {
                const Keys keys = nodes[*index].move.KeysAt(frame, wasHeld);
                rehearsal.Step(hero, keys);
                route.push_back({keys, hero.motion.position});
            }
        }
        return route;
    }

    using Candidate = std::pair<float, int>;

    const Course& course;
    const HeroRules& rules;
    std::span<const Leg> legs;
    Rehearsal rehearsal;
    int moveFrames;
    std::vector<Node> nodes;
    // With std::greater the lowest priority is on top, and among equals the older node.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::unordered_set<std::uint64_t> seen;
};

}  // namespace

std::vector<Beat> FindRoute(const Course& course, const HeroRules& rules, const Double& start,
                            std::span<const Leg> legs, int effort) {
    return Search(course, rules, legs).Run(start, effort);
}
