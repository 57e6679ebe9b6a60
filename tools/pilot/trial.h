#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TrialOptions {
    std::filesystem::path shotFolder;
    bool realHealth = false;
    bool straight = false;
};

struct Trial {
    bool passed = false;
    std::string report;  // a line, and one more for each fault
};

// The scenes meant by "7", "1-20", "c1-50", "a1-7", "g1-3" or "all". The golems, who share one scene, are
// called "Golem 1" to "Golem 3".
std::vector<std::string> ScenesIn(const std::vector<std::string>& ranges);

// The level of the first hero with which the pilot meets that boss: what a thrifty player has by then.
int HeroLevelAtBoss(int storyLevel);

// Inspects the level in a game of its own, and has the pilot play it as the first hero.
Trial RunTrial(const std::string& scene, const TrialOptions& options);
