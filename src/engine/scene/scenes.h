#pragma once

#include <optional>
#include <string>

// The scenes that resources/scenes/index.json lists, by name or by their place in it: the build index.
namespace Scenes {

// The change comes at the start of the next frame, and the last request wins. A scene that does not exist is
// logged, and the game stays where it is.
void Load(std::string_view name);
void Load(int buildIndex);
bool IsChanging();

const std::string& Name();
int BuildIndex();

std::optional<int> BuildIndexOf(std::string_view name);
// Empty outside the list.
std::string NameAt(int buildIndex);
int Count();

}  // namespace Scenes
