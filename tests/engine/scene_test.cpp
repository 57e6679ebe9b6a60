/*
 * Runs small scenes written as JSON through a launched game and compares what happened with what
 * was expected. Most tests read a shared diary: Witness components write their life cycle, events
 * and handler calls into it, and TakeDiary hands over the lines and empties it. Time moves only
 * when a test runs frames or seconds, so the order and moment of each line can be checked exactly.
 * Other tests look at loading errors, layout and tweens directly.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/action.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"
#include "support/game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

auto& diary = GameWide<std::vector<std::string>>();

// Emptying the diary as it is read lets each expectation cover only what happened since the last
// one.
std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

struct Bell {};

// Writes down what happens to it.
struct Witness : Component {
    static void Describe(Schema<Witness>& schema) {
        schema.Field("hidesAtStart", &Witness::hidesAtStart)
            .Field("partner", &Witness::partner)
            .Field("text", &Witness::text)
            .Field("onUse", &Witness::onUse)
            .Handler("Count", &Witness::Count);
    }

    void Note(const std::string& what) const { diary.push_back(Object().name + " " + what); }
    void Count(int number) const { Note(std::to_string(number)); }

    void OnCreate() override {
        Note("created");
        // Connected once, on creation, yet a disabled Witness hears nothing: the Events test below
        // raises a Bell with A disabled and only B answers.
        Listen<Bell>([this](Bell) { Note("heard"); });
    }
    void OnEnable() override { Note("enabled"); }
    void OnStart() override {
        Note("started");
        // Hides its object in the middle of the starting round, while its children and later
        // objects are still waiting for their own start.
        if (hidesAtStart) Object().SetActive(false);
    }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    // A lower number starts earlier, so a Witness that hides itself goes before those at 0,
    // wherever it stands in the scene.
    int StartOrder() const override { return hidesAtStart ? -1 : 0; }

    // Never finishes by itself. It has to be ended from outside, which is what the routine tests
    // rely on.
    Routine Tick(Seconds period) {
        for (;;) co_await WaitAndNote(period);
    }
    Routine WaitAndNote(Seconds time) {
        co_await Wait(time);
        Note("ticked");
    }

    bool hidesAtStart = false;
    Ref<Witness> partner;
    std::string text;
    Action onUse;
};

struct Clingy : Singleton<Clingy> {
    // Both demands are tested by EveryMistakeNamesItsFileAndKey: leaving out count, or the Witness
    // beside it, makes loading fail.
    static void Describe(Schema<Clingy>& schema) {
        schema.Required("count", &Clingy::count).Needs<Witness>();
    }

    int count = 0;
};

const Components<Witness, Clingy> witnesses;

// The object must exist and carry a Witness, as the result of the search is used unchecked.
Witness& Named(std::string_view path) { return FindObject(path)->Get<Witness>(); }

Game WithOneWitness() {
    auto game = Launch().LoadFixture(R"({"A": {"Witness": {}}})");
    // Drops the lines about A being created, enabled and started, so tests begin with an empty
    // diary.
    TakeDiary();
    return game;
}

TEST(LifeCycle, AllAreCreatedAndEnabledBeforeAnyStartsAndAHiddenPopUpsChildrenStillStart) {
    auto game = Launch().LoadFixture(R"({
        "Opener": {"Witness": {}},
        "PopUp": {"Witness": {"hidesAtStart": true}, "children": {"Row": {"Witness": {}}}},
        "Asleep": {"active": false, "Witness": {}}})");
    // PopUp starts first because its order is -1. Hiding itself disables Row as well, but Row
    // still gets its start after Opener. Asleep is inactive and writes nothing at all, not even
    // that it was created.
    EXPECT_THAT(TakeDiary(), ElementsAre("Opener created", "PopUp created", "Row created", "Opener enabled",
                                         "PopUp enabled", "Row enabled", "PopUp started", "PopUp disabled",
                                         "Row disabled", "Opener started", "Row started"));

    FindObject("Asleep")->SetActive(true);
    game.Frames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("Asleep created", "Asleep enabled", "Asleep started"));
}

TEST(LifeCycle, ADestroyedObjectLastsOutTheFrameAndThenNothingOfItRuns) {
    auto game = WithOneWitness();
    const Ref<Witness> witness = Named("A");
    // Three ways to be called later: by a timer, by the end of a tween and through a guarded
    // function. Each would write a line if it outlived the object.
    witness->After(0.1s, [] { diary.emplace_back("called"); });
    witness->Animate(0.1s).ScaleTo(2).Then([] { diary.emplace_back("tweened"); });
    auto answer = witness->Guard([] { diary.emplace_back("answered"); });

    witness->Object().Destroy();
    // Destroy only marks the object. The reference holds until the frame is over, then turns false
    // and throws when used.
    EXPECT_TRUE(witness);
    game.Run(1s);
    answer();
    Raise(Bell{});

    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Count(1), std::logic_error);
    EXPECT_THAT(TakeDiary(), ElementsAre("A disabled", "A destroyed"));
}

TEST(LifeCycle, LastingObjectsOutliveTheSceneAndNothingOutlivesTheLaunch) {
    auto game = Launch().LoadFixture(R"({"Stays": {"lasting": true}, "Goes": {}})");
    Time::SetScale(0.5f);
    game.LoadFixture("{}");
    EXPECT_TRUE(FindObject("Stays"));
    EXPECT_FALSE(FindObject("Goes"));

    diary.emplace_back("old");
    // A relaunch resets everything game-wide: the diary loses its line, the lasting object goes
    // and the time scale returns to 1.
    game.Relaunch();
    EXPECT_FALSE(FindObject("Stays"));
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Routines, KeepTimeToTheFrameAndFollowTheTimeScale) {
    auto game = WithOneWitness();
    Named("A").Run(Named("A").Tick(0.5s));
    // At 60 frames a second, 0.5 s is 30 frames: after 29 nothing may have ticked, and the next
    // one must tick.
    game.Frames(29);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    game.Frames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("A ticked"));

    Time::SetScale(0.25f);
    // Four seconds at a quarter of the speed are one second of game time, which is room for two
    // ticks of 0.5 s.
    game.Run(4s);
    EXPECT_EQ(TakeDiary().size(), 2u);
}

TEST(Routines, EndWithTheObjectButNotTheComponentWhileDelayedCallsSurviveBoth) {
    auto game = WithOneWitness();
    Witness& witness = Named("A");
    const int routinesBefore = Engine::Current().routines->Count();
    const Task ticking = witness.Run(witness.Tick(1s));
    witness.After(1.5s, [&] { witness.Note("called"); });
    witness.RunOnScene(witness.WaitAndNote(3s));

    // Disabling the component leaves its routine running, so the tick at 1 s still comes.
    // Switching the whole object off and on ends the routine for good. The call due at 1.5 s and
    // the scene's routine due at 3 s come through both, which gives the last two lines of the
    // diary.
    witness.SetEnabled(false);
    game.Run(1s);
    witness.Object().SetActive(false);
    witness.Object().SetActive(true);
    EXPECT_FALSE(ticking.IsRunning());
    game.Run(5s);

    EXPECT_THAT(TakeDiary(), ElementsAre("A disabled", "A ticked", "A called", "A ticked"));
    EXPECT_LE(Engine::Current().routines->Count(), routinesBefore);
}

TEST(Events, ListenersMayLeaveAndJoinDuringARaise) {
    auto game = Launch().LoadFixture(R"({"A": {"Witness": {}}, "B": {"Witness": {}}})");
    TakeDiary();
    Signal<int> signal;
    // During the first raise, A's listener removes itself and B and connects a new one. B must be
    // skipped although it was connected when the raise began, and the newcomer must wait for the
    // next raise, so only "A 2" is written.
    signal.Connect(Named("A"), [&](int) {
        signal.Disconnect(Named("A"));
        signal.Disconnect(Named("B"));
        signal.Connect(Named("A"), [](int number) { Named("A").Count(number); });
    });
    signal.Connect(Named("B"), [](int number) { Named("B").Count(number); });
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("A 2"));

    Named("A").SetEnabled(false);
    Raise(Bell{});
    EXPECT_THAT(TakeDiary(), ElementsAre("A disabled", "B heard"));
}

TEST(Singletons, FindHiddenObjectsAndAreMadeOnlyWhenAskedFor) {
    auto game = Launch().LoadFixture(R"({"A": {"active": false, "Witness": {}, "Clingy": {"count": 3}}})");
    EXPECT_EQ(Clingy::Instance().count, 3);

    game.LoadFixture("{}");
    // Has to be asked before Instance, which makes the object when there is none; Existing only
    // looks.
    EXPECT_EQ(Clingy::Existing(), nullptr);
    EXPECT_EQ(&Clingy::Instance(), &Clingy::Instance());
    EXPECT_EQ(Clingy::Instance().Object().name, "ClingyContainer");
}

TEST(SceneFiles, NamesParametersAndCallsReachTheNearest) {
    // Two objects are called Friend. Me stands under Near, so its partner and its second call must
    // reach Near's Friend, not the one under Far. The text passes through two parameters: $rig
    // holds ${hero}, which is 4, giving "Hero4".
    auto game = Launch().LoadFixture(R"json({
        "Far": {"children": {"Friend": {"Witness": {}}}},
        "Near": {"$hero": 4, "$rig": "Hero${hero}", "children": {
            "Me": {"Witness": {"partner": "Friend", "text": "$rig",
                               "onUse": ["Witness.Count(7)", "Friend:Witness.Count", "Far:Object.SetActive(false)"]}},
            "Friend": {"Witness": {}}}}})json");
    TakeDiary();
    EXPECT_EQ(Named("Me").partner, &Named("Near/Friend"));
    EXPECT_EQ(Named("Me").text, "Hero4");
    // Count(7) keeps its own argument, while the call without one receives the 9. The last line
    // comes from the other Friend, which is disabled along with its parent Far.
    Named("Me").onUse(9);
    EXPECT_THAT(TakeDiary(), ElementsAre("Me 7", "Friend 9", "Friend disabled"));
    EXPECT_FALSE(FindObject("Far")->IsActive());
}

TEST(SceneFiles, EveryMistakeNamesItsFileAndKey) {
    // Each pair holds the body of object A and the start of the message it must cause. The
    // argument mistake needs the delimiter x, because its text contains a bracket followed by a
    // quote, which would end a plain raw string.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"Wittness": {}})", "children.A.Wittness: there is no such component"},
        {R"({"Witness": {"txt": 1}})", "children.A.Witness.txt: Witness has no such field"},
        {R"({"Witness": {"hidesAtStart": 1}})", "children.A.Witness.hidesAtStart: expected true or false"},
        {R"({"Witness": {"partner": "Nobody"}})",
         "children.A.Witness.partner: there is no object \"Nobody\""},
        {R"({"Witness": {"onUse": "Witness.Sing"}})", "children.A.Witness.onUse: Witness has no handler"},
        {R"x({"Witness": {"onUse": "Witness.Count(x)"}})x", "children.A.Witness.onUse: the argument"},
        {R"({"Witness": {"text": "$what"}})", "children.A.Witness.text: there is no parameter $what"},
        {R"({"Witness": {}, "Clingy": {}})", "children.A.Clingy: A needs the field \"count\""},
        {R"({"Clingy": {"count": 1}})", "children.A.Clingy: A needs a Witness too"},
        {R"({"extends": "Nothing"})", "children.A.extends: there is no template"},
        {R"({"posn": [0, 0]})", "children.A.posn: objects have no such property"},
        {R"({"layer": "Sky"})", "children.A.layer: the scenes' index lists no layer"},
    };
    auto game = Launch();
    for (const auto& [object, message] : mistakes) {
        const std::string scene = fmt::format(R"({{"A": {}}})", object);
        EXPECT_THAT([&] { game.LoadFixture(scene); },
                    testing::ThrowsMessage<DataError>(HasSubstr(std::string(".json: ") + message)));
    }
}

TEST(Layout, AnchorsAndStretchFollowTheParent) {
    auto game = Launch().LoadFixture(R"({"Panel": {"size": [400, 200], "position": [10, 0], "children": {
        "Corner": {"anchor": "top-right", "position": [-20, -20]},
        "Bar": {"stretch": [1, 0], "size": [-40, 30], "pivot": "left"}}}})");
    // The panel's top right corner lies at (200, 100) from its centre. Less 20 each way that is
    // (180, 80), and the panel's own 10 makes x 190.
    EXPECT_EQ(FindObject("Corner")->Position(), Vec2(190, 80));

    FindObject("Panel")->SetSize({600, 200});
    FindObject("Panel")->SetScale(2);
    // Now the corner is at (300, 100), less 20 is (280, 80), doubled by the scale is (560, 160),
    // plus 10 is 570. Bar takes the parent's width of 600 less 40, measured from its left pivot
    // and before scaling.
    EXPECT_EQ(FindObject("Corner")->Position(), Vec2(570, 160));
    EXPECT_EQ(FindObject("Bar")->LocalRect(), (Rect{{0, -15}, {560, 15}}));
    // SetPosition takes the same coordinates that Position returns, whatever the anchor and the
    // parent's scale.
    FindObject("Corner")->SetPosition({30, 40});
    EXPECT_EQ(FindObject("Corner")->Position(), Vec2(30, 40));
}

TEST(Tweens, EveryEaseLandsOnItsEndAndAShakeOnItsStart) {
    // Walks the enum by number, so Shake has to stay its last entry.
    for (int ease = 0; ease <= int(Ease::Shake); ++ease) {
        EXPECT_NEAR(Eased(Ease(ease), 0), 0, 1e-5) << ease;
        EXPECT_NEAR(Eased(Ease(ease), 1), Ease(ease) == Ease::Shake ? 0 : 1, 1e-5) << ease;
        // Neighbouring samples may differ by 0.02 at most, which catches a curve that jumps
        // between its pieces.
        for (int step = 1; step <= 1000; ++step)
            ASSERT_NEAR(Eased(Ease(ease), float(step) / 1000), Eased(Ease(ease), float(step - 1) / 1000),
                        0.02);
    }
}

TEST(Tweens, WaitGoThereAndBackAndStandStillInAPauseUnlessUnscaled) {
    auto game = WithOneWitness();
    SceneObject& object = *FindObject("A");
    // After 1 s, half is spent on the delay and half on the way out, so x is 5. The remaining 0.5
    // s out and 1 s back are the 1.5 s run at the end.
    Animate(object, 1s).MoveXTo(10).Delayed(0.5s).PingPong(1).Then([] { diary.emplace_back("back"); });
    game.Run(1s);
    EXPECT_NEAR(object.Position().x, 5, 1e-3);

    // With time stopped the move must stay at 5, while the unscaled fade finishes.
    Time::SetScale(0);
    Animate(object, 1s).FadeTo(0).Unscaled();
    game.Run(2s);
    EXPECT_NEAR(object.Position().x, 5, 1e-3);
    EXPECT_EQ(object.opacity, 0);

    Time::SetScale(1);
    game.Run(1.5s);
    EXPECT_EQ(object.Position().x, 0);
    EXPECT_THAT(TakeDiary(), ElementsAre("back"));
}

struct Testator : Component {
    // The function must be set before the object goes, since calling an empty std::function
    // throws.
    void OnDestroy() override { will(); }
    std::function<void()> will;
};

TEST(Farewells, MayAddMoveAndDoomObjectsAndNoneIsLeftHalfGone) {
    auto game = Launch().LoadFixture(R"({
        "Dying": {"children": {"Ward": {}}}, "Guardian": {}, "Bystander": {"children": {"Pet": {"Witness": {}}}}
    })");
    SceneObject &dying = *FindObject("Dying"), &ward = dying.Child("Ward"),
                &guardian = *FindObject("Guardian");
    // Ward's farewell moves it to Guardian and puts a new object under the dying parent. That
    // object's farewell in turn dooms Bystander, and Pet with it. One frame must clear up the
    // whole chain, and Ward may not survive at its new parent.
    ward.Add<Testator>().will = [&] {
        ward.SetParent(&guardian);
        SceneObject& latecomer = SceneObject::Create("Latecomer");
        latecomer.Add<Testator>().will = [] { FindObject("Bystander")->Destroy(); };
        latecomer.SetParent(&dying);
    };
    TakeDiary();
    dying.Destroy();
    game.Frames(1);
    EXPECT_THAT(guardian.Children(), IsEmpty());
    EXPECT_THAT(TakeDiary(), ElementsAre("Pet disabled", "Pet destroyed"));
}

}  // namespace
