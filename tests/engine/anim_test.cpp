/*
 * Checks the chain from rig files to moving pictures: parsing and its error messages, the pose
 * between keys, how a Rig goes from clip to clip, how an Animator picks clips for it, and the life
 * of a particle effect. The model tests build a RigModel straight from JSON and need no game. The
 * others load a fixture into a launched game and step its time, so their results depend on the
 * time already run in the same test.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/rig.h"
#include "support/game.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Wraps the two JSON texts into a model whose one clip, "Idle", lasts 2 seconds. The texts are
// pasted in unchecked, so a keys text may close its object and add further fields to the clip.
RigModel Described(std::string_view bones, std::string_view keys) {
    const auto json =
        fmt::format(R"({{"bones": {}, "clips": {{"Idle": {{"length": 2, "keys": {}}}}}}})", bones, keys);
    return {"Test", Data::Parse(json, "Test.rig.json")};
}

TEST(Rig, EveryShippedRigLoads) {
    auto game = Launch();
    for (const std::string& name : RigModel::Names()) EXPECT_NO_THROW(RigModel::Named(name)) << name;
}

TEST(Rig, AWrongFileIsReportedWithItsKey) {
    // Each row holds the bones, the keys and a part of the message that must come back.
    const std::array<const char*, 3> faults[] = {
        {R"({"a": {"parent": "b"}})", "{}", "bones.a.parent"},
        {R"({"a": {"parent": "b"}, "b": {"parent": "a"}})", "{}", "hangs from itself"},
        {R"({"a": {}})", R"({"b": {"x": [0]}})", "keys.b"},
        {R"({"a": {}})", R"({"a": {"spin": [0]}})", "spin"},
        {R"({"a": {}})", R"({"a": {"x": [[1, 0], [0, 1]]}})", "keys.a.x"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Described(fault[0], fault[1]); }, ThrowsMessage<DataError>(HasSubstr(fault[2])));
}

// The steep rise to 90 before the slow one to 100 would carry a careless smooth curve past 100.
// Bone "a" has no keys for y, so it keeps its own 7.
TEST(Rig, MotionMeetsItsKeysAndNeverOvershoots) {
    const RigModel model =
        Described(R"({"a": {"y": 7}})", R"({"a": {"x": [[0, 0], [0.1, 90], [1, 100], [2, 0]]}})");
    const auto poseAt = [&](float time) { return model.PoseAt(model.Clips()[0], time)[0]; };
    EXPECT_FLOAT_EQ(poseAt(0.1f).x, 90);
    EXPECT_FLOAT_EQ(poseAt(1.5f).x, 50);
    EXPECT_EQ(poseAt(1).y, 7);
    for (float time = 0; time < 2; time += 0.01f) EXPECT_LE(poseAt(time).x, 100.001f);
}

TEST(Rig, BeatsRepeatEvenKeysButNotTimedOnes) {
    const RigModel model =
        Described(R"({"a": {}})", R"({"a": {"x": [0, 8, 0], "y": [[0, 0], [2, 6]]}}, "beats": 4)");
    const auto poseAt = [&](float time) { return model.PoseAt(model.Clips()[0], time)[0]; };
    // Four beats in 2 seconds last 0.5 each, so 1.75 is the middle of the fourth and meets the
    // middle key, 8. Spread over the whole clip, x would be 8 at 1 second instead of 0. The timed
    // y runs once: halfway to 6 is 3.
    EXPECT_FLOAT_EQ(poseAt(1.75f).x, 8);
    EXPECT_FLOAT_EQ(poseAt(1).x, 0);
    EXPECT_FLOAT_EQ(poseAt(1).y, 3);
}

TEST(Rig, AClipGoesOnToItsNextAtTheRigsSpeedUnlessPlayedOnce) {
    auto game = Launch().LoadFixture(R"({"Spring": {"Rig": {"model": "Spring", "speed": 0.5}}})");
    Rig& rig = game.The<Rig>();
    rig.Play("Spring");
    game.Run(0.9s);
    // Playing the clip that already runs must not start it again, or it would still be going 0.2
    // seconds later.
    rig.Play("Spring");
    EXPECT_EQ(rig.Playing(), "Spring");
    game.Run(0.2s);
    EXPECT_EQ(rig.Playing(), "Idle");

    rig.PlayOnce("Spring");
    game.Run(3s);
    EXPECT_EQ(rig.Playing(), "Spring");
    EXPECT_THAT([&] { rig.Play("Sprung"); }, ThrowsMessage<DataError>(HasSubstr("Sprung")));
}

TEST(Animator, ATriggerInterruptsTheStateThatTheParametersChoose) {
    auto game = Launch().LoadFixture(R"({"Hero": {"Rig": {"model": "Hero1"}, "Animator": {"states": [
        {"clip": "Jumping", "unless": "Ground"}, {"clip": "Running", "when": "Speed"}, {"clip": "Idle"}]}}})");
    auto& animator = game.The<Animator>();
    const auto playingAfter = [&](Seconds time) { return game.Run(time).The<Rig>().Playing(); };
    // "Ground" is not set yet, so both Jumping and Running apply, and the one listed first wins.
    animator.SetFloat("Speed", 1);
    EXPECT_EQ(playingAfter(0.1s), "Jumping");
    animator.SetBool("Ground", true);
    animator.SetTrigger("Attack");
    // Attack is in no listed state; the trigger alone plays it, and the states take over once it
    // ends.
    EXPECT_EQ(playingAfter(0.2s), "Attack");
    EXPECT_EQ(playingAfter(0.4s), "Running");
}

TEST(Particles, AnEffectBurstsStreamsAndRemovesItself) {
    auto game = Launch().LoadFixture(R"({"Puff": {"OneShotEffect": {}, "Particles": {
        "sprite": "Fx.puff", "delay": 0.5, "burst": 5, "rate": 10, "duration": 1, "life": 2}}})");
    EXPECT_EQ(game.Run(0.4s).The<Particles>().Count(), 0);
    // At 1.9 seconds the burst of 5 and one second at 10 a second have come out, and none has
    // lived its 2 seconds yet. The last appear at about 1.5 and die at about 3.5, between the two
    // checks below.
    EXPECT_NEAR(game.Run(1.5s).The<Particles>().Count(), 15, 1);
    EXPECT_TRUE(game.Run(1s).Shows<Particles>());
    EXPECT_FALSE(game.Run(1s).Shows<Particles>());
}

}  // namespace
