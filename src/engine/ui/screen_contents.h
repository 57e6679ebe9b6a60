#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

class Control;
class SceneObject;

// What the player can read and touch at this moment. Places are in the interface's layout.
namespace ScreenContents {

struct Reachable {
    Control* control;
    Vec2 point;
};

// The object whose controls would take a touch there.
SceneObject* TouchedAt(Vec2 position);
// A place at which a touch reaches the control: its centre, unless that is covered.
std::optional<Vec2> Reach(const Control& control);
// Usable or not, in drawing order, without the shields.
std::vector<Reachable> Controls();

// The labels that lie on the screen and are not faded away.
std::vector<std::string> Texts();

}  // namespace ScreenContents
