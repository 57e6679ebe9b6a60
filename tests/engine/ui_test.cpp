/*
 * Plays with the controls of the interface as a player would, by fingers, keys and the wheel, and
 * checks what they report. WithCanvas wraps a piece of JSON in a screen that also carries a
 * CallLog. The controls are wired to CallLog.Note, and Take returns the notes and clears them, so
 * an empty result proves that nothing was clicked. Layout, scrolling and painted pixels are
 * checked with exact numbers.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input_queue.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/game.h"

namespace {

using Phase = Touch::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace

// Keeps what controls tell it.
class CallLog : public Component {
public:
    // A call with an argument, such as CallLog.Note(left), writes that word. Without one, the
    // control's own value arrives, such as "true" from a switch.
    static void Describe(Schema<CallLog>& schema) { schema.Handler("Note", &CallLog::Note); }
    // Needs a scene made by WithCanvas, since the log found is used unchecked.
    static std::vector<std::string> Take() { return std::exchange(FindFirst<CallLog>()->notes, {}); }

private:
    void Note(std::string note) { notes.push_back(note); }

    std::vector<std::string> notes;
};

namespace {

const Components<CallLog> probes;

// The children come without outer braces, as these are added here. The doubled braces are how fmt
// writes a single one.
Game WithCanvas(std::string_view children, GameOptions options = {}) {
    return Launch({}, options)
        .LoadFixture(fmt::format(R"({{"Screen": {{"Canvas": {{}}, "CallLog": {{}}, "children": {{{}}}}}}})",
                                 children));
}

template <class T>
T& Named(std::string_view name) {
    return FindObject(name)->Get<T>();
}

// Only Left has a key, and Shade stays hidden until a test shows it over the buttons.
constexpr auto twoButtons = R"json(
    "Left": {"extends": "Gui/GreenButton", "$onClick": "CallLog.Note(left)", "$keys": ["L"], "position": [-200, 0]},
    "Right": {"extends": "Gui/GreenButton", "$onClick": "CallLog.Note(right)", "position": [200, 0]},
    "Shade": {"extends": "BG/Shadow", "active": false})json";

TEST(Buttons, ClickOnlyWhenThePressEndsOnThemAtAnyScreenShape) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {800, 600}, {2520, 1080}}) {
        auto game = WithCanvas(twoButtons, {.size = size});
        // Worked out after the launch, because the same place on the canvas falls on another pixel
        // at each window size.
        const Vec2 left = Screen::ToPixel({-200, 0}), right = Screen::ToPixel({200, 0});

        // Ten frames give the button time to shrink under the finger; nothing may be clicked
        // before the finger is lifted.
        game.Finger(0, Phase::Down, left).Frames(10);
        EXPECT_LT(FindObject("Left")->Scale().x, 0.95f);
        EXPECT_THAT(CallLog::Take(), IsEmpty());
        game.Finger(0, Phase::Up, left).Frames(10);
        EXPECT_THAT(CallLog::Take(), ElementsAre("left"));
        EXPECT_EQ(FindObject("Left")->Scale(), Vec2(1));

        // A press that starts on one button and ends on the other clicks neither.
        game.Drag(left, right);
        EXPECT_THAT(CallLog::Take(), IsEmpty());
    }
}

TEST(Buttons, AShadeStopsTouchesKeysAndAPressUnderWay) {
    auto game = WithCanvas(twoButtons);
    game.Press("L");
    EXPECT_THAT(CallLog::Take(), ElementsAre("left"));

    // Has to be read before the shade appears, because covered buttons are no longer listed.
    const Vec2 left = game.FindButton("Left")->pixel;
    game.Finger(0, Phase::Down, left).Frames(1);
    FindObject("Shade")->SetActive(true);
    // Ends the old press, then tries the key and a fresh press: all three must be stopped.
    game.Finger(0, Phase::Up, left).Frames(1).Press("L").Drag(left, left);
    EXPECT_THAT(CallLog::Take(), IsEmpty());
    EXPECT_THAT(game.Buttons(), IsEmpty());
}

TEST(Buttons, ThoseThatCannotBeUsedStayListedAndDoNothing) {
    auto game = WithCanvas(twoButtons);
    // Two ways of being out of use, the component switched off and interactable set to false.
    // Tapping either is allowed and does nothing.
    Named<Button>("Left").SetEnabled(false);
    Named<Button>("Right").interactable = false;
    game.Tap("Left").Tap("CallLog.Note", "right");
    EXPECT_THAT(CallLog::Take(), IsEmpty());
    EXPECT_FALSE(game.FindButton("Left")->enabled);
}

TEST(HeldControls, FollowEachFingerAndKeyAndLetGoWhenHidden) {
    auto game = WithCanvas(R"(
        "Back": {"position": [-100, 0], "size": 100, "Control": {"slides": true, "keys": ["A"]}},
        "Forth": {"position": [0, 0], "size": 100, "Control": {"slides": true}},
        "Jump": {"position": [300, 0], "size": 100, "Control": {}})");
    const auto held = [] {
        std::string names;
        for (const Control* control : FindAll<Control>())
            names += control->IsHeld() ? control->Object().name : "";
        return names;
    };

    // The canvas centre is pixel (640, 360), so x 540 is Back at -100 and x 940 is Jump at 300.
    game.Finger(0, Phase::Down, {540, 360}).Finger(1, Phase::Down, {940, 360}).Frames(1);
    EXPECT_EQ(held(), "BackJump");
    // Back and Forth both slide, so the hold passes from one to the other without lifting the
    // finger.
    game.Finger(0, Phase::Move, {640, 360}).Finger(1, Phase::Up, {940, 360}).Frames(1);
    EXPECT_EQ(held(), "Forth");

    // Key and finger hold Back together; when the finger goes, the key alone must keep it held.
    game.Key("A", true)
        .Finger(0, Phase::Move, {540, 360})
        .Frames(1)
        .Finger(0, Phase::Up, {540, 360})
        .Frames(1);
    EXPECT_EQ(held(), "Back");
    FindObject("Back")->SetActive(false);
    game.Frames(1);
    EXPECT_EQ(held(), "");
    // The key was never let go, so showing Back again makes it held again.
    FindObject("Back")->SetActive(true);
    game.Frames(1);
    EXPECT_EQ(held(), "Back");
}

TEST(Toggles, ASwitchReportsItsStateAndTabsLeaveOneOn) {
    auto game = WithCanvas(R"json(
        "Switch": {"extends": "Gui/Switch", "$onChange": "CallLog.Note", "position": [0, 200]},
        "One": {"extends": "Gui/Tab", "$onSelect": "CallLog.Note(one)", "Toggle": {"isOn": true}},
        "Two": {"extends": "Gui/Tab", "$onSelect": "CallLog.Note(two)", "position": [200, 0]})json");

    // One is on from the start and says nothing when tapped. Two reports once, as its second tap
    // changes nothing, and turns One off without a note.
    game.Tap("Switch").Tap("Switch").Tap("One").Tap("Two").Tap("Two");
    EXPECT_THAT(CallLog::Take(), ElementsAre("true", "false", "two"));
    EXPECT_FALSE(Named<Toggle>("One").IsOn());
    EXPECT_TRUE(Named<Toggle>("Two").IsOn());
}

TEST(TextFields, EditWholeLettersAndKeepTheKeysWhileFocused) {
    auto game = WithCanvas(std::string(twoButtons) + R"(,
        "Name": {"extends": "Gui/TextField", "$placeholder": "Name", "$onChange": "CallLog.Note",
                 "position": [0, 200], "TextField": {"maxLength": 4}})");
    EXPECT_TRUE(game.Reads("Name"));
    // Typing before the field has the focus is an error, not silently ignored.
    EXPECT_ANY_THROW(game.Type("early"));

    // Four letters fit, so the y is dropped. Each ë takes two bytes, so counting bytes would cut
    // the name short and Backspace would leave half a letter. L must not reach the Left button
    // here; after Return it does.
    game.Tap("Name").Type("Zoëëy").Press("Backspace").Press("L");
    EXPECT_THAT(CallLog::Take(), ElementsAre("Zoëë", "Zoë"));
    EXPECT_THAT(game.Texts(), ElementsAre("Zoë"));

    game.Press("Return").Press("L");
    EXPECT_THAT(CallLog::Take(), ElementsAre("left"));
}

Game WithRows(std::string_view list) {
    auto game = WithCanvas(list);
    for (int row = 0; row < 10; ++row) {
        // The row's number is both its text and the argument of its click, so tests can tell by
        // either which row they met. The list has to contain an object named Content.
        Spawn("Gui/GreenButton", {.parent = FindObject("Content"),
                                  .overrides = Data::Object(
                                      {{"$text", row}, {"$onClick", fmt::format("CallLog.Note({})", row)}})});
    }
    return game.Frames(2);
}

TEST(Lists, ADragFromARowScrollsInsteadOfClickingAndComesToRestAtTheEnd) {
    auto game = WithRows(R"("List": {"extends": "Gui/List", "size": [300, 200]})");
    EXPECT_THAT(game.Texts(), ElementsAre("0", "1"));
    EXPECT_FALSE(game.FindButton("CallLog.Note", 9));

    // The finger moves 390 pixels, too few for the 750 there are to scroll, so the list must coast
    // on to its end.
    game.Drag({640, 410}, {640, 20}, 0.1s).Run(3s);
    EXPECT_THAT(CallLog::Take(), IsEmpty());
    // Ten rows of 84 and eleven spaces of 10 make 950, of which 200 are visible, leaving 750.
    EXPECT_FLOAT_EQ(Named<ScrollList>("List").Offset(), 10 * 84 + 11 * 10 - 200);
    EXPECT_THAT(game.Texts(), ElementsAre("8", "9"));
    game.Tap("CallLog.Note", 9);
    EXPECT_THAT(CallLog::Take(), ElementsAre("9"));

    Engine::Current().input->Post(WheelTurn{10});
    EXPECT_THAT(game.Run(1s).Texts(), ElementsAre("0", "1"));
}

TEST(Lists, AFlickTurnsOnePageAndASlowNudgeNone) {
    auto game = WithRows(
        R"("List": {"extends": "Gui/Strip", "size": [420, 200], "ScrollList": {"pageLength": 420}})");
    const auto& list = Named<ScrollList>("List");

    game.Drag({700, 360}, {650, 360}, 1s).Run(2s);
    EXPECT_FLOAT_EQ(list.Offset(), 0);
    // 140 pixels are only a third of the page of 420, so it is the speed that turns the page.
    game.Drag({700, 360}, {560, 360}, 0.1s).Run(2s);
    EXPECT_FLOAT_EQ(list.Offset(), 420);
    EXPECT_EQ(list.Page(), 1);
}

TEST(Images, FillFromTheirSideOrAroundFromTheTop) {
    // Which quarters are painted: top left, top right, bottom left, bottom right.
    for (const auto& [fill, amount, quarters] :
         {std::tuple{"Right", 0.5, "x.x."}, {"Clockwise", 0.75, ".xxx"}, {"Clockwise", 0.25, ".x.."}}) {
        // The bar is 200 wide around pixel (640, 360), and the four samples lie 50 away from its
        // centre each way. "Right" names the direction in which the fill grows, so half of it
        // paints the left side. Clockwise starts at the top, so a quarter paints the top right
        // only.
        auto game = WithCanvas(fmt::format(
            R"("Bar": {{"size": 200, "Image": {{"solid": true, "fill": "{}", "fillAmount": {}}}}})", fill,
            amount));
        Screenshot shot;
        std::string painted;
        // The screen's corner serves as the unpainted colour to compare with.
        for (const auto& [x, y] : {std::pair{590, 310}, {690, 310}, {590, 410}, {690, 410}})
            painted += shot.Picture().At(x, y) == shot.Picture().At(0, 0) ? '.' : 'x';
        EXPECT_EQ(painted, quarters) << fill;
    }
}

TEST(Layouts, AGridSkipsHiddenChildrenAndFitsTheRest) {
    auto game = WithCanvas(R"("Grid": {"Layout": {"kind": "Grid", "columns": 2, "spacing": 20}, "children": {
        "A": {"size": [100, 40]}, "Hidden": {"size": 500, "active": false}, "B": {"size": 40}, "C": {"size": 40}}})");
    // Each cell takes the largest visible width and height, 100 by 40. Two columns and two rows
    // with 20 between give 220 by 100. Counting the hidden child of 500 would blow this up.
    EXPECT_EQ(FindObject("Grid")->Size(), Vec2(220, 100));
    EXPECT_EQ(FindObject("B")->Position(), Vec2(60, 30));
    EXPECT_EQ(FindObject("C")->Position(), Vec2(-60, -30));
}

}  // namespace
