/*
 * Tests one scene from start to finish and reports on it. RunTrial hands the scene to Try, which
 * launches a game, inspects the level, enters it afresh and lets the pilot play. Faults from the
 * inspections, the flight and whatever is left lying in the level collect in one list, which
 * decides the verdict and fills the report. ScenesIn turns the ranges a user types into the scene
 * names that RunTrial takes.
 */
#include "pilot/trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>

#include "core/data/keys.h"
#include "kit/level/game_manager.h"
#include "level/layout/level_builder.h"
#include "level/pickups/collectibles.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "meta/map/world_map_manager.h"
#include "pilot/inspection.h"
#include "pilot/pilot.h"
#include "world/props/boxes.h"

namespace {

constexpr int starsPerLevel = 3;
constexpr int goldForRevives = 450;
constexpr int levelsPerUpgrade = 25;
const std::string golem = "Golem ";

// The golems share a scene, so the number is cut from the name and set before loading: "Golem 2"
// sets challenge 2 and loads "BossChallenge".
void Enter(Game& game, const std::string& scene) {
    const bool isGolem = scene.starts_with(golem);
    if (isGolem) DialogBossSpirit::bossChallenge = BossLevelChallenge(std::stoi(scene.substr(golem.size())));
    const std::string name = isGolem ? "BossChallenge" : scene;
    game.Load(name, PlayModeOf(name));
}

// For "all" it goes back through ScenesIn with four plain ranges, none of which is "all", so this
// ends after one round.
std::vector<std::string> ScenesInRange(const std::string& range) {
    if (range == "all")
        return ::ScenesIn({Numbered("1-", WorldMapManager::lastLevel), "c1-50", "g1-3", "a1-7"});

    std::smatch parts;
    // The whole text has to match. At most three digits are let through, so std::stoi cannot
    // overflow.
    if (!std::regex_match(range, parts, std::regex(R"(([cag]?)(\d{1,3})(?:-(\d{1,3}))?)"))) {
        throw std::runtime_error(fmt::format("\"{}\" is no range of levels", range));
    }
    const std::map<std::string, std::string> prefixes{
        {"", "Level "}, {"c", "LevelChallenge "}, {"a", "Level"}, {"g", golem}};
    std::vector<std::string> scenes;
    // Without a second number the first is also the last, so "7" gives one scene. A range that
    // runs backwards, like "5-3", gives none.
    for (int number = std::stoi(parts[2]); number <= std::stoi(parts[parts[3].matched ? 3 : 2]); ++number) {
        scenes.push_back(prefixes.at(parts[1]) + std::to_string(number));
    }
    return scenes;
}

// As a designer finds it: in its section's grid, counted from 1 at the top left.
std::string Describe(const Fault& fault) {
    std::string place = fmt::format("({:.1f}, {:.1f})", fault.where.x, fault.where.y);
    for (const PlacedSection& section : LevelBuilder::Instance().Layout().sections) {
        const Rect area = section.box.Area();
        // Only x decides, and the right edge belongs to the next section. In a section that starts
        // at x 20 with its top at y 10, a fault at (23.5, 7.2) is in column 4, row 3.
        if (fault.where.x < area.min.x || fault.where.x >= area.max.x) continue;
        place += fmt::format(", {} column {} row {}", section.name, int(fault.where.x - area.min.x) + 1,
                             int(std::floor(area.max.y - fault.where.y)) + 1);
    }
    return fmt::format("    {} at {}\n", fault.what, place);
}

template <class T>
void NoteLeft(std::vector<Fault>& faults, const std::string& what) {
    for (const T* thing : FindAll<T>()) {
        if (thing->Object().IsActiveSelf()) faults.push_back({what, thing->Position()});
    }
}

// The golems are fought without upgrades.
void PrepareForBoss(Game& game) {
    if (currentPlayMode != PlayMode::PlayNormal) return;
    // Reads the current level, so the scene must have been entered before. The relaunch then makes
    // it necessary to enter it again.
    const int heroLevel = HeroLevelAtBoss(GameManager::Instance().currentLevel);
    game.Set(UtilsLocal::TBL_HERO_USE, fmt::format("1|{}|1#", heroLevel)).Relaunch();
}

Trial Try(const std::string& scene, const TrialOptions& options) {
    Game game = Launch({{"SumCoins", goldForRevives}, {"TutChallengeDone", 1}});
    Enter(game, scene);
    // Asked once the scene is loaded, since the answer depends on the level that is in play.
    const bool isOrdinary = IsOrdinaryLevel();
    std::vector<Fault> faults = FindThingsInTerrain();
    if (isOrdinary) std::ranges::copy(FindDeadEnds(game), std::back_inserter(faults));
    if (isOrdinary) std::ranges::copy(FindUnsafeCheckpoints(game), std::back_inserter(faults));
    if (!isOrdinary) PrepareForBoss(game);

    // Enters a second time, so that the pilot starts on a fresh level after the inspections or the
    // relaunch.
    Enter(game, scene);
    const Flight flight =
        Fly(game, {.extraHealth = isOrdinary && !options.realHealth, .straight = options.straight});
    if (!flight.won) faults.push_back({"the pilot stopped", flight.end});
    if (!flight.won && !options.shotFolder.empty()) game.Shot(options.shotFolder / (scene + ".png"));
    // The leftovers are read from the scene as the flight left it, so nothing may be loaded in
    // between. A straight flight may pass stars by, but not boxes.
    if (!options.straight) NoteLeft<StarItem>(faults, "a star was not reached");
    NoteLeft<BoxChallegen>(faults, "a box was not broken");

    // Settled before the deaths are added: they are listed in the report but do not fail a level.
    // A flight won with 3 stars, 2 deaths and no other fault is "ok", followed by two lines.
    const bool passed = faults.empty() && (!isOrdinary || options.straight || flight.stars == starsPerLevel);
    for (const Vec2 death : flight.deaths) faults.push_back({"the pilot died", death});
    std::string report =
        fmt::format("{:<18} {:<6} {:<4} {} stars {:5.1f} s {} deaths {:3.0f} damage {:4} gold\n", scene,
                    passed ? "ok" : "FAULTY", flight.won ? "won" : "lost", flight.stars, flight.time.count(),
                    flight.deaths.size(), flight.damage, flight.coins);
    for (const Fault& fault : faults) report += Describe(fault);
    return {passed, report};
}

}  // namespace

// Keeps the order of the ranges and any repeats: "1-3" and "2" name "Level 2" twice.
std::vector<std::string> ScenesIn(const std::vector<std::string>& ranges) {
    std::vector<std::string> scenes;
    for (const std::string& range : ranges)
        std::ranges::copy(ScenesInRange(range), std::back_inserter(scenes));
    return scenes;
}

// Whole-number division raises the hero one level per 25 story levels: 24 gives 1, 25 gives 2 and
// 60 gives 3.
int HeroLevelAtBoss(int storyLevel) { return 1 + storyLevel / levelsPerUpgrade; }

// An exception, such as std::stoi failing on a golem without a number, becomes a failed trial with
// its message as the report.
Trial RunTrial(const std::string& scene, const TrialOptions& options) {
    try {
        return Try(scene, options);
    } catch (const std::exception& error) {
        return {false, fmt::format("{:<18} FAULTY {}\n", scene, error.what())};
    }
}
