/*
 * Rolls the save that a monkey starts with. Each kind is a function that returns keys and values,
 * mostly built in layers: UpToLevel gives the progress, Owning adds what can be spent, and the
 * later kinds append to that. Roll picks one kind and runs only its function, so the dice go on
 * from there in a repeatable way.
 */
#include "monkey/saves.h"

#include <fmt/format.h>

#include "core/data/keys.h"
#include "core/data/my_profile.h"
#include "core/data/records.h"
#include "meta/map/world_map_manager.h"

using namespace UtilsLocal;

namespace {

StoredValues UpToLevel(int level, Dice& dice) {
    StoredValues values{{LEVELLAST, level}, {LEVELLASTCHALLENGE, dice.Between(0, 50)}};
    // The level itself is not won yet: level 6 gets stars for 1 to 5, and level 1 for none.
    for (int won = 1; won < level; ++won) values.emplace_back(Numbered(STARLEVEL, won), dice.Between(2, 3));
    // One save in three has no arena name or rank yet.
    if (!dice.OneIn(3))
        values.insert(values.end(), {{USERNAME_ARENA, "Monkey"}, {RankIdLocal, "12345678901"}});
    return values;
}

// Of everything that can be spent, between nothing and that many times a small price.
StoredValues Owning(int wealth, StoredValues values, Dice& dice) {
    constexpr std::pair<const char*, int> smallPrices[] = {
        {SUM_COINS, 150}, {COIN_ARENA, 50}, {TICKET_ARENA, 1}, {MATERIAL_UPDATE, 10}, {FreeRoudSpin, 1}};
    // With a wealth of 10 there are 0 to 1500 coins, and with 2 at most 300.
    for (const auto& [key, price] : smallPrices) values.emplace_back(key, dice.Between(0, wealth * price));
    for (int id = 1; id <= MyProfile::boosterKinds; ++id)
        values.emplace_back(Numbered(BOOSTER, id), dice.Between(0, wealth));
    return values;
}

// Takes the dice without using them, to fit the table in Roll.
StoredValues Fresh(Dice&) { return {}; }

StoredValues Early(Dice& dice) {
    // 11 is listed twice, so it comes up 2 times in 7.
    return Owning(10, UpToLevel(dice.Among({2, 6, 8, 11, 11, 13, 21}), dice), dice);
}

StoredValues Poor(Dice& dice) { return Owning(2, UpToLevel(dice.Between(12, 120), dice), dice); }

StoredValues Rich(Dice& dice) {
    // One more than the last level stands for a player who has won them all.
    const int level = dice.Among({60, WorldMapManager::lastLevel, WorldMapManager::lastLevel + 1});
    StoredValues values = Owning(1000, UpToLevel(level, dice), dice);
    // One entry per hero, closed by "#": hero 2 at level 5 gives "2|5|1#". The arena hero is left
    // out here, and so it cannot be the selected one below either.
    std::string heroes;
    for (int id = starterHero; id < arenaHero; ++id)
        heroes += fmt::format("{}|{}|1#", id, dice.Between(1, maxHeroLevel));
    values.insert(values.end(),
                  {{TBL_HERO_USE, heroes}, {HERO_SELECT, dice.Between(starterHero, arenaHero - 1)}});
    return values;
}

// What the server said at an earlier launch.
StoredValues Outdated(Dice& dice) {
    StoredValues values = Early(dice);
    values.insert(
        values.end(),
        {{VersionCode, "999"}, {ArenaModeServer, "999"}, {MessagesNotif, "1"}, {RandomAdsPopup, "1"}});
    return values;
}

StoredValues Mangled(Dice& dice) {
    // The bad values are appended after the good ones and set in that order, so they come last for
    // a key that is in both.
    StoredValues values = Early(dice);
    // Types are mixed on purpose of the test: a key that holds a number may get text, and one that
    // holds a date may get a number.
    const SaveFile::Value nonsense[] = {
        "",      "|#||9#x", "99|99|1#2|-4|1#", "9999-99-99T00:00:00", "2031-01-01T00:00:00", -7, 0, 99,
        100'000, 2.5f};
    std::vector<std::string> keys{TBL_HERO_USE,    HERO_SELECT,      DateSpin,           TimeSaveSpin,
                                  TimeSaveMission, TimeComplateMain, TimeStartArena,     TimeEndArena,
                                  ControlMode,     LEVELSELECT,      LevelBossChallenge, SAVE_AVATAR_DEFAULT,
                                  BOOSTER_CLICK,   MY_RANKING,       SEASON_RANK_PLAY,   LEVELLASTCHALLENGE,
                                  RandomAdsPopup,  VersionCode,      MaxLevel,           "MapLevels"};
    for (const char* stem : {NameMission, NumCurrentMission, TimeCompleteMission, STARLEVEL})
        keys.push_back(Numbered(stem, dice.Between(1, 3)));
    for (const std::string& key : keys) {
        // Only about half the keys are spoiled, so the game gets past the first bad one and meets
        // others in new combinations.
        if (dice.OneIn(2)) values.emplace_back(key, dice.Among(nonsense));
    }
    return values;
}

}  // namespace

SampleSave SampleSave::Roll(Dice& dice) {
    constexpr std::pair<const char*, StoredValues (*)(Dice&)> kinds[] = {
        {"fresh", Fresh}, {"early", Early},       {"poor", Poor},
        {"rich", Rich},   {"outdated", Outdated}, {"mangled", Mangled}};
    const auto& [kind, make] = dice.Among(kinds);
    return {kind, make(dice)};
}
