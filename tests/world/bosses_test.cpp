/*
 * Plays boss fights in the game's own time and checks when and where each boss moves, shoots and
 * dies. Most tests build a Duel, which puts one boss and a hero on a bare floor, then call Until
 * with later and later moments and look at the state or at the shots returned. A Referee in the
 * same scene counts the events that end a level or an arena fight. The last tests load the real
 * boss scenes instead.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/anim/rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "kit/character/character.h"
#include "kit/character/horizontal_movement.h"
#include "kit/health/health.h"
#include "kit/level/game_manager.h"
#include "kit/weapons/projectile.h"
#include "level/flow/game_events.h"
#include "level/pickups/collectibles.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "pilot/pilot.h"
#include "support/game.h"
#include "world/bosses/ai_boss_winter.h"
#include "world/bosses/boss_challenge60.h"
#include "world/bosses/boss_health_bar.h"
#include "world/bosses/boss_level100.h"
#include "world/bosses/frog_jump.h"
#include "world/combat/damage_on_touch.h"

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;
using testing::ThrowsMessage;

namespace {

// Where the hero stands in a Duel: the ten dots before the S put him in the column from 10 to 11,
// whose middle is 10.5.
constexpr Vec2 heroPlace{10.5f, 0.95f};

struct Shot {
    float time;
    Vec2 velocity;
};

// Notes what the level's controller and the arena's would hear.
struct Referee : Component {
    void OnCreate() override {
        // The comparison adds 1 or 0, so other level events leave the count as it is.
        Listen<LevelEvent>([this](LevelEvent event) { levelEnds += event.type == LevelEventType::LevelEnd; });
        Listen<GameCustomEvent>([this](GameCustomEvent event) {
            arenaDeaths += event.EventType == GameCustomEventTypes::BossPVPDead;
        });
    }

    int levelEnds = 0, arenaDeaths = 0;
};

// One boss on a bare floor, with a hero whom nothing hurts or pushes. Its time starts with the boss.
class Duel {
public:
    Duel(const std::string& name, Vec2 place, std::string_view overrides = "{}",
         PlayMode mode = PlayMode::PlayNormal) {
        // The floor is 37 tiles wide, so the room reaches from x = 0 to 37, and the bounds below
        // are placed at its middle, 18.5.
        game.InRoom("..........S\n" + std::string(37, '#'));
        // Set before the boss is spawned, so that he is made under this mode.
        currentPlayMode = mode;
        game.Hero().Get<Health>().invulnerable = true;
        // Names that contain "Wyrm" get the bounds for flight.
        game.Spawn(name.find("Wyrm") == name.npos ? "Bosses/Bounds" : "Bosses/FlightBounds", {18.5f, 0});
        referee = SceneObject::Create("Referee").Add<Referee>();
        boss = game.Spawn("Bosses/" + name, place, overrides).FindInChildren<Boss>();
        start = Time::Now();
    }

    // Runs until that moment of the fight, and gives the shots fired on the way.
    std::vector<Shot> Until(Seconds moment) {
        // Moments count from the start of the fight, not from the last call: Until(4s) and then
        // Until(7s) runs three seconds more. A moment that has passed runs no frame and gives no
        // shots.
        std::vector<Shot> shots;
        while (Time::Now() - start < moment.count()) {
            game.Frames(1);
            for (SceneObject* shot : FindTagged("Bullet")) {
                // A shot without a RigidBody is noted with its projectile's direction, so its
                // velocity tells where it flies but not how fast.
                const auto* body = shot->Find<RigidBody>();
                // A shot stays in flight for many frames. The ids kept in "seen" let it count
                // once, also over several calls.
                if (shot->IsActive() && seen.insert(shot->Get<Collider>().Id()).second)
                    shots.push_back({float(Time::Now() - start),
                                     body ? body->velocity : shot->Get<Projectile>().direction});
            }
        }
        return shots;
    }

    void Kill() { boss->Get<Health>().Damage(1000, nullptr, 0s, 0s); }
    const std::string& Clip() const { return boss->Get<Rig>().Playing(); }
    float Speed() const { return boss->Get<HorizontalMovement>().movementSpeed; }

    // Declared before the references into its scene, so it is made before them and destroyed after
    // them.
    Game game = Launch();
    Ref<Boss> boss;
    Ref<Referee> referee;

private:
    double start;
    std::set<int> seen;
};

std::vector<float> Times(const std::vector<Shot>& shots) {
    std::vector<float> times;
    for (const Shot& shot : shots) times.push_back(shot.time);
    return times;
}

// Compares the times in order and asks for the same number of shots, each at most 0.2 seconds off.
auto FiredAt(std::vector<float> times) { return testing::ResultOf(Times, Pointwise(FloatNear(0.2f), times)); }

MATCHER_P(FliesAt, velocity, "") { return glm::distance(arg.velocity, Vec2(velocity)) < 0.1f; }

TEST(Bosses, ADeathEndsTheLevelAfterItsDelayOrOpensTheArenaAtOnce) {
    // How long after the death each boss lets the level end.
    const std::pair<const char*, Seconds> delays[] = {{"Thornback", 2s}, {"Prickle", 2s}, {"Golem", 2s},
                                                      {"Firebird", 2s},  {"Croaker", 2s}, {"Knight", 4s},
                                                      {"Hollow", 2s},    {"TwinWyrm", 5s}};
    for (const auto& [name, delay] : delays) {
        for (const PlayMode mode : {PlayMode::PlayNormal, PlayMode::PVP}) {
            SCOPED_TRACE(name);
            Duel duel(name, {26, 3}, "{}", mode);
            const bool arena = mode == PlayMode::PVP;
            duel.Until(1s);
            duel.Kill();
            // Checked before another frame runs, so the arena has to hear of the death at once.
            // The truth value stands for a count of 1 or 0.
            EXPECT_EQ(duel.referee->arenaDeaths, arena);

            // Puts a hero who can be hurt onto the dead boss: his health has to stay at 10, so the
            // body does no harm while it lies there.
            duel.game.Hero().Get<Health>().invulnerable = false;
            duel.game.Place(duel.boss->Position() + Vec2(0, 1));
            // The boss dies at 1 s, so the end is due at 1 s plus the delay, and is looked for 0.1
            // s before and after. For the Knight that is at 4.9 s and 5.1 s.
            EXPECT_THAT(duel.Until(0.9s + delay), IsEmpty());
            EXPECT_EQ(duel.game.HeroHealth(), 10);
            EXPECT_EQ(duel.Clip(), "Die");
            EXPECT_EQ(duel.referee->levelEnds, 0);
            duel.Until(1.1s + delay);
            EXPECT_EQ(duel.referee->levelEnds, !arena);
        }
    }
}

TEST(Bosses, TheHealthBarNamesTheBossFollowsItsHealthAndGoesWithIt) {
    Duel duel("Thornback", {26, 3});
    duel.Until(0.5s);
    duel.boss->Get<Health>().Damage(6, nullptr, 0s, 0s);
    duel.Until(1s);
    EXPECT_TRUE(duel.game.Reads("King Thornback"));
    // The hit of 6 takes a quarter, which fits a full health of 24: 18 / 24 = 0.75.
    EXPECT_FLOAT_EQ(duel.game.The<BossHealthBar>().Object().Child("Fill").Get<Image>().fillAmount, 0.75f);
    duel.Kill();
    duel.Until(2.5s);
    EXPECT_FALSE(duel.game.Shows<BossHealthBar>());
}

TEST(Bosses, APlacementThatLacksWhatTheBossNeedsIsNamed) {
    // The boss is spawned in the constructor of Duel, so the error has to come from there. Each
    // case expects words that lead to the faulty entry: the name given to the placement, or the
    // component and its key.
    EXPECT_THAT(
        [] {
            Duel("Golem", {26, 0}, R"({"name": "Icy", "RigidBody": null})");
        },
        ThrowsMessage<DataError>(AllOf(HasSubstr("Icy"), HasSubstr("RigidBody"))));
    EXPECT_THAT(
        [] {
            Duel("Prickle", {26, 3}, R"({"AIBossDesert": {"bullet": null}})");
        },
        ThrowsMessage<DataError>(AllOf(HasSubstr("Prickle"), HasSubstr("bullet"))));
    EXPECT_THAT(
        [] {
            Duel("Prickle", {26, 3}, R"({"AIBossDesert": {"bullet": "Bosses/Shots/Dart"}})");
        },
        ThrowsMessage<DataError>(AllOf(HasSubstr("AIBossDesert.bullet"), HasSubstr("has no RigidBody"))));
}

TEST(Bosses, ASwordsHitIsSeenWhereItStrikesAndHeard) {
    Duel duel("Croaker", {20, 0});
    duel.game.Press("X");
    ASSERT_TRUE(duel.game.RunUntil([] { return FindObject("Hit") != nullptr; }, 1s));
    const Vec2 place = FindObject("Hit")->Position();
    // The hero stands to the left of the boss, so the sword meets the left edge of the boss's
    // collider.
    EXPECT_NEAR(place.x, duel.boss->Get<Collider>().Bounds().min.x, 0.1f);
    EXPECT_NEAR(place.y, heroPlace.y, 0.6f);
    EXPECT_EQ(duel.game.Heard().TimesPlayed("BossHit"), 1);
}

TEST(ForestBoss, WalksWarnsAndRollsLowFromWallToWall) {
    Duel duel("Thornback", {26, 2.23f});
    const auto height = [&] { return duel.boss->Get<Collider>().Bounds().Size().y; };
    duel.Until(5.3s);
    EXPECT_TRUE(duel.boss->IsWarning());
    // At 2 units a second he has walked 10.6 in 5.3 seconds, from 26 to about 15.4.
    EXPECT_NEAR(duel.boss->Position().x, 26 - 2 * 5.3f, 0.5f);

    // Starts as a single point and grows by his place every 0.1 seconds. A width over 30, in a
    // room of 37, shows that he rolls from wall to wall.
    Rect covered{duel.boss->Position(), duel.boss->Position()};
    for (Seconds time = 5.7s; time < 15.5s; time += 0.1s) {
        duel.Until(time);
        covered = covered.Union({duel.boss->Position(), duel.boss->Position()});
        ASSERT_EQ(duel.Speed(), 15);
        ASSERT_NEAR(height(), 3.35f, 0.01f);
    }
    EXPECT_GT(covered.Size().x, 30);
    duel.Until(15.8s);
    EXPECT_EQ(duel.Speed(), 2);
    // He stands 2 units higher than while he rolled.
    EXPECT_NEAR(height(), 5.35f, 0.01f);
}

TEST(DesertBoss, RunsAtTheHeroThenFansThreeVolleysUpToHim) {
    // His speed is held at 2, so that his place at any moment of the run can be worked out: 36 - 2
    // * 7.1 = 21.8 at the first check.
    Duel duel("Prickle", {36, 3}, R"({"CharacterController": {"maxVelocity": [2, 20]}})");
    EXPECT_THAT(duel.Until(7.1s), IsEmpty());
    EXPECT_EQ(duel.Clip(), "WindUp");
    EXPECT_LT(duel.boss->Position().x, 23);

    const auto shots = duel.Until(19s);
    // The volleys have three, one and four shots, about 1.67 seconds apart.
    ASSERT_THAT(shots, FiredAt({7.2f, 7.2f, 7.2f, 8.87f, 10.53f, 10.53f, 10.53f, 10.53f}));
    std::vector<float> slopes;
    // The shots fly to the left, so x is negated to make a falling shot's slope negative. The last
    // four shots are the last volley.
    for (const Shot& shot : std::span(shots).last(4)) slopes.push_back(shot.velocity.y / -shot.velocity.x);
    std::ranges::sort(slopes);
    // He stops at 36 - 14.4 = 21.6, which is 11.1 from the hero, and the hero is 2.05 below the
    // height of 3. The targets lie 2 units apart, so the slopes run from -8.05 / 11.1 = -0.73 to
    // -2.05 / 11.1 = -0.18, the last of them straight at the hero.
    const float distance = 36 - 2 * 7.2f - heroPlace.x, level = heroPlace.y - 3;
    EXPECT_THAT(slopes, Pointwise(FloatNear(0.03f), {(level - 6) / distance, (level - 4) / distance,
                                                     (level - 2) / distance, level / distance}));
    EXPECT_NEAR(glm::length(shots.back().velocity), 5, 0.01f);
}

TEST(DesertBoss, InTheArenaFightsDoubleUntilItIsFirstSwitchedOff) {
    Duel duel("Champion", {36, 3}, R"({"CharacterController": {"maxVelocity": [1, 20]}})", PlayMode::PVP);
    EXPECT_THAT(duel.Until(8s), SizeIs(6));
    duel.boss->Object().SetActive(false);
    duel.boss->Object().SetActive(true);
    // Another eight seconds, with half as many shots as the first eight.
    EXPECT_THAT(duel.Until(16s), SizeIs(3));
}

TEST(SkyBoss, FiresSingleAimedShotsOnlyFromNearby) {
    // The boss starts 16 to the right of the hero and 12 above him, a distance of 20. A shot
    // straight at him with speed 7 flies at 7 * (-0.8, -0.6) = (-5.6, -4.2).
    Duel duel("Firebird", heroPlace + Vec2(16, 12), R"({"EnemyFly": {"Speed": 1}})");
    const auto shots = duel.Until(12s);
    EXPECT_THAT(shots, FiredAt({6.2f, 9.57f}));
    EXPECT_THAT(shots, Each(FliesAt(Vec2(-5.6f, -4.2f))));
}

TEST(NightBoss, VanishesAndComesBackLeftOfTheHeroButNeverOutsideTheRoom) {
    Duel duel("Hollow", {30, 0.95f});
    duel.Until(6.9s);
    EXPECT_EQ(duel.boss->Object().Scale().y, 0);
    // The omen shows at 10.5 - 3 = 7.5 while the boss is still gone, and he comes back at that
    // place.
    EXPECT_NEAR(FindObject("Omen")->Position().x, heroPlace.x - 3, 0.01f);
    duel.Until(7.2s);
    EXPECT_NEAR(duel.boss->Position().x, heroPlace.x - 3, 0.01f);
    EXPECT_EQ(duel.boss->Object().Scale(), Vec2(-0.8f, 0.8f));

    // Three units to the left of this place would be -2.5, beyond the wall, so he has to come back
    // somewhere else.
    duel.game.Place({0.5f, heroPlace.y});
    duel.Until(23s);
    EXPECT_GT(duel.boss->Position().x, 0);
    EXPECT_NEAR(duel.boss->Position().y, heroPlace.y, 0.1f);
}

TEST(FrogBoss, SpraysFourFrogsThenLeapsAndSpraysInTurnAndTheyBurstWithHim) {
    Duel duel("Croaker", {30, 0});
    // With nothing for the hero's collider to meet, he does not get in the way of the frogs.
    duel.game.Hero().Get<Collider>().meets = {};
    // One FrogJump is there besides the small frogs, and is taken off the count.
    const auto frogs = [] { return int(FindAll<FrogJump>().size()) - 1; };
    duel.Until(11.9s);
    EXPECT_EQ(frogs(), 4);
    EXPECT_NEAR(duel.boss->Position().x, 30, 0.01f);
    duel.Until(14.4s);
    // No new frogs since the last check: this turn went into the leap, from 30 to about 20.
    EXPECT_EQ(frogs(), 4);
    EXPECT_NEAR(duel.boss->Position().x, 20, 1);

    duel.Until(60s);
    EXPECT_EQ(frogs(), 13);
    for (const FrogJump* frog : FindAll<FrogJump>())
        EXPECT_TRUE(Rect({0, -0.1f}, {37, 12}).Contains(frog->Position())) << frog->Position().x;
    duel.Kill();
    duel.game.Hero().Get<Health>().Kill();  // or the level would end, and stand still
    duel.Until(62.8s);
    EXPECT_EQ(frogs(), 0);
}

TEST(FrogBoss, ASmallFrogThatIsBeatenHopsAgainInItsNextLife) {
    Duel duel("Croaker", {30, 0});
    duel.Until(3s);
    // Holds on to this one frog, to see the same object come back after its death.
    const Ref<SceneObject> frog = *FindObject("Froglet");
    frog->Get<Health>().Kill();
    duel.Until(6s);
    ASSERT_TRUE(frog->IsActive());
    const float landing = frog->Position().x;
    duel.Until(7.2s);
    // It must get more than 5 units further left within 1.2 seconds, which a frog that only sat
    // there would not.
    EXPECT_LT(frog->Position().x, landing - 5);
}

TEST(WinterBoss, SendsIceBothWaysFromEachLandingAndBlowsBubblesFromTheWall) {
    Duel duel("Golem", {11, 0});
    const auto ice = duel.Until(4s);
    EXPECT_THAT(ice, FiredAt({3.2f, 3.2f}));
    // Both pieces come from one landing and fly opposite ways, in either order.
    EXPECT_THAT(ice, testing::UnorderedElementsAre(FliesAt(Vec2(-1, 0)), FliesAt(Vec2(1, 0))));
    EXPECT_NEAR(duel.boss->Position().x, 11 - 5.8f, 0.4f);

    duel.Until(7s);
    const Vec2 atWall = duel.boss->Position();
    const auto bubbles = duel.Until(24s);
    // The number of bubbles is only held between bounds, but each has to fly to the right, away
    // from the wall at his back.
    EXPECT_THAT(bubbles, AllOf(SizeIs(AllOf(testing::Gt(5), testing::Le(40))), Each(FliesAt(Vec2(1, 0)))));
    EXPECT_NEAR(duel.boss->Position().x, atWall.x, 0.5f);
    duel.Until(26s);
    EXPECT_GT(duel.boss->Position().x, atWall.x + 5);
}

TEST(WinterBoss, KilledInTheAirItSendsNoIceAndLiesOnTheGround) {
    Duel duel("Golem", {26, 0});
    // In the test above the ice comes at 3.2 s, with the landing. At 2.6 s he is still in the air.
    duel.Until(2.6s);
    duel.Kill();
    EXPECT_THAT(duel.Until(4s), IsEmpty());
    EXPECT_NEAR(duel.boss->Position().y, 0, 0.1f);
}

TEST(Wyrm, FiresTwoSeriesWarnsDashesAndReturns) {
    // Each series is one shot, one shot and then three, and the second starts 8 seconds after the
    // first.
    Duel duel("Wyrm", {26, 4});
    EXPECT_THAT(duel.Until(15.9s),
                FiredAt({3, 4.67f, 6.33f, 6.33f, 6.33f, 11, 12.67f, 14.33f, 14.33f, 14.33f}));
    EXPECT_TRUE(duel.boss->IsWarning());
    duel.Until(16.7s);
    EXPECT_LT(glm::distance(duel.boss->Position(), heroPlace), 1);
    EXPECT_THAT(duel.Until(20s), FiredAt({19.8f}));
    // The dash took him to the hero at 10.5, so he has flown all the way back.
    EXPECT_EQ(duel.boss->Position().x, 26);

    for (Seconds time = 21s; time < 200s; time += 1s) {
        duel.Until(time);
        // Allows heights from 0 to 11, so that he neither sinks into the floor nor drifts away in
        // a long fight.
        ASSERT_NEAR(duel.boss->Position().y, 5.5f, 5.5f) << time.count();
    }
}

TEST(Wyrm, RisesAgainWithTwoHeadsExceptInTheArena) {
    for (const PlayMode mode : {PlayMode::PlayNormal, PlayMode::PVP}) {
        Duel duel("TideWyrms", {30, 4}, "{}", mode);
        duel.Until(1s);
        duel.Kill();
        duel.Until(7.9s);
        EXPECT_FALSE(duel.game.Shows<Boss100End>());
        // Two heads double the series of a single one: one, one and three shots become 2 + 2 + 6 =
        // 10. In the arena he does not rise, so nothing is fired.
        EXPECT_THAT(duel.Until(15s), SizeIs(mode == PlayMode::PVP ? 0 : 2 + 2 + 6));
        EXPECT_EQ(duel.boss->IsLive(), mode == PlayMode::PVP);
        EXPECT_EQ(duel.referee->levelEnds, 0);
    }
}

TEST(Knight, SwingsHalfASecondAfterSeeingTheHeroOnEitherSide) {
    // Both places are 7.5 from the hero at 10.5, one on each side.
    for (const float x : {3.f, 18.f}) {
        Duel duel("Knight", {x, 0});
        ASSERT_TRUE(duel.game.RunUntil([&] { return duel.Clip() == "Melee_attack"; }, 2s));
        const SceneObject& swing = duel.boss->Object().Child("Swing");
        // Still off after 0.45 seconds and on within 0.1 more, so the swing comes between 0.45 and
        // 0.55 seconds after the clip is first seen.
        EXPECT_FALSE(duel.game.RunUntil([&] { return swing.IsActive(); }, 0.45s));
        EXPECT_TRUE(duel.game.RunUntil([&] { return swing.IsActive(); }, 0.1s));
        EXPECT_TRUE(swing.Get<Collider>().Bounds().Grown({1, 0}).Contains(heroPlace));
    }
}

TEST(Knight, EverySevenSecondsThrowsAFanToTheLeftOrSendsAWave) {
    // A speed of 0.01 moves him by 0.6 at most in a minute, so he stays to the left of the hero.
    Duel duel("Knight", {2, 0}, R"({"CharacterController": {"maxVelocity": [0.01, 20]}})");
    std::set<std::size_t> seen;
    // Looks at eight stretches of seven seconds, up to 56 s. A stretch with nine shots is a fan,
    // and its shots must fly left. Any other must fly right.
    for (Seconds end = 7s; end < 60s; end += 7s) {
        const auto shots = duel.Until(end);
        seen.insert(shots.size());
        for (const Shot& shot : shots) EXPECT_EQ(shot.velocity.x, shots.size() == 9 ? -1 : 1);
    }
    // Both attacks have to turn up, and a stretch with any other number of shots, also none, fails
    // here.
    EXPECT_THAT(seen, ElementsAre(1, 9));
}

TEST(BossChallenge, EachGolemIsStrongerCanBeBeatenAndOnlyRaisesTheRecord) {
    std::set<std::string> figures;
    for (const int level : {1, 2, 3}) {
        auto game = Launch({{"LevelBossChallenge", 2}, {"SumCoins", 450}});
        // The level of the challenge is set before the scene is loaded, so that the boss is made
        // for it.
        DialogBossSpirit::bossChallenge = BossLevelChallenge(level);
        game.Load("BossChallenge", PlayMode::PlayBossChallenge);
        EXPECT_EQ(game.The<Boss>().Get<Health>().currentHealth, 15 * level);
        EXPECT_EQ(game.The<BossChallenge60>().numberMaterials, 10 * level);
        // The insertion succeeds just for a name that is not in the set yet, so the three golems
        // must have different models.
        EXPECT_TRUE(figures.insert(game.The<Boss>().Get<Rig>().Model().Name()).second);
        EXPECT_TRUE(Fly(game).won);
        // The stored record starts at 2. Winning level 1 must not lower it, and winning level 3
        // raises it to 3.
        EXPECT_EQ(game.Stored<int>("LevelBossChallenge"), std::max(level, 2));
    }
}

// That the pilot wins them all is part of its own run.
TEST(BossLevels, AHeroWhoStandsStillLoses) {
    auto game = Launch({{"TblHeroUserSave", "1|10|1#"}});
    // Nothing is pressed in these runs, and the boss has three minutes to beat the hero.
    const auto loses = [&] { return game.RunUntil([&] { return game.Hero().IsDead(); }, 180s); };
    for (const int level : {20, 40, 60, 80, 100, 120, 140, 160, 175}) {
        game.InLevel(level);
        EXPECT_TRUE(loses()) << level;
    }
    game.Load("BossChallenge", PlayMode::PlayBossChallenge);
    EXPECT_TRUE(loses());
}

TEST(BossLevels, SwordsKeepComingBack) {
    auto game = Launch().InLevel(100);
    // Keeps the boss from ending the run during the ten seconds on the spot.
    game.Hero().Get<Health>().invulnerable = true;
    game.Place(FindObject("Swords/Left")->Position()).Run(10s);
    // This comes to 11.
    EXPECT_EQ(GameManager::Instance().Swords, 3 + 4 * 2);
}

}  // namespace
