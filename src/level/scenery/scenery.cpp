/*
 * Turns a level's layout into pictures. Show settles which area dresses the backdrop and which the
 * terrain, has the art functions make patches from the layout, and stores these in the scene's
 * Patchwork objects. Decoration and motes keep the level's own look even where the terrain takes
 * another. CoverSecrets spawns a lid for each secret room, cut from ground art that treats false
 * ground as real.
 */
#include "level/scenery/scenery.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "level/layout/level_layout.h"
#include "level/scenery/backdrop.h"
#include "level/scenery/backgrounds.h"
#include "level/scenery/patchwork.h"
#include "level/scenery/terrain_art.h"

namespace {

// A lid also hides the caps and edges around its room.
constexpr Vec2 lidOverlap{1, 1.5f};
// Standing on a lid's neighbour does not open it.
constexpr Vec2 triggerInset{0.2f, 0.2f};

// The box around each connected stretch of false ground.
std::vector<Rect> SecretRooms(const CellGrid& grid) {
    std::vector<Rect> rooms;
    for (const CellBox& cells : grid.Merged(Cell::FalseGround)) {
        // The room is grown a little so that a box that merely shares an edge with it counts as
        // overlapping and joins it.
        const auto joined = std::ranges::find_if(
            rooms, [&](const Rect& room) { return room.Grown(triggerInset).Overlaps(cells.Area()); });
        if (joined == rooms.end())
            rooms.push_back(cells.Area());
        else
            *joined = joined->Union(cells.Area());
    }
    return rooms;
}

// The area of the piece that the picker chooses, or the level's own.
template <class Picker>
std::string AreaChosenBy(const Picker* picker, const std::string& own) {
    if (!picker) return own;
    const auto chosen = picker->Chosen();
    return chosen ? AreaOf(*chosen) : own;
}

}  // namespace

void Scenery::Describe(Schema<Scenery>& schema) {
    schema.Required("backdrop", &Scenery::backdrop)
        .Required("caves", &Scenery::caves)
        .Required("decoration", &Scenery::decoration)
        .Required("pits", &Scenery::pits)
        .Required("ground", &Scenery::ground);
}

void Scenery::Show(const LevelLayout& layout) {
    const AreaLook look(layout.area);
    // Takes the look at hand where the area is the level's own, and builds another only for a
    // different area.
    const auto lookOf = [&](const std::string& area) { return area == layout.area ? look : AreaLook(area); };
    backdrop->Show(lookOf(AreaChosenBy(backdrop->Object().Find<ResolutionScale>(), layout.area)));

    const AreaLook terrain = lookOf(AreaChosenBy(Find<ManagerTerrain>(), layout.area));
    caves->patches = CaveArt(layout.grid, terrain);
    pits->patches = PitArt(layout, terrain);
    ground->patches = GroundArt(layout.grid, terrain);
    // Gets the terrain's look and not the level's, since the lids must match the ground around
    // them.
    CoverSecrets(layout, terrain);
    decoration->patches = DecorationArt(layout, look);
    Spawn("Terrain/Motes", {.parent = &Object(), .overrides = Data::Object({{"Motes", look.motes}})});
}

void Scenery::CoverSecrets(const LevelLayout& layout, const AreaLook& look) {
    const auto rooms = SecretRooms(layout.grid);
    if (rooms.empty()) return;

    // Made once for the whole level and cut up for each room. A piece keeps its tile when its area
    // shrinks, so the pattern on a lid runs on from the ground beside it.
    const auto disguise = DisguisedGroundArt(layout.grid, look);
    for (const Rect& room : rooms) {
        SceneObject& lid = Spawn("Terrain/FalseGround", Object());
        // The room goes in as an offset because it is in the level's coordinates, like the patches
        // that the lid receives below.
        lid.Get<BoxCollider>().SetOffset(room.Centre());
        lid.Get<BoxCollider>().SetSize(room.Grown(-triggerInset).Size());

        const Rect covered = room.Grown(lidOverlap);
        for (Patch patch : disguise) {
            if (!patch.area.Overlaps(covered)) continue;
            patch.area = patch.area.Intersection(covered);
            lid.Get<FalseGround>().patches.push_back(patch);
        }
    }
}
