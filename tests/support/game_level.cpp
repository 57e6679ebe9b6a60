/*
 * Puts a test straight into a level with its hero ready. What the level is to be is written to
 * static variables first, then the scene is loaded and run until it settles. The hero is looked up
 * afresh at each call.
 */
#include <fmt/format.h>

#include "core/data/keys.h"
#include "kit/character/character_controller.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"
#include "level/layout/level_builder.h"
#include "meta/map/dialog_quest.h"
#include "support/game.h"

namespace {

// Until the hero stands and every button answers.
constexpr auto settlingTime = 0.6s;
constexpr auto dyingTime = 2.7s;

std::string PlainFloor() {
    constexpr int length = 60, start = 10;
    // Ten empty cells put the S in the cell from x = 10 to 11, above a floor of 60.
    return std::string(start, '.') + "S\n" + std::string(length, '#');
}

}  // namespace

PlayMode PlayModeOf(std::string_view scene) {
    if (scene == "BossChallenge") return PlayMode::PlayBossChallenge;
    // Tested before the plain "Level" prefix, which it shares and which would make it PVP. "Level
    // 3", with its space, is played as normal.
    if (scene.starts_with("LevelChallenge ")) return PlayMode::PlayChallengen;
    return scene.starts_with("Level") && !scene.starts_with("Level ") ? PlayMode::PVP : PlayMode::PlayNormal;
}

Game& Game::InLevel(int level) {
    DialogQuest::level = level;
    return Load(Numbered("Level ", level)).Run(settlingTime);
}

Game& Game::InRoom(std::string_view grid, const std::string& scene, PlayMode mode) {
    LevelBuilder::nextLevelText =
        fmt::format("level: {}\narea: Forest\n{}\n", scene, grid.empty() ? PlainFloor() : std::string(grid));
    return Load(scene, mode).Run(settlingTime);
}

Character& Game::Hero() const {
    const LevelManager* level = LevelManager::Existing();
    if (!level) throw std::runtime_error("this scene has no hero");
    return level->Player();
}

float Game::HeroHealth() const { return Hero().Get<Health>().currentHealth; }

Game& Game::Place(Vec2 position) {
    Hero().Get<CharacterController>().Teleport(position);
    return *this;
}

Game& Game::Die() {
    LevelManager::Instance().KillPlayer(Hero());
    return Run(dyingTime);
}
