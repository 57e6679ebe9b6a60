/*
 * Checks the leaderboard, push notes and the device id, mostly through the services that a
 * launched game sets up; one push test works on a Push object alone. Answers and deliveries come
 * in later frames, so the tests run the game or poll before they look.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/device/device.h"
#include "kit/level/level_event.h"
#include "online/game_services.h"
#include "online/push.h"
#include "online/score_board.h"
#include "online/services.h"
#include "services/platform/dialog_leaderboard.h"
#include "support/game.h"
#include "support/servers/test_server.h"

namespace {

constexpr auto showLeaderboard = "LeaderboardManagerCustom.ShowLeaderBoardUI";

}  // namespace

TEST(Leaderboard, ListsTheLevelReachedAtSignInAndEachOneWonAfterIt) {
    TestServer server;
    auto game = Launch({{"LevelLast", 2}, {"UserNameArena", "<color=red>Ann"}}, {.server = server.Address()});
    game.Run(1s).Tap("ButtonPlayMenu.LoadScene");
    ASSERT_TRUE(game.RunUntil([] { return online::Services::Current().gameServices.IsSignedIn(); }, 600s));
    game.Run(2s).Tap(showLeaderboard);
    // The name holds markup, which must show as plain text.
    EXPECT_TRUE(game.RunUntil([&] { return game.Reads("Level 2") && game.Reads("<color=red>Ann"); }, 600s));

    game.InLevel(9);
    Raise(LevelEvent{LevelEventType::LevelEnd});
    int reported = 0;
    // The report reaches the server in its own time, so the score is asked for up to 20 times, a
    // second apart, until the 9 arrives.
    for (int asked = 0; asked < 20 && reported != 9; ++asked) {
        online::Services::Current().gameServices.LoadOwnScore(
            [&](const auto& own) { reported = own.value().value; });
        game.Run(1s);
    }
    EXPECT_EQ(reported, 9);
}

TEST(Leaderboard, SaysSoWhenNoServerAnswers) {
    auto game = Launch({{"LevelLast", 2}}).Load("WorldMap").Run(1s).Tap(showLeaderboard).Run(0.5s);
    EXPECT_TRUE(game.Reads("Network error, please check again!"));
    EXPECT_FALSE(game.Shows<DialogLeaderboard>());
}

TEST(Push, DeliversInALaterFrameWhatWasPostedEvenBeforeItsStart) {
    online::Push push;
    std::string heard;
    push.Post({"first"}, false);
    // Polling before Start must keep the note, not drop it.
    push.Poll();
    push.Start(
        "id", [&](const auto& note) { heard += note.body + " "; }, [&](const auto&) { heard += "opened"; });
    push.Post({"second"}, true);
    EXPECT_EQ(heard, "");
    // Each note is heard once despite the second poll. The one posted with true also calls the
    // opened handler, after its text.
    push.Poll();
    push.Poll();
    EXPECT_EQ(heard, "first second opened");
}

TEST(Push, StartsWithTheRemoteIdOrTheBuiltInOne) {
    auto game = Launch();
    EXPECT_EQ(online::Services::Current().push.AppId(), online::Services::Current().configuration.pushAppId);
    // The new setting takes effect with the next start, hence the relaunch.
    game.Set("PushAppID", "remote-id").Relaunch();
    EXPECT_EQ(online::Services::Current().push.AppId(), "remote-id");
}

TEST(DeviceId, IsReadableByItsOwnerOnlyAndADamagedOneIsSetAsideWithANotice) {
    auto game = Launch();
    const std::filesystem::path file = Device::DataFolder() / "device-id";
    const std::string first = Device::Id();
    // Reading and writing for the owner and nothing for anyone else, which is mode 600.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(online::Services::Current().scores.Device().find(first), std::string::npos)
        << "the device's name is not its secret";
    game.Relaunch().Run(1s);
    EXPECT_EQ(Device::Id(), first);
    EXPECT_FALSE(game.Reads("set aside"));

    ReplaceFile(file, "half an i");
    game.Relaunch();
    EXPECT_TRUE(Device::IdWasSetAside());
    game.Run(1s);
    EXPECT_NE(Device::Id(), first);
    // The damaged text is kept in a file beside the new id, not lost.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "half an i");
    EXPECT_TRUE(game.Reads("This device's arena id was damaged and has been set aside"));
}
