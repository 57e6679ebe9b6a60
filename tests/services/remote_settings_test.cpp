/*
 * Serves settings documents to a launched game and checks which prompt opens and which values
 * reach the stored settings. RemoteSettingsTest publishes the document, launches the game and
 * waits until LoadJSON reports that it is done; prompts and values are looked at after that. Two
 * plain tests go without the fixture and hand text or addresses straight to the reader and the
 * connection check.
 */
#include <gmock/gmock.h>

#include "services/platform/internet_connection.h"
#include "services/settings/load_json.h"
#include "services/settings/prompts.h"
#include "support/game.h"
#include "support/mutations.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string Document(std::initializer_list<std::pair<const char*, Data>> pairs) {
    // A list keeps the order and repeated names; a later test sends one name twice.
    Data info = Data::List();
    for (const auto& [name, data] : pairs)
        info.Elements().push_back(Data::Object({{"name", name}, {"data", data}}));
    return Data::Object({{"info", info}}).Json();
}

struct RemoteSettingsTest : testing::Test {
    Game LaunchWith(const std::string& document, const StoredValues& stored = {}) {
        server.Serve("remote_settings.json", document);
        auto game = Launch(stored, {.server = server.Address()});
        EXPECT_TRUE(game.RunUntil([] { return LoadJSON::isDone; }, 600s));
        // Done means that the document is read; a prompt may need a little longer to open.
        return game.Run(1s);
    }

    // A member of the fixture, so it outlives the games that the test bodies hold.
    TestServer server;
};

}  // namespace

TEST_F(RemoteSettingsTest, AtMostOnePromptFollowsTheDocument) {
    struct Case {
        std::string document;
        bool maintenance, update;
    };
    // The running game behaves as version 37: 38 is offered and 37 is not. Maintenance comes
    // before an update, the word yes does not count as maintenance, and 40000 is not offered
    // though it is higher.
    const Case cases[] = {
        {Document({{"Maintaining", "1"}, {"VersionCode", "99"}}), true, false},
        {Document({{"Maintaining", "yes"}, {"VersionCode", 38}}), false, true},
        {Document({{"VersionCode", "37"}}), false, false},
        {Document({{"VersionCode", "40000"}}), false, false},
        {Document({}), false, false},
    };
    for (const auto& [document, maintenance, update] : cases) {
        auto game = LaunchWith(document);
        EXPECT_EQ(game.Shows<DialogMaintain>(), maintenance) << document;
        EXPECT_EQ(game.Shows<DialogUpdate>(), update) << document;
    }
}

TEST_F(RemoteSettingsTest, ADeclinedUpdateIsNotOfferedAgainInThatRun) {
    auto game =
        LaunchWith(Document({{"VersionCode", 38}, {"VersionName", "2.0"}, {"ContentUpdate", "More frogs"}}));
    EXPECT_TRUE(game.Reads("Version 2.0:") && game.Reads("More frogs"));

    // The refusal still holds when the menu is loaded again within the same run; a relaunch
    // forgets it.
    game.Tap("DialogUpdate.ButtonNo").Load("Menu");
    ASSERT_TRUE(game.RunUntil([] { return LoadJSON::isDone; }, 600s));
    EXPECT_FALSE(game.Shows<DialogUpdate>());
    EXPECT_TRUE(game.Relaunch().RunUntil([&] { return game.Shows<DialogUpdate>(); }, 600s));
}

TEST_F(RemoteSettingsTest, AForcedUpdateLeadsOnlyToTheStore) {
    auto game = LaunchWith(
        Document({{"VersionCode", 38}, {"ForceUpdate", 1}, {"LinkStore", "https://store.example"}}));
    // A single button is left, so there is no way to decline, and Escape does not close the dialog
    // either.
    EXPECT_EQ(game.Buttons().size(), 1u);
    game.Tap("DialogUpdate.ButtonUpdate").Run(1s);
    EXPECT_THAT(game.TakeOpenedLinks(), ElementsAre("https://store.example"));
    EXPECT_TRUE(game.Press("Escape").Run(1s).Shows<DialogUpdate>());
}

TEST_F(RemoteSettingsTest, TheMaintenanceNoticeOpensOnlyWebLinks) {
    auto game = LaunchWith(Document(
        {{"Maintaining", 1}, {"ContentMaintaining", "Back at noon"}, {"LinkFacebook", "file:///bin/sh"}}));
    EXPECT_TRUE(game.Reads("Back at noon"));
    // The served link is a file address, so the tap opens nothing.
    EXPECT_THAT(game.Tap("DialogMaintain.ButtonViewDetails").TakeOpenedLinks(), IsEmpty());

    game.Set("LinkFacebook", "").Tap("DialogMaintain.ButtonViewDetails");
    EXPECT_THAT(game.TakeOpenedLinks(), ElementsAre("https://quillbrook.example/news"));
}

TEST_F(RemoteSettingsTest, OnlyTheSettingsThatTheGameReadsAreStoredAsText) {
    auto game = LaunchWith(Document({{"SumCoins", "0"},
                                     {"StarLevel12", "0"},
                                     {"TblHeroUserSave", "8|10|1#"},
                                     {"MapFlags Level 3", "x"},
                                     {"Motto", "first"},
                                     {"MessagesContentNotif", "first"},
                                     {"MessagesContentNotif", 37},
                                     {"ContentMaintaining", Data()}}),
                           {{"SumCoins", 500}, {"StarLevel12", 3}, {"ContentMaintaining", "old"}});
    // The served zeros must not overwrite the player's progress: coins and stars keep their values
    // from the launch.
    EXPECT_EQ(game.Stored<int>("SumCoins"), 500);
    EXPECT_EQ(game.Stored<int>("StarLevel12"), 3);
    // Rules out the served text without fixing what the game itself stores here.
    EXPECT_NE(game.Stored<std::string>("TblHeroUserSave"), "8|10|1#");
    for (const char* key : {"MapFlags Level 3", "Motto"}) EXPECT_FALSE(game.FindStored(key)) << key;
    // The later of two equal names wins, and the number 37 is stored as text.
    EXPECT_EQ(game.Stored<std::string>("MessagesContentNotif"), "37");
    EXPECT_EQ(game.Stored<std::string>("ContentMaintaining"), "");
}

TEST(RemoteSettings, ADamagedDocumentEndsAtItsFault) {
    auto game = Launch();
    game.The<LoadJSON>().ParserVersion(
        R"({"info": [{"name": "Maintaining", "data": 1}, {"name": "Half"}, {"name": "Later", "data": 1}]})");
    // The entry without data ends the reading: what came before it stays stored, and what follows
    // is not stored.
    EXPECT_EQ(game.Stored<std::string>("Maintaining"), "1");
    EXPECT_FALSE(game.FindStored("Half") || game.FindStored("Later"));
    // Maintaining is stored by now, yet no notice opens and the reading is not marked as done.
    EXPECT_FALSE(LoadJSON::isDone || game.Run(1s).Shows<DialogMaintain>());

    // Whatever such a document leaves in the settings, the one demand here is that reading it does
    // not throw.
    for (const std::string& document :
         Mutations({Document({{"ContentUpdate", "Onward"}, {"MessagesNotif", 12}})}, 300)) {
        EXPECT_NO_THROW(game.The<LoadJSON>().ParserVersion(document)) << document;
    }
}

TEST(InternetConnection, LooksAtTheStartOfAPage) {
    FaultyServer server([](const std::string& path) {
        return path == "/page" ? FaultyServer::Reply::Ok("hello") : FaultyServer::Reply{};
    });
    const std::string site = "http://" + server.Address();
    // The result has 80 characters here: the 5 of the page and 75 zero bytes after them.
    EXPECT_EQ(InternetConnection::GetHtmlFromUri(site + "/page"), "hello" + std::string(75, '\0'));
    EXPECT_EQ(InternetConnection::GetHtmlFromUri(site + "/other"), "");
    EXPECT_TRUE(LoadJSON::isValid(site + "/page"));
    EXPECT_FALSE(LoadJSON::isValid("nonsense"));
}

TEST_F(RemoteSettingsTest, TheServersChallengeLevelOpensTheMapsShortCut) {
    // The player's last level is 3, so a challenge level of 3 is open and one of 4 is not.
    for (const auto& [level, opens] : {std::pair{"3", true}, {"4", false}}) {
        auto game = LaunchWith(Document({{"LevelUnlockChallenge", level}}), {{"LevelLast", 3}});
        game.Tap("ButtonPlayMenu.LoadScene");
        ASSERT_TRUE(game.RunUntil([&] { return game.Scene() == "WorldMap"; }, 5s));
        game.Run(1s).Tap("ButtonChallengeMode.ShowChallengeMode").Run(0.2s);
        // After 0.2 s the loading screen is still up, which shows that the challenge was entered.
        EXPECT_EQ(game.Scene() == "LoadingScreenCustom", opens) << level;
        EXPECT_EQ(game.Reads("Unlock at level 4"), !opens) << level;
    }
}
