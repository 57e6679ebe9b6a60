#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "kit/character/character.h"
#include "kit/level/level_manager.h"
#include "kit/paths/path_movement.h"
#include "level/layout/level_library.h"
#include "level/pickups/collectibles.h"
#include "meta/map/world_map_manager.h"
#include "support/game.h"

namespace {

// From (0, 0), the view's bottom left corner, to (1, 1).
Rect InView(const Rect& world, const Rect& view) {
    return {(world.min - view.min) / view.Size(), (world.max - view.min) / view.Size()};
}

Rect OnScreen(const SceneObject& control) { return control.WorldTransform().Bounds(control.LocalRect()); }

Rect InView(const Rect& layout) {
    const Rect view = Camera::MainView();
    const Vec2 bottomLeft = Camera::WorldToLayout(view.min), topRight = Camera::WorldToLayout(view.max);
    return {(layout.min - bottomLeft) / (topRight - bottomLeft),
            (layout.max - bottomLeft) / (topRight - bottomLeft)};
}

// Where a star of the level shows on the screen for a hero who stands still, as the game draws it: where the
// HUD puts its star plaque, where the camera holds the hero facing either way, how big a star is, and where
// he can stand on the things that a level places.
struct StarSight {
    Rect plaque;
    std::array<Vec2, 2> framings{};
    float heroAboveFloor = 0;
    Vec2 heroSize{};
    Vec2 starSize{};
    float viewAspect = 0;
    // Floors on top of boxes, and on the wheel's cars all the way round, as offsets from where each is
    // placed.
    std::map<std::string, std::vector<Vec2>, std::less<>> floorsOnThings;

    static StarSight Measure(Game& game) {
        StarSight sight;
        game.InRoom();
        sight.plaque = InView(OnScreen(*FindObject("StarPanel/Plaque")));
        sight.viewAspect = Camera::MainView().Size().x / Camera::MainView().Size().y;
        sight.heroAboveFloor = game.Hero().Position().y;
        sight.heroSize = game.Hero().Get<Collider>().Bounds().Size();
        // Away from the room's edges, the camera frames the hero as it would anywhere.
        LevelManager::Instance().bounds = {};
        const auto settled = [&] {
            game.Run(3s);
            return InView(Rect::Around(game.Hero().Position(), {}), Camera::MainView()).min;
        };
        sight.framings[0] = settled();
        game.Press("Left", 0.05s);
        sight.framings[1] = settled();
        sight.MeasureFloorsOnThings(game);
        game.InLevel(1);
        sight.starSize = FindFirst<StarItem>()->Get<Collider>().Bounds().Size();
        return sight;
    }

    // On copies that the game makes of them, out of the hero's way.
    void MeasureFloorsOnThings(Game& game) {
        const auto topOf = [](const Collider& collider, Vec2 placed) {
            const Rect box = collider.Bounds();
            // A cell apart, as on the ground.
            const int cells = std::max(1, int(std::lround(box.Size().x)));
            std::vector<Vec2> tops;
            for (int cell = 0; cell < cells; ++cell)
                tops.push_back(Vec2(box.Centre().x + cell - (cells - 1) / 2.f, box.max.y) - placed);
            return tops;
        };
        const Vec2 placed{40, 8};
        for (const char* box : {"Props/Crate", "Props/IronCrate", "Props/JumpBox"}) {
            SceneObject& object = game.Spawn(box, placed);
            game.Frames(1);
            floorsOnThings[box] = topOf(object.Get<Collider>(), placed);
            object.Destroy();
        }
        // Its four cars share the circle, so a quarter of a turn takes them over all of it.
        constexpr int samples = 20;
        constexpr Seconds quarterTurn = 2.5s;
        SceneObject& wheel = game.Spawn("Platforms/Wheel", placed);
        std::vector<Vec2>& onCars = floorsOnThings["Platforms/Wheel"];
        for (int sample = 0; sample < samples; ++sample) {
            game.Run(quarterTurn / samples);
            for (const MovingPlatform* car : wheel.AllInChildren<MovingPlatform>())
                std::ranges::copy(topOf(car->Get<Collider>(), placed), std::back_inserter(onCars));
        }
    }

    // False ground is drawn over what it holds until the hero steps into it, and stays open after. The lid is
    // the stretch of it around the star, with those that touch it, as the scenery covers them.
    static std::optional<Rect> LidOver(const CellGrid& grid, Vec2 star) {
        const int x = int(std::floor(star.x)), y = int(std::floor(star.y));
        if (!grid.Box().Contains(x, y) || grid.At(x, y) != Cell::FalseGround) return std::nullopt;
        constexpr Vec2 touching{0.2f, 0.2f};
        const std::vector<CellBox> stretches = grid.Merged(Cell::FalseGround);
        Rect lid = CellBox{x, y, 1, 1}.Area();
        for (bool grew = true; grew;) {
            grew = false;
            for (const CellBox& stretch : stretches) {
                const Rect joined = lid.Union(stretch.Area());
                if (joined != lid && lid.Grown(touching).Overlaps(stretch.Area())) {
                    lid = joined;
                    grew = true;
                }
            }
        }
        return lid;
    }

    // How many of the places where the hero may stand show the star over the plaque, facing one way or the
    // other, with the camera kept inside the level. A star under false ground shows only to a hero who has
    // opened it.
    int PlacesShowingOverThePlaque(const LevelLayout& level, Vec2 star) const {
        const std::optional<Rect> lid = LidOver(level.grid, star);
        const float viewWidth = ViewSize(level).x;
        int places = 0;
        for (const Vec2 floor : FloorsOf(level)) {
            if (std::abs(floor.x - star.x) > viewWidth || floor.y > star.y) continue;
            const Rect hero{floor - Vec2(heroSize.x / 2, 0), floor + Vec2(heroSize.x / 2, heroSize.y)};
            if (lid && !lid->Overlaps(hero)) continue;
            for (const Vec2 framing : framings) places += ShownOverThePlaque(level, floor, framing, star);
        }
        return places;
    }

    // Whether the star shows over the plaque to a hero who stands still on that floor, framed so.
    bool ShownOverThePlaque(const LevelLayout& level, Vec2 floor, Vec2 framing, Vec2 star) const {
        const Vec2 viewSize = ViewSize(level);
        const Rect limits = level.grid.Box().Area().Grown(-viewSize / 2.f);
        Vec2 centre = floor + Vec2(0, heroAboveFloor) + (0.5f - framing) * viewSize;
        centre = glm::max(glm::min(centre, limits.max), limits.min);
        if (limits.Size().x < 0) centre.x = limits.Centre().x;
        return InView(Rect::Around(star, starSize), Rect::Around(centre, viewSize)).Overlaps(plaque);
    }

    Vec2 ViewSize(const LevelLayout& level) const {
        const float viewHeight = 2 * level.cameraSize.value_or(Camera::usualSize);
        return {viewAspect * viewHeight, viewHeight};
    }

    // Where a thing that travels passes, a cell or less apart, as offsets from where it starts.
    static std::vector<Vec2> StopsOf(const PlacedThing& thing) {
        std::vector<Vec2> stops{{0, 0}};
        for (std::size_t next = 1; next < thing.path.size(); ++next) {
            const Vec2 from = thing.path[next - 1], to = thing.path[next];
            const int steps = int(glm::length(to - from)) + 1;
            for (int step = 1; step <= steps; ++step)
                stops.push_back(glm::mix(from, to, float(step) / steps));
        }
        return stops;
    }

    // On ground or a ledge with room above, on boxes and wheels, and on anything that carries him, wherever
    // it goes.
    std::vector<Vec2> FloorsOf(const LevelLayout& level) const {
        const CellGrid& grid = level.grid;
        const CellBox& box = grid.Box();
        // Under any letter, such as a bridge that ivy reveals.
        std::vector<const PlacedThing*> ledges;
        for (const PlacedThing& thing : level.things)
            if (thing.templateName == "Terrain/Ledge") ledges.push_back(&thing);
        std::vector<Vec2> floors;
        for (int x = box.x; x < box.Right(); ++x) {
            for (int y = box.y; y < box.Top(); ++y) {
                const bool onLedge = std::ranges::any_of(
                    ledges, [&](const PlacedThing* ledge) { return ledge->cells.Contains(x, y - 1); });
                if ((onLedge || grid.IsSolid(x, y - 1)) && !grid.IsSolid(x, y) && !grid.IsSolid(x, y + 1))
                    floors.push_back({x + 0.5f, y});
            }
        }
        for (const PlacedThing& thing : level.things) {
            if (const auto found = floorsOnThings.find(thing.templateName); found != floorsOnThings.end()) {
                for (const Vec2 offset : found->second) floors.push_back(thing.position + offset);
            }
        }
        for (const PlacedThing& carrier : level.things) {
            if (!carrier.templateName.starts_with("Platforms/") ||
                floorsOnThings.contains(carrier.templateName))
                continue;
            for (const Vec2 stop : StopsOf(carrier)) {
                for (int x = carrier.cells.x; x < carrier.cells.Right(); ++x)
                    floors.push_back(Vec2(x + 0.5f, carrier.cells.Top()) + stop);
            }
        }
        return floors;
    }
};

}  // namespace

// A floor, and a star so high above it a little ahead of the hero's start, with room for the camera all
// around. The hero may start on a crate, and false ground may cover the star and so many rows under it.
std::string RoomWithAStar(int cellsUp, bool onACrate, int lidRows = 0, int starColumn = 16) {
    constexpr int width = 60;
    std::string grid;
    for (int row = 14; row > 0; --row) {
        std::string line(width, '.');
        if (lidRows > 0 && row <= cellsUp + 1 && row >= cellsUp - lidRows) std::fill_n(&line[13], 7, '%');
        if (row == cellsUp) line[starColumn] = '*';
        if (onACrate && row == 2) line[10] = 'S';
        grid += line + '\n';
    }
    std::string floor(width, '.');
    floor[10] = onACrate ? 'B' : 'S';
    grid += floor + '\n';
    for (int row = 0; row < 9; ++row) grid.append(width, '#').push_back('\n');
    return grid;
}

bool CameraShowsTheStarOnThePlaque() {
    const Collider& star = FindFirst<StarItem>()->Get<Collider>();
    const Vec2 corner = Camera::WorldToLayout(star.Bounds().min),
               oppositeCorner = Camera::WorldToLayout(star.Bounds().max);
    const Rect shown{glm::min(corner, oppositeCorner), glm::max(corner, oppositeCorner)};
    return shown.Overlaps(OnScreen(*FindObject("StarPanel/Plaque")));
}

// The measure agrees with what the camera shows: a star nine and a half cells over the floor, a fifth of a
// screen ahead of the hero, sits on the plaque; two cells lower, it is clear of it. Seen from the top of a
// crate, a star two cells higher sits on it, which the floor alone leaves clear.
TEST(StarsOfALevel, TheMeasureSeesAStarOnThePlaqueWhereTheCameraShowsIt) {
    auto game = Launch();
    const StarSight sight = StarSight::Measure(game);
    LevelLibrary library{Device::ResourceFolder() / "levels"};
    for (const auto& [cellsUp, onACrate, onThePlaque] :
         {std::tuple{9, false, true}, {7, false, false}, {11, true, true}, {11, false, false}}) {
        SCOPED_TRACE(testing::Message() << cellsUp << " cells up" << (onACrate ? ", from a crate" : ""));
        const std::string grid = RoomWithAStar(cellsUp, onACrate);
        game.InRoom(grid).Run(3s);
        EXPECT_EQ(CameraShowsTheStarOnThePlaque(), onThePlaque);

        const LevelLayout room = library.LevelFrom(grid, "room");
        EXPECT_EQ(sight.PlacesShowingOverThePlaque(room, FindFirst<StarItem>()->Object().Position()) > 0,
                  onThePlaque);
    }
}

// Hidden in false ground, a star shows only to a hero who has stepped in: from beside it, or from a floor
// that the lid reaches down to.
TEST(StarsOfALevel, FalseGroundHidesAStarUntilTheHeroOpensIt) {
    auto game = Launch();
    const StarSight sight = StarSight::Measure(game);
    LevelLibrary library{Device::ResourceFolder() / "levels"};
    constexpr int cellsUp = 9;
    for (const auto& [lidRows, shown] : {std::pair{1, false}, {cellsUp - 1, true}}) {
        SCOPED_TRACE(testing::Message() << lidRows << " rows of false ground under the star");
        const LevelLayout room = library.LevelFrom(RoomWithAStar(cellsUp, false, lidRows), "room");
        const PlacedThing& star = *room.Placed(symbols::stars).front();
        EXPECT_EQ(sight.PlacesShowingOverThePlaque(room, star.position) > 0, shown);
    }
}

// The window can be resized and made full screen, so the game is played from 4:3 to 21:9.
struct ScreenShape {
    const char* name;
    glm::ivec2 size;
};

void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.size.x << "x" << shape.size.y; }

class StarsOfALevelOnScreen : public testing::TestWithParam<ScreenShape> {};

// On every shape, the measure sees a star on the plaque just where the camera draws it there, for stars at
// heights and columns around the plaque's, seen from the floor and from a crate.
TEST_P(StarsOfALevelOnScreen, TheMeasureAgreesWithTheCamera) {
    auto game = Launch({}, {.size = GetParam().size});
    const StarSight sight = StarSight::Measure(game);
    LevelLibrary library{Device::ResourceFolder() / "levels"};
    std::set<bool> outcomes;
    for (const bool onACrate : {false, true}) {
        for (int cellsUp = 7; cellsUp <= 12; ++cellsUp) {
            for (const int column : {11, 13, 15, 17, 19, 21}) {
                SCOPED_TRACE(testing::Message() << cellsUp << " cells up in column " << column
                                                << (onACrate ? ", from a crate" : ""));
                const std::string grid = RoomWithAStar(cellsUp, onACrate, 0, column);
                game.InRoom(grid).Run(3s);
                const bool shown = CameraShowsTheStarOnThePlaque();
                const Vec2 floor = game.Hero().Position() - Vec2(0, sight.heroAboveFloor);
                const Vec2 star = FindFirst<StarItem>()->Object().Position();
                EXPECT_EQ(
                    sight.ShownOverThePlaque(library.LevelFrom(grid, "room"), floor, sight.framings[0], star),
                    shown);
                outcomes.insert(shown);
            }
        }
    }
    EXPECT_EQ(outcomes.size(), 2U) << "the stars all show, or none does";
}

// Otherwise a star high over a floor shows beside the HUD's stars and passes for a fourth.
TEST_P(StarsOfALevelOnScreen, NoneShowsWhereTheHudsStarsAre) {
    auto game = Launch({}, {.size = GetParam().size});
    const StarSight sight = StarSight::Measure(game);
    const LevelLibrary library{Device::ResourceFolder() / "levels"};
    for (int number = 1; number <= WorldMapManager::lastLevel; ++number) {
        const LevelLayout level = library.Level("Level " + std::to_string(number));
        for (const PlacedThing* star : level.Placed(symbols::stars)) {
            for (const Vec2 stop : StarSight::StopsOf(*star)) {
                EXPECT_EQ(sight.PlacesShowingOverThePlaque(level, star->position + stop), 0)
                    << level.name << ", the star of " << star->origin << ", " << stop.x << " cells along";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StarsOfALevelOnScreen,
                         testing::Values(ScreenShape{"FourByThree", {960, 720}},
                                         ScreenShape{"SixteenByTen", {1152, 720}},
                                         ScreenShape{"SixteenByNine", {1280, 720}},
                                         ScreenShape{"Phone", {1560, 720}},
                                         ScreenShape{"UltraWide", {1680, 720}}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) { return shape.param.name; });
