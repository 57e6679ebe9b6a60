#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "support/game.h"
#include "support/virtual_screen.h"

namespace {

TEST(Window, ShowsTheHomeScreenAndAClickOnPlayChangesThePicture) {
    const Vec2 play = Launch().Run(2s).FindButton("Play")->pixel;

    const ScratchFolder save;
    const VirtualScreen screen;
    const std::string empty = screen.Picture();
    Program game(VirtualScreen::GameCommand(save.path));
    ASSERT_TRUE(screen.AwaitChangeFrom(empty));
    std::this_thread::sleep_for(2s);
    const std::string home = screen.Picture();
    std::this_thread::sleep_for(1s);
    ASSERT_LT(screen.ShareChangedSince(home), 0.5f) << "left alone, only its details move";

    screen.Do(fmt::format("mousemove {} {} click 1", int(play.x), int(play.y)));
    EXPECT_TRUE(screen.AwaitChangeFrom(home));
    EXPECT_EQ(game.Stop(), 0);
}

}  // namespace
