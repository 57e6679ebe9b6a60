#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/data.h"

// Knows the list of scenes, and replaces one scene with the next between frames.
class SceneDirector {
public:
    struct Scene {
        std::string name;
        std::filesystem::path file;
        // What the list adds to the file: for a run of numbered scenes, "$number".
        Data overrides = Data::Object();
    };

    explicit SceneDirector(const std::filesystem::path& resources);

    const std::vector<Scene>& List() const { return scenes; }
    std::optional<int> IndexOf(std::string_view name) const;
    bool HasLayer(std::string_view name) const { return layers.contains(name); }
    // Lists a scene from outside the game, such as a test's.
    void Add(Scene scene);

    int Current() const { return current; }
    void Request(int index) { requested = index; }
    bool IsChanging() const { return requested.has_value(); }
    void SwitchIfAsked();

private:
    void AddListed(const Data& entry, const std::filesystem::path& folder);

    std::vector<Scene> scenes;
    std::map<std::string, int, std::less<>> indices;
    std::set<std::string, std::less<>> layers;
    int current = 0;
    std::optional<int> requested = 0;
};
