/*
 * Launches the game on chosen settings and checks what the player owns after loading, saving and
 * relaunching. The store is reached through the global Cn, so a game has to be launched before it
 * is used. Two tests spoil the save files or fill the disk and expect a message on the screen. The
 * table tests read either the shipped tables or small JSON texts built in place, where a fault
 * must name its file and key.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/data/connect_data.h"
#include "core/data/load_data_json.h"
#include "core/data/tables.h"
#include "support/full_disk.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace {

using namespace testing;
using UtilsLocal::Cn;

// Each hero is stored as id|level|owned and closed by #, so 1|2|1# is hero 1 at level 2 and owned.
constexpr auto heroesKey = "TblHeroUserSave";

TEST(DataStore, AFreshInstallOwnsTheFoxAndGetsItsBoostersOnlyOnce) {
    auto game = Launch();
    EXPECT_EQ(game.Stored<std::string>(heroesKey), "1|1|1#2|1|0#3|1|0#4|1|0#5|1|0#6|1|0#7|1|0#8|1|0#");
    EXPECT_EQ(game.Stored<int>("HeroSelect"), 1);
    EXPECT_EQ(std::tie(Cn->MyItem.Hp, Cn->MyItem.Damage, Cn->MyItem.Speed), std::tuple(100, 125, 250.f));
    EXPECT_THAT(Cn->MyItem.boosters, ElementsAre(10, 10, 10, 0, 0, 0, 0, 0, 0));

    // Booster ids start at 1: taking 10 from id 1 empties the first slot, and giving 5 to id 8
    // fills the eighth. The 5 for id 9 must not show up after the relaunch, as the table has only
    // eight boosters.
    Cn->UpdateBooster(1, -10);
    Cn->UpdateBooster(8, 5);
    Cn->UpdateBooster(9, 5);
    game.Relaunch();
    EXPECT_THAT(Cn->MyItem.boosters, ElementsAre(0, 10, 10, 0, 0, 0, 0, 5, 0));
}

TEST(DataStore, UnlocksUpgradesAndGoldSurviveARelaunchAndArenaCoinsAreLeftAlone) {
    auto game = Launch({{"NumGoldArena", 40}});
    Cn->UnlockNewHero(3);
    Cn->UpdateHero(3);
    Cn->MyItem.HeroSelect = 3;
    Cn->MyItem.Gold = 77;
    // The coins change in the settings while the game runs. A SaveUser that wrote back the 40 from
    // the launch would lose 10 of them.
    game.Set("NumGoldArena", 50);
    Cn->SaveUser();

    game.Relaunch();
    EXPECT_EQ(Cn->Hero(3).IsUnlock, 1);
    // One UpdateHero took hero 3 from level 1 to 2, and as the selected hero it gives MyItem its
    // health.
    EXPECT_EQ(Cn->MyItem.Hp, Cn->GetSkillHero(3, 2).Hp);
    EXPECT_EQ(Cn->MyItem.Gold, 77);
    EXPECT_EQ(Cn->MyItem.GoldArena, 50);
}

TEST(DataStore, KeepsWhatCanBeReadOfTheOwnedHeroes) {
    const std::string rest = "4|1|0#5|1|0#6|1|0#7|1|0#8|1|0#";
    // Row by row: blanks around the text are ignored, and absent heroes are added at level 1,
    // locked except for hero 1. An unreadable level costs only its own record, and a last record
    // without # still counts. Level 99 is cut to 10, level 0 is raised to 1, and of two records
    // for hero 3 the first wins. The unknown hero 9 is kept at the end. Rubbish gives the list of
    // a fresh install.
    const std::pair<std::string, std::string> cases[] = {
        {" 1|2|1#2|5|1# \n", "1|2|1#2|5|1#3|1|0#" + rest},
        {"1|2|1#2|x|1#3|4|1", "1|2|1#2|1|0#3|4|1#" + rest},
        {"3|99|1#1|0|1#3|1|0#", "1|1|1#2|1|0#3|10|1#" + rest},
        {"9|3|1#", "1|1|1#2|1|0#3|1|0#" + rest + "9|3|1#"},
        {"##|#rubbish", "1|1|1#2|1|0#3|1|0#" + rest},
    };
    for (const auto& [stored, repaired] : cases) {
        auto game = Launch({{heroesKey, stored}, {"HeroSelect", 9}});
        EXPECT_EQ(game.Stored<std::string>(heroesKey), repaired);
        // The selection of 9 falls back to hero 1 in each row, even where the save holds an owned
        // hero 9.
        EXPECT_EQ(game.Stored<int>("HeroSelect"), 1);
        EXPECT_GT(Cn->MyItem.Hp, 0);
    }
}

TEST(DataStore, ALaterCopyLeavesTheFirstInPlace) {
    auto game = Launch();
    // Marks the first copy, so that the check after the fixture can tell that its state is still
    // in use.
    Cn->MyItem.BoosterSelect = 2;
    game.LoadFixture(R"({"Again": {"ConnectData": {}}, "Shop": {"LoadDataJson": {}}})").Frames(1);
    EXPECT_THAT(FindAll<ConnectData>(), SizeIs(1));
    EXPECT_EQ(Cn->MyItem.BoosterSelect, 2);
    // The list is static, so a second LoadDataJson that appended its rows would double it.
    EXPECT_THAT(LoadDataJson::characterShopList, SizeIs(1));
}

TEST(DataStore, HeroesOfAnOldSaveAreHandedOverOnce) {
    // The old keys count one higher than the hero ids: PlayerUnlocked8 unlocks hero 7, and
    // PlayerUnlocked2 stands for hero 1, which is owned anyway.
    auto game = Launch({{"PlayerUnlocked2", 1}, {"PlayerUnlocked8", 1}}).Run(1.1s);
    EXPECT_EQ(game.Stored<std::string>(heroesKey), "1|1|1#2|1|0#3|1|0#4|1|0#5|1|0#6|1|0#7|1|1#8|1|0#");
    // This key would unlock hero 2, but the handover was done in the first launch and must not run
    // again.
    game.Set("PlayerUnlocked3", 1).Relaunch().Run(1.1s);
    EXPECT_EQ(Cn->Hero(2).IsUnlock, 0);
}

TEST(DataStore, TheHomeScreenTellsOfADamagedSave) {
    const ScratchFolder folder;
    // This launch fills the folder with save files, and quitting ends it before they are
    // overwritten.
    Launch({}, {.dataFolder = folder.path}).Quit();
    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        if (file.is_regular_file()) std::ofstream(file.path()) << std::string(4096, 'x');
    }
    EXPECT_TRUE(Launch({}, {.dataFolder = folder.path})
                    .Run(1s)
                    .Reads("Your save was damaged and has been set aside"));
}

TEST(DataStore, TellsOfASaveThatCannotBeWrittenAndStoresItLater) {
    auto game = Launch().Run(2s);
    {
        // The disk is full only inside this block, long enough for a write to fail and the message
        // to appear. The 2 seconds after it leave time for another try before the relaunch reads
        // the value.
        const FullDisk disk;
        Settings::SetInt("SumCoins", 5);
        game.Run(1s);
    }
    EXPECT_TRUE(game.Reads("Your progress cannot be saved. Trying again..."));
    EXPECT_EQ(game.Run(2s).Relaunch().Stored<int>("SumCoins"), 5);
}

TEST(Tables, TheShippedOnesAreCompleteAndEveryUpgradeIsAGain) {
    auto game = Launch();
    EXPECT_THAT(Cn->TblBoosters, SizeIs(8));
    EXPECT_THAT(Cn->TblRewardArenas, SizeIs(12));
    EXPECT_THAT(Cn->TblSpin, SizeIs(176));
    ASSERT_THAT(Cn->TblInfoHero, SizeIs(8));
    // The first shop entry is hero 8, whose price is a text in the shop and a number in the hero
    // table.
    EXPECT_EQ(LoadDataJson::characterShopList.at(0).Price, std::to_string(Cn->Hero(8).PriceGoldArena));

    for (const CharacterDetail& hero : Cn->TblInfoHero) {
        // Starts at 2 because each level is compared with the one below it.
        for (int level = 2; level <= maxHeroLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", hero.Name, level));
            const auto before = Cn->GetSkillHero(hero.IdSkill, level - 1),
                       after = Cn->GetSkillHero(hero.IdSkill, level);
            EXPECT_TRUE(after.Hp > before.Hp && after.Damage > before.Damage && after.Speed > before.Speed);
            EXPECT_TRUE(after.MeterialUpdate > 0 && after.GoldUpdate > 0);
        }
    }
    for (const SpinDetail& row : Cn->TblSpin) {
        // Ids start at 1 and the list at 0, so booster 3 is read at index 2. An id outside the
        // list makes at() throw, which fails the test.
        for (int id : {row.Value3_Booster, row.Value7_Booster, row.Value8_Booster})
            EXPECT_LE(Cn->TblBoosters.at(id - 1).LevelUnlock, row.Level)
                << "the wheel offers a locked booster";
    }
}

TEST(Tables, NumbersMayBeTextsAndAFaultNamesItsFileAndKey) {
    // Builds a file of one reward, so that a case spells out only id and gold. The number 4 in des
    // must arrive as a text.
    const auto read = [](std::string_view cells) {
        const auto file =
            fmt::format(R"({{"data": [{{"coin_arena": 2, "ticket_arena": 3, "des": 4, {}}}]}})", cells);
        return Tables::ArenaRewards(Data::Parse(file, "RewardArena.json"));
    };
    EXPECT_THAT(read(R"("id": "1", "gold": "250")"), ElementsAre(FieldsAre(1, 250, 2, 3, "4")));
    // A file without a data key is an empty table and not a fault.
    EXPECT_THAT(Tables::ArenaRewards(Data::Object()), IsEmpty());

    // The last case has two readable whole numbers and is still refused, because its only row has
    // id 2.
    for (const auto& [cells, key] : {std::pair{R"("id": 1)", "gold"},
                                     {R"("id": 1, "gold": "lots")", "gold"},
                                     {R"("id": 1, "gold": 2.5)", "gold"},
                                     {R"("id": 2, "gold": 5)", "id"}})
        EXPECT_THAT([&] { read(cells); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("RewardArena.json"), HasSubstr(key))));
}

TEST(Tables, ANegativePriceAMissingUpgradeOrAnUnknownSkillNamesItsFileAndKey) {
    const auto heroes = [](int price, int skill) {
        return Data::Parse(
            fmt::format(R"({{"data": [{{"id_hero": 1, "name": "A", "name_extend": "", "des": "",
                                           "price_gold": {}, "price_gem_arena": 0, "id_skill": {}}}]}})",
                        price, skill),
            "Hero.json");
    };
    const auto upgrades = [](std::initializer_list<int> levels) {
        Data rows = Data::List();
        for (int level : levels) {
            rows.Elements().push_back(Data::Object({{"id_skill", 1},
                                                    {"skin_name", ""},
                                                    {"des", ""},
                                                    {"update_material", 1},
                                                    {"update_gold", 1},
                                                    {"level", level},
                                                    {"hp", 1},
                                                    {"speed", 1},
                                                    {"damage", 1}}));
        }
        // Written out as text and parsed again, so that the rows carry the file name that the
        // errors must show.
        return Data::Parse(Data::Object({{"data", rows}}).Json(), "UpdateHero.json");
    };
    // Each table goes in with the Data it was read from, since either file can be at fault: an
    // unknown skill is blamed on Hero.json, a missing level on UpdateHero.json.
    const auto check = [&](const Data& heroFile, const Data& upgradeFile) {
        Tables::RequireUpgrades(Tables::Heroes(heroFile), heroFile, Tables::Upgrades(upgradeFile),
                                upgradeFile);
    };
    // Upgrades may end at level 3, but 1, 2, 4 below is a fault because of the gap.
    EXPECT_NO_THROW(check(heroes(0, 1), upgrades({1, 2, 3})));

    const std::tuple<Data, Data, std::string, std::string> faults[] = {
        {heroes(-5, 1), upgrades({1}), "Hero.json", "price_gold"},
        {heroes(0, 2), upgrades({1}), "Hero.json", "id_skill"},
        {heroes(0, 1), upgrades({1, 2, 4}), "UpdateHero.json", "level 3"},
    };
    for (const auto& [heroFile, upgradeFile, file, key] : faults) {
        EXPECT_THAT([&] { check(heroFile, upgradeFile); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(file), HasSubstr(key))));
    }
}

}  // namespace
