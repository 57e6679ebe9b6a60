#include "pilot/trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "app/application.h"
#include "core/data/keys.h"
#include "kit/level/game_manager.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"
#include "level/pickups/collectibles.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "pilot/inspection.h"
#include "pilot/pilot.h"
#include "world/props/boxes.h"

namespace {

constexpr int starsPerLevel = 3;
constexpr int goldForRevives = 450;
constexpr int levelsPerUpgrade = 25;

std::vector<std::string> ScenesInRange(const std::string& range) {
    if (range == "golem") return {"BossChallenge"};
    if (range == "all") return ::ScenesIn({"1-175", "c1-50", "golem", "a1-7"});

    std::smatch parts;
    if (!std::regex_match(range, parts, std::regex(R"(([ca]?)(\d{1,3})(?:-(\d{1,3}))?)"))) {
        throw std::runtime_error(fmt::format("\"{}\" is no range of levels", range));
    }
    const char* prefix = parts[1] == "c" ? "LevelChallenge " : parts[1] == "a" ? "Level" : "Level ";
    std::vector<std::string> scenes;
    for (int number = std::stoi(parts[2]); number <= std::stoi(parts[parts[3].matched ? 3 : 2]); ++number) {
        scenes.push_back(prefix + std::to_string(number));
    }
    return scenes;
}

// As a designer finds it: in its section's grid, counted from 1 at the top left.
std::string Describe(const Fault& fault) {
    std::string place = fmt::format("({:.1f}, {:.1f})", fault.where.x, fault.where.y);
    for (const PlacedSection& section : LevelBuilder::Instance().Layout().sections) {
        const Rect area = section.box.Area();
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

// A story boss is met with the upgrades that a thrifty player has by then, and the golem at its strongest.
void PrepareForBoss(Game& game) {
    if (currentPlayMode == PlayMode::PlayBossChallenge)
        DialogBossSpirit::bossChallenge = BossLevelChallenge::BossLevel3;
    if (currentPlayMode != PlayMode::PlayNormal) return;
    const int heroLevel = 1 + GameManager::Instance().currentLevel / levelsPerUpgrade;
    game.Set(UtilsLocal::TBL_HERO_USE, fmt::format("1|{}|1#", heroLevel)).Relaunch();
}

Trial Try(const std::string& scene, const TrialOptions& options) {
    Game game = Launch({{"SumCoins", goldForRevives}, {"TutChallengeDone", 1}});
    game.Load(scene, PlayModeOf(scene));
    const bool isOrdinary = IsOrdinaryLevel();
    std::vector<Fault> faults = FindThingsInTerrain();
    if (isOrdinary) std::ranges::copy(FindUnsafeCheckpoints(game), std::back_inserter(faults));
    if (!isOrdinary) PrepareForBoss(game);

    game.Load(scene, PlayModeOf(scene));
    const Flight flight = Fly(game, {.extraHealth = isOrdinary && !options.realHealth});
    if (!flight.won) faults.push_back({"the pilot stopped", flight.end});
    if (!flight.won && !options.shotFolder.empty()) game.Shot(options.shotFolder / (scene + ".png"));
    NoteLeft<StarItem>(faults, "a star was not reached");
    NoteLeft<BoxChallegen>(faults, "a box was not broken");

    const bool passed = faults.empty() && (!isOrdinary || flight.stars == starsPerLevel);
    for (const Vec2 death : flight.deaths) faults.push_back({"the pilot died", death});
    std::string report =
        fmt::format("{:<18} {:<6} {:<4} {} stars {:5.1f} s {} deaths {:3.0f} damage {:4} gold\n", scene,
                    passed ? "ok" : "FAULTY", flight.won ? "won" : "lost", flight.stars, flight.time.count(),
                    flight.deaths.size(), flight.damage, flight.coins);
    for (const Fault& fault : faults) report += Describe(fault);
    return {passed, report};
}

}  // namespace

std::vector<std::string> ScenesIn(const std::vector<std::string>& ranges) {
    const std::vector<std::string> drawn =
        LevelLibrary(Installation::Find().resources / "levels").LevelNames();
    std::vector<std::string> scenes;
    for (const std::string& range : ranges) {
        std::ranges::copy_if(ScenesInRange(range), std::back_inserter(scenes),
                             [&](const std::string& scene) { return std::ranges::count(drawn, scene) > 0; });
    }
    return scenes;
}

Trial RunTrial(const std::string& scene, const TrialOptions& options) {
    try {
        return Try(scene, options);
    } catch (const std::exception& error) {
        return {false, fmt::format("{:<18} FAULTY {}\n", scene, error.what())};
    }
}
