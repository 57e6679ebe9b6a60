/*
 * Checks triggers, rays and falling bodies on small fixtures whose numbers can be worked out by
 * hand. Witness notes the callbacks that its object receives, so a test can compare the whole list
 * and catch extra calls as well as lost ones. Changes to an object's place or scale are followed
 * by frames before the result is read.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "support/game.h"

namespace {

using testing::ElementsAre;

// Each entry is the kind of call and the other object's name, in the order received.
struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().name); }
    void OnTriggerStay(Collider& other) override { heard.push_back("stay " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().name); }
    void OnCollisionEnter(Collider& other) override { heard.push_back("hit " + other.Object().name); }

    std::vector<std::string> heard;
};

TEST(Physics, AnObjectMovedByHandEntersStaysInAndLeavesTheTriggersItMeets) {
    auto game = Launch().LoadFixture(R"({
        "Zone": {"BoxCollider": {"size": 2, "isTrigger": true}},
        "Picky": {"CircleCollider": {"isTrigger": true, "meets": ["Player"]}},
        "Scenery": {"BoxCollider": {}},
        "Mover": {"position": [5, 0], "BoxCollider": {}}})");
    SceneObject& mover = *FindObject("Mover");
    const auto& zone = FindObject("Zone")->Add<Witness>();
    const auto& moverWitness = mover.Add<Witness>();

    // The mover's box, 1 wide, now spans 0.1 to 1.1 and reaches into the zone's -1 to 1. The first
    // frame brings the enter, the second the stay. It also reaches Picky, which meets only the
    // player, and Scenery, which is no trigger; neither may be heard.
    mover.SetPosition({0.6f, 0});
    game.Frames(2);
    mover.SetPosition({5, 0});
    game.Frames(2);

    EXPECT_THAT(zone.heard, ElementsAre("enter Mover", "stay Mover", "exit Mover"));
    EXPECT_THAT(moverWitness.heard, ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

TEST(Physics, CollidersFollowTheirObjectsScaleAndRaysHitFromInside) {
    auto game = Launch().LoadFixture(R"({"Arm": {"layer": "Ground", "BoxCollider": {"offset": [2, 0]}}})");
    // Returns -1 for a miss, which no real distance can be.
    const auto distanceFrom = [](float x, float side, LayerMask layers = {"Ground"}) {
        const auto hit = Physics::Raycast({x, 0}, {side, 0}, 10, layers);
        return hit ? hit->distance : -1;
    };
    // The box is centred at 2 and 1 wide, so its near side is at 1.5. A ray that starts inside it
    // hits at once, at distance 0.
    EXPECT_NEAR(distanceFrom(0, 1), 1.5, 0.02);
    EXPECT_EQ(distanceFrom(2, 1), 0);
    EXPECT_EQ(distanceFrom(0, 1, {"Player"}), -1);

    // The offset is scaled along with the size: 2 becomes -4 and the width 2, so the box spans -5
    // to -3 and lies 3 away on the other side.
    FindObject("Arm")->SetScale({-2, 1});
    game.Frames(1);
    EXPECT_EQ(distanceFrom(0, 1), -1);
    EXPECT_NEAR(distanceFrom(0, -1), 3, 0.02);

    // Without any size the collider has no shape left to be found.
    FindObject("Arm")->SetScale(0);
    game.Frames(1);
    EXPECT_TRUE(Physics::Overlap({{-9, -9}, {9, 9}}, LayerMask::All()).empty());
}

TEST(Physics, ABodyFallsUntilSomethingSolidOrTurningKinematicStopsIt) {
    auto game = Launch().LoadFixture(R"({
        "Floor": {"position": [0, -0.5], "scale": [20, 1], "BoxCollider": {}},
        "Rock": {"position": [0, 5.4], "CircleCollider": {}, "RigidBody": {}},
        "Ghost": {"position": [4, 5.4], "CircleCollider": {"isTrigger": true}, "RigidBody": {"gravityScale": 2}}})");
    SceneObject &rock = *FindObject("Rock"), &ghost = *FindObject("Ghost");
    const auto& witness = rock.Add<Witness>();

    game.Run(0.5s);
    EXPECT_NEAR(rock.Position().y, 5.4 - 1.3, 0.1);
    game.Run(1s);
    // The floor's top is at -0.5 + 0.5 = 0, so the rock rests with its centre one radius, 0.5,
    // above it. Lying there must not count as further hits.
    EXPECT_NEAR(rock.Position().y, 0.5, 0.03);
    EXPECT_THAT(witness.heard, ElementsAre("hit Floor"));

    const Vec2 fallen = ghost.Position();
    // The ghost is above the floor as well, but as a trigger it falls through.
    EXPECT_LT(fallen.y, -10);
    ghost.Get<RigidBody>().isKinematic = true;
    game.Run(1s);
    // Compared exactly: a kinematic body must lose the speed it had, not just the pull.
    EXPECT_EQ(ghost.Position(), fallen);
}

}  // namespace
