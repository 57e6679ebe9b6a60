/*
 * Runs the downloads of bundles and of the monster file against local servers, and checks what the
 * game then keeps, shows and plays. A test typically prepares the server's files, launches a game
 * at its address, waits in AwaitDownloads until the notices are gone, and then looks at the cache
 * folder, the stored versions or the loaded level. Cache and stored version belong together: the
 * version is written once the bundles are complete, and it chooses the cached file that is played.
 * Other tests put damaged files straight into the data folder.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/text.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "level/layout/level_builder.h"
#include "level/pickups/power_ups.h"
#include "services/content/asset_bundle_json.h"
#include "services/content/download_asset_bundle.h"
#include "services/content/manager_asset_bundle.h"
#include "services/content/manager_level_json.h"
#include "services/content/monster_file.h"
#include "services/content/monster_id.h"
#include "services/content/notice.h"
#include "support/game.h"
#include "support/mutations.h"
#include "support/servers/faulty_server.h"
#include "support/servers/test_server.h"
#include "wire/bundle.h"

using testing::IsSupersetOf;
using Reply = FaultyServer::Reply;

namespace {

// One version is a number and the other a string, and both forms must be read. The 4 is the last
// entry as well as the highest.
constexpr auto twoVersions = R"({"info": [{"VersionMainBundleServer": 2, "VersisonLevelBundleServer": 0},
                                          {"VersionMainBundleServer": "4", "VersisonLevelBundleServer": 1}]})";

// Requests time out by the real clock, however fast the frames run.
void AwaitDownloads(Game& game) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Ten frames pass before the first look, which gives a notice time to open. A failed assertion
    // leaves just this helper; the caller goes on after it.
    while (game.Frames(10).Shows<DownloadAssetBundle>() || game.Shows<ManagerAssetBundle>()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a download notice stays for ever";
    }
}

bool IsCached(const std::string& bundle) { return exists(Device::DataFolder() / "bundles" / bundle); }

std::string MonsterFile(int count) {
    ListMonsters file;
    // Places the monsters in a row: four of them stand at 2010, 2020, 2030 and 2040.
    for (int id = 1; id <= count; ++id) file.listmonsters.push_back({id, 2000.f + 10 * id, 3, 0});
    return file.Json();
}

// The files of these tests place theirs far beyond the level's own.
std::vector<Monster> PlacedMonsters() {
    std::vector<Monster> monsters;
    for (const SceneObject* enemy : FindTagged("Enemies")) {
        const auto* kind = enemy->Find<MonsterID>();
        if (kind && enemy->Position().x >= 2000)
            monsters.push_back({kind->ID, enemy->Position().x, enemy->Position().y, enemy->WorldDepth()});
    }
    return monsters;
}

}  // namespace

TEST(BundleDownload, FillsTheBarAndStoresTheVersionAtTheEnd) {
    TestServer server;
    server.Serve("bundle_versions.json", twoVersions);
    auto game = Launch({{"VersionMainBundleServer", 3}}, {.server = server.Address()});

    std::set<std::string> shown;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The condition also records the captions. It reads the text before the version, so
            // the caption of the last pass is kept too.
            shown.insert(FindObject("BundleDownload/Caption")->Get<Label>().Text());
            return game.Stored<int>("VersionMainBundleServer") == 4;
        },
        600s));
    EXPECT_THAT(shown, IsSupersetOf({"10%", "50%", "90%", "100%"}));
    EXPECT_EQ(game.Stored<int>("Version"), 4);
    EXPECT_TRUE(IsCached("level0/4.zip") && IsCached("level10/4.zip"));
    // The full bar stays for about 2 s: still there at 1.8 s, gone at 2.2 s.
    EXPECT_TRUE(game.Run(1.8s).Reads("100%"));
    EXPECT_FALSE(game.Run(0.4s).Shows<DownloadAssetBundle>());

    // With the cache emptied but version 4 stored, a needless download would show itself by a new
    // level0 folder.
    remove_all(Device::DataFolder() / "bundles");
    AwaitDownloads(game.Relaunch());
    EXPECT_FALSE(IsCached("level0")) << "nothing newer, so nothing is asked for";
}

TEST(BundleDownload, OneBadBundleStoresNoVersionAndTheNextVisitFinishes) {
    TestServer server;
    server.Serve("bundles/level7.zip", "damaged");
    auto game = Launch({}, {.server = server.Address()});
    AwaitDownloads(game);
    // The bundle before the damaged one stays cached, but neither version key is written, so the
    // next visit to the menu tries again.
    EXPECT_TRUE(IsCached("level6/1.zip"));
    EXPECT_FALSE(game.FindStored("VersionMainBundleServer") || game.FindStored("Version"));

    remove(server.DataFolder() / "bundles/level7.zip");
    AwaitDownloads(game.Load("Menu"));
    EXPECT_EQ(game.Stored<int>("Version"), 1);
}

TEST(Downloads, EndWhateverTheServerDoesAndLeaveTheOldMonsterFile) {
    // Promises 1000 bytes, sends one and then goes silent, so the client's own time limit must end
    // the request.
    const Reply stall{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{", Reply::Then::Stall};
    const FaultyServer::Script scripts[] = {
        [](const std::string&) { return Reply{}; },
        [](const std::string&) {
            return Reply{"HTTP/1.1 200 OK\r\n\r\n", Reply::Then::GoOnForever};
        },
        [](const std::string& path) { return path.ends_with(".php") ? Reply::Ok("[1, 2") : Reply{}; },
        [&](const std::string& path) {
            // The versions arrive whole, so it is the requests after them that meet the stall.
            return path.ends_with("bundle.php") ? Reply::Ok(twoVersions) : stall;
        },
    };
    for (const auto& script : scripts) {
        FaultyServer server(script);
        // Built but not yet started, so that the old file is in place before the first request.
        Game game({.server = server.Address()});
        ReplaceFile(Device::DataFolder() / "Level1.txt", "old");
        EXPECT_TRUE(game.Start().Run(0.5s).FindButton("ButtonPlayMenu.LoadScene"))
            << "the way is free meanwhile";

        AwaitDownloads(game);
        EXPECT_FALSE(game.FindStored("Version"));
        EXPECT_EQ(ReadFile(Device::DataFolder() / "Level1.txt"), "old");
    }
}

TEST(Downloads, PercentagesRoundHalvesToEven) {
    // Both fractions are exact in binary, so these are true halves: 12.5 goes down to 12 and 37.5
    // up to 38.
    EXPECT_EQ(Percentage(0.125f), "12%");
    EXPECT_EQ(Percentage(0.375f), "38%");
}

// The shipped first level with one thing more, which the hero takes at the start.
constexpr auto bundledLevelOne = R"(level: Level 1
area: Forest
sections: first-steps mill-meadow first-gaps*! first-flight+ first-secret? forest-goal
extra: Pickups/Shield centre
)";

void ServeLevelOne(const TestServer& server, const std::string& text) {
    create_directories(server.DataFolder() / "bundles");
    wire::Bundle{{{"level1.txt", text}}}.Save(server.DataFolder() / "bundles/level1.zip");
}

// The shield tells the two versions of the level apart: the bundled text adds one, and the shipped
// level has none. The layout's name is checked in either case, since a level must be played
// whichever it is.
bool PlaysTheBundledLevel(Game& game) {
    game.Load("Level 1").Run(0.5s);
    EXPECT_EQ(game.The<LevelBuilder>().Layout().name, "Level 1");
    return !FindAll<ShieldItem>().empty();
}

TEST(BundleLoader, ADownloadedLevelIsPlayedInPlaceOfTheShippedOne) {
    TestServer server;
    ServeLevelOne(server, bundledLevelOne);
    auto game = Launch({}, {.server = server.Address()});
    EXPECT_FALSE(PlaysTheBundledLevel(game)) << "nothing is downloaded yet";

    AwaitDownloads(game.Load("Menu"));
    EXPECT_TRUE(PlaysTheBundledLevel(game));
    EXPECT_TRUE(ShieldItem::isCollectShield) << "and the hero takes the shield";
    game.Load("Level 2").Run(0.5s);
    EXPECT_TRUE(FindAll<ShieldItem>().empty()) << "the second level's bundle is the shipped level";
}

TEST(BundleLoader, KeepsTheShippedLevelForABundleThatIsMissingDamagedOrUnbuildable) {
    TestServer server;
    ServeLevelOne(server, bundledLevelOne);
    auto game = Launch({}, {.server = server.Address()});
    AwaitDownloads(game);
    const auto cached = Device::DataFolder() / "bundles/level1/1.zip";

    // The cases run in order on one game and one cache. The first asks for version 2, which was
    // not downloaded; the second returns to version 1 and damages its file; the third replaces
    // that with a readable bundle whose level names an unknown template.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"not in the cache", [&] { game.Set("VersionMainBundleServer", 2); }},
        {"not in the cache", [&] { game.Set("VersionMainBundleServer", 1), ReplaceFile(cached, "damaged"); }},
        {"there is no template \"Pickups/Treasure\"",
         [&] {
             const std::string text = std::string(bundledLevelOne) + "extra: Pickups/Treasure centre\n";
             wire::Bundle{{{"level1.txt", text}}}.Save(cached);
         }},
    };
    for (const auto& [logged, spoil] : cases) {
        spoil();
        // Must be paired with GetCapturedStderr in each round, as GoogleTest allows one capture at
        // a time.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(PlaysTheBundledLevel(game)) << logged;
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::AllOf(testing::HasSubstr(logged), testing::HasSubstr("the shipped level is played")));
    }
}

TEST(MonsterFile, ComesFromTheServerAndAddsItsMonstersToLevelOneAlone) {
    TestServer server;
    server.Serve("Level1.txt", MonsterFile(4));
    auto game = Launch({}, {.server = server.Address()});
    AwaitDownloads(game);

    game.Load("Level 1");
    const auto placed = PlacedMonsters();
    // Stops here on a wrong count, since placed[3] below needs four entries.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[3].id, 4);
    EXPECT_NEAR(placed[3].posX, 2040, 0.2);

    game.Load("Level 2");
    EXPECT_EQ(PlacedMonsters().size(), 0u);
}

TEST(MonsterFile, IsIgnoredOffThePhone) {
    auto game = Launch({}, {.onDesktop = true});
    // The file lies ready in the data folder, so a missing file is not the reason that nothing is
    // placed.
    ReplaceFile(Device::DataFolder() / "Level1.txt", MonsterFile(4));
    game.Load("Level 1");
    EXPECT_EQ(PlacedMonsters().size(), 0u);
}

TEST(MonsterFile, PlacesNothingFromAShortOrDamagedFileAndStopsAtAnUnknownKind) {
    const std::string entry = R"({"id": "2", "posX": "2001.5", "posY": "0", "posZ": "0"})";
    const auto fourWith = [&](const std::string& third) {
        // Doubled braces print as single ones. The varying entry comes third, so two good ones
        // stand before it and one after.
        return fmt::format(R"({{"listmonsters": [{0}, {0}, {1}, {0}]}})", entry, third);
    };
    std::vector<std::string> horde(301, entry);
    // An unknown id keeps the two monsters before it and drops the fourth, whereas a wild position
    // or a missing field rejects the whole file. Three entries are too few and 301 too many.
    const std::pair<std::string, size_t> cases[] = {
        {fourWith(entry), 4},
        {fourWith(R"({"id": 999, "posX": 2001, "posY": 0, "posZ": 0})"), 2},
        {fourWith(R"({"id": 1, "posX": 1e30, "posY": 0, "posZ": 0})"), 0},
        {fourWith(R"({"id": 1})"), 0},
        {MonsterFile(3), 0},
        {"[]", 0},
        {fmt::format(R"({{"listmonsters": [{}]}})", fmt::join(horde, ",")), 0},
    };
    auto game = Launch();
    for (const auto& [file, count] : cases) {
        ReplaceFile(Device::DataFolder() / "Level1.txt", file);
        game.Load("Level 1");
        EXPECT_EQ(PlacedMonsters().size(), count) << file;
    }
}

TEST(Downloads, DamagedDocumentsNeverStopTheGame) {
    auto game = Launch().LoadFixture(R"({"Readers": {"ManagerLevelJson": {}, "AssetBundleJson": {}}})");
    for (const std::string& document : Mutations({MonsterFile(4), twoVersions}, 300)) {
        ReplaceFile(Device::DataFolder() / "Level1.txt", document);
        EXPECT_NO_THROW(game.The<ManagerLevelJson>().LoadGame()) << document;
        EXPECT_NO_THROW(game.The<AssetBundleJson>().Parse(document)) << document;
        // A mutated document may still be readable and place monsters; they are removed in each
        // round so that they do not pile up.
        for (SceneObject* monster : FindTagged("Enemies")) monster->Destroy();
        game.Frames(1);
    }
}
