/*
 * Checks what really reaches the screen, by reading the pictures of a virtual display. One test
 * runs the game as a program of its own and clicks in it. The other draws a game that lives in the
 * test through a window of its own, and compares three ways of drawing the same moment.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/window/window.h"
#include "support/game.h"
#include "support/virtual_screen.h"

namespace {

TEST(Window, ShowsTheHomeScreenAndAClickOnPlayChangesThePicture) {
    // The program gives away nothing but pixels, so the place of the button is taken from a second
    // game inside the test.
    const Vec2 play = Launch().Run(2s).FindButton("Play")->pixel;

    const ScratchFolder save;
    const VirtualScreen screen;
    // Taken before the program starts, to tell when it has drawn something.
    const std::string empty = screen.Picture();
    Program game(VirtualScreen::GameCommand(save.path));
    ASSERT_TRUE(screen.AwaitChangeFrom(empty));
    // The wait ends at the first picture that differs enough, which may still be on its way in.
    std::this_thread::sleep_for(2s);
    const std::string home = screen.Picture();
    std::this_thread::sleep_for(1s);
    // If the home screen changed this much by itself, the change after the click would prove
    // nothing.
    ASSERT_LT(screen.ShareChangedSince(home), 0.5f) << "left alone, only its details move";

    screen.Do(fmt::format("mousemove {} {} click 1", int(play.x), int(play.y)));
    EXPECT_TRUE(screen.AwaitChangeFrom(home));
    // A program that the signal itself had ended would give a status other than 0, so it has to
    // catch the signal and leave in good order.
    EXPECT_EQ(game.Stop(), 0);
}

struct Differences {
    int most = 0;
    std::size_t bytes = 0;
};

// Compares the first picture byte by byte with the second, which must be at least as long.
Differences Between(std::string_view a, std::string_view b) {
    Differences differences;
    for (std::size_t at = 0; at < a.size(); ++at) {
        // A char may be signed. Without the step through uint8_t, 127 and 128 would seem 255 apart
        // instead of 1.
        const int difference = std::abs(int(std::uint8_t(a[at])) - int(std::uint8_t(b[at])));
        differences.bytes += difference > 0;
        differences.most = std::max(differences.most, difference);
    }
    return differences;
}

// Without a graphics card only what changed is drawn again, into the last frame, and the painter spares
// pixels: the screen shows what drawing the frame whole shows, and what drawing every picture as it is given
// shows.
TEST(Window, RedrawingOnlyWhatChangedAndSparingPixelsShowTheSameAsDrawingItAll) {
    const VirtualScreen screen;
    auto game = Launch();
    Window window("Quillbrook", Screen::designSize);
    Renderer renderer(window), plain(window, false);
    const auto shown = [&] {
        // Gives the drawn frame time to arrive in the file that Picture reads.
        std::this_thread::sleep_for(200ms);
        return screen.Picture();
    };
    // Things move further between the last two frames than in a step, and would leave more behind.
    const auto compare = [&](std::string_view name, bool littleMoves, const std::function<void()>& moveOn) {
        // Leaves a last frame behind for the partial drawing to build on.
        for (int frame = 0; frame < 3; ++frame) renderer.Draw(), game.Frames(1);
        moveOn();
        renderer.Draw();
        float redrawn = 0;
        for (const Rect& area : window.LastRedrawn()) redrawn += area.Size().x * area.Size().y;
        EXPECT_GT(redrawn, 0) << name;
        // Otherwise the picture under test could itself be a whole redraw, and the comparison
        // would show little.
        if (littleMoves) {
            EXPECT_LT(redrawn, 0.5f * Screen::designSize.x * Screen::designSize.y) << name;
        }
        const std::string kept = shown();
        // The game stands still from here on, so the three pictures show the same moment. The flag
        // is set back at the end for the next comparison.
        window.redrawsOnlyChanges = false;
        renderer.Draw();
        const std::string whole = shown();
        plain.Draw();
        const std::string asGiven = shown();
        window.redrawsOnlyChanges = true;

        EXPECT_EQ(Between(kept, whole).bytes, 0) << name;
        // Cutting pictures into blocks moves where their texels are sampled by a rounding error at most.
        const Differences ofSparing = Between(whole, asGiven);
        EXPECT_LE(ofSparing.most, 2) << name;
        // A twentieth of the 3686400 bytes is 184320.
        EXPECT_LT(ofSparing.bytes, kept.size() / 20) << name;
    };
    const auto run = [&] { game.Frames(8); };
    compare("home", false, run);
    game.Tap("Play").Run(2s);
    compare("map", true, run);
    game.Tap("Level1").Run(1s);
    compare("a dialog over the map", true, run);
    game.InLevel(84);
    compare("level 84", false, run);

    // See-through layers over a full picture show whether an area is drawn again from the bottom
    // up. A veil of opacity 0.5 laid twice over old pixels would cover 0.75 of them.
    game.LoadFixture(R"({"Camera": {"Camera": {}}, "Screen": {"Canvas": {}, "children": {
        "Picture": {"stretch": 1, "Image": {"sprite": "Home.Sky", "keepShape": false}},
        "Veil": {"stretch": 1, "opacity": 0.5, "Image": {"sprite": "Home.Sky", "keepShape": false}},
        "Tint": {"stretch": 1, "opacity": 0.3, "Image": {"solid": true, "color": "#203040"}},
        "Ball": {"size": [60, 60], "Image": {"sprite": "Fx.dot"}}}}})");
    compare("a ball that leaps", true, [] { FindObject("Ball")->SetPosition({300, 100}); });
}

}  // namespace
