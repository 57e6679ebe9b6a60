/*
 * Loads the scene's layout when it is created and spawns the level from it. The layout comes
 * first, as bounds, zoom, scenery, ground and things are all taken from it. Things are built in
 * two passes, so that a holder exists before its children, wherever they stand in the list. The
 * layout is kept afterwards for others to read.
 */
#include "level/layout/level_builder.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "kit/camera/camera_controller.h"
#include "kit/level/level_manager.h"
#include "level/layout/level_library.h"
#include "level/scenery/scenery.h"

namespace {

// The hero is out of sight before the abyss takes it.
constexpr float abyssDepth = 1.5f;
constexpr float abyssHeight = 4;
// Ground goes on beyond the bounds, so that nothing gets around it.
constexpr float groundOverrun = 12;

Data Pair(Vec2 vector) { return Data::List({vector.x, vector.y}); }

void SpawnBox(const Template& original, const Rect& box, SceneObject& parent) {
    // The box's size is used as the scale, which fits a template that is one unit wide and high.
    const Data overrides = Data::Object({{"scale", Pair(box.Size())}});
    Spawn(original, {.position = box.Centre(), .parent = &parent, .overrides = overrides});
}

SceneObject& SpawnThing(const PlacedThing& thing, SceneObject* holder) {
    // Things are laid out in world coordinates, but a child is placed relative to its holder,
    // hence the inverse transform.
    const Vec2 position = holder ? holder->WorldTransform().Inverse().Apply(thing.position) : thing.position;
    Placement placement{.position = position, .parent = holder};
    if (!thing.overrides.Members().empty()) placement.overrides = thing.overrides;
    try {
        SceneObject& object = Spawn(thing.templateName, placement);
        // Negating the scale that the object already has keeps its size, which setting -1 would
        // not.
        if (thing.flipped) object.SetScaleX(-object.Scale().x);
        return object;
    } catch (const DataError& error) {
        // The thing's place in the level text is put in front, so that a bad template or override
        // can be traced to its line.
        throw DataError(fmt::format("{}: {}", thing.origin, error.what()));
    }
}

}  // namespace

void LevelBuilder::OnCreate() {
    LevelLibrary library(Device::ResourceFolder() / "levels");
    // std::exchange empties the text as it is taken, so the next load gets the library's own level
    // again.
    layout = nextLevelText.empty() ? library.Level(Scenes::Name())
                                   : library.LevelFrom(std::exchange(nextLevelText, {}), Scenes::Name());

    LevelManager::Instance().bounds = layout.grid.Box().Area();
    if (layout.cameraSize) CameraController::Instance().SetZoom(*layout.cameraSize);
    Get<Scenery>().Show(layout);
    BuildGround();
    BuildThings();
}

void LevelBuilder::BuildGround() {
    const CellBox& bounds = layout.grid.Box();
    for (const CellBox& cells : layout.grid.Merged(Cell::Ground)) {
        Rect box = cells.Area();
        // Only boxes at the lowest or highest row are stretched, outward by groundOverrun; their
        // sides stay where they are.
        if (cells.y == bounds.y) box.min.y -= groundOverrun;
        if (cells.Top() == bounds.Top()) box.max.y += groundOverrun;
        SpawnBox("Terrain/Ground", box, Object());
    }
    for (const Pit& pit : layout.pits) {
        // A surface at -1 gives an abyss from -6.5 up to -2.5.
        const float top = float(pit.surface) - abyssDepth;
        SpawnBox("Level/Abyss", {{pit.left, top - abyssHeight}, {pit.right, top}}, Object());
    }
}

void LevelBuilder::BuildThings() {
    std::vector<SceneObject*> objects;
    objects.reserve(layout.things.size());
    // The list keeps the indices of the layout's things, with null for a child, because a holder
    // is given as such an index.
    for (const PlacedThing& thing : layout.things)
        objects.push_back(thing.holder ? nullptr : &SpawnThing(thing, nullptr));

    for (const PlacedThing& thing : layout.things) {
        if (!thing.holder) continue;
        // A holder must not have a holder itself, since children are not entered in the list.
        SceneObject& holder = *objects[*thing.holder];
        SpawnThing(thing, thing.holderChild.empty() ? &holder : &holder.Child(thing.holderChild));
    }
}
