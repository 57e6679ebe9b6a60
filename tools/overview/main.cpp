/*
 * Loads levels in a game it launches and photographs them with a camera of its own. For a picture,
 * each level is cut into rows, each row becomes a bitmap, and the bitmaps of all the levels are
 * pasted one above another into one PNG. For previews, a first pass over the story levels counts
 * how many use each section, and a second picks a stretch of each and packs the shots into an
 * atlas. Both ways read the layout from LevelBuilder, so a level must be loaded first.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "bake/atlas.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/anim/line.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "level/layout/level_builder.h"
#include "level/scenery/patchwork.h"
#include "meta/map/world_map_manager.h"
#include "support/game.h"

namespace {

namespace fs = std::filesystem;

constexpr float roomBelow = 3;
constexpr float roomAbove = 4;
constexpr int gapPixels = 6;

// The level cut into rows no wider than that, each just tall enough for its sections.
std::vector<Rect> Rows(const LevelLayout& layout, float widest) {
    const auto length = float(layout.grid.Box().width);
    // Rows share the length evenly: 300 cells at 140 a row make three rows of 100, not two full
    // ones and a stub.
    const float count = std::ceil(length / widest);
    std::vector<Rect> rows;
    for (float row = 0; row < count; ++row) {
        // The height starts inside out, so the first section that reaches into the row sets both
        // edges.
        Rect view{{length * row / count, INFINITY}, {length * (row + 1) / count, -INFINITY}};
        for (const PlacedSection& section : layout.sections) {
            const Rect area = section.box.Area();
            // A section that only touches the row's edge is left out; one that crosses it counts
            // in both rows.
            if (area.max.x <= view.min.x || area.min.x >= view.max.x) continue;
            view.min.y = std::min(view.min.y, area.min.y - roomBelow);
            view.max.y = std::max(view.max.y, area.max.y + roomAbove);
        }
        rows.push_back(view);
    }
    return rows;
}

// Hides the interface and the lids of secret rooms, and shows where things travel.
void LayBare(const LevelLayout& layout) {
    constexpr float lidOpacity = 0.4f;
    for (Canvas* canvas : FindAll<Canvas>()) canvas->Object().opacity = 0;
    for (FalseGround* lid : FindAll<FalseGround>()) lid->Object().opacity = lidOpacity;
    for (const PlacedThing& thing : layout.things) {
        if (thing.path.empty()) continue;
        auto& line = SceneObject::Create("Path").Add<Line>();
        line.color = Color::FromHex(0xff2060);
        line.width = 0.15f;
        for (const Vec2 offset : thing.path) line.points.push_back(thing.position + offset);
    }
}

void DrawLevel(std::vector<Bitmap>& strips, float widest, float pixelsPerCell) {
    const LevelLayout& layout = LevelBuilder::Instance().Layout();
    LayBare(layout);
    auto& camera = SceneObject::Create("Overview").Add<Camera>();
    for (const Rect& row : Rows(layout, widest)) {
        // A row of 100 by 20 cells at 14 pixels gives 1400 by 280. The camera takes half the
        // height, here 10, so screen and row keep the same proportions.
        Screen::SetSize(row.Size() * pixelsPerCell);
        camera.size = row.Size().y / 2;
        camera.Object().SetPosition(row.Centre());
        strips.push_back(Screenshot().Picture());
    }
}

Bitmap OneAboveAnother(const std::vector<Bitmap>& strips) {
    // Starts one gap short, as there is one gap fewer than strips: heights of 280 and 300 give -6
    // + 286 + 306 = 586.
    glm::ivec2 size{0, -gapPixels};
    for (const Bitmap& strip : strips)
        size = {std::max(size.x, strip.width), size.y + gapPixels + strip.height};
    Bitmap picture(size.x, size.y);
    int top = 0;
    for (const Bitmap& strip : strips) {
        picture.Paste(strip, 0, top);
        top += strip.height + gapPixels;
    }
    return picture;
}

// A level's preview shows its own stretch where most happens, a little wider than the game's camera shows it:
// of the sections that no earlier preview shows, those that the fewest other levels share, the one with the
// most monsters, traps and platforms.
constexpr glm::ivec2 previewPixels{330, 165};
constexpr float previewHalfHeight = 6.5f;
constexpr float previewLift = 1.5f;    // above the middle of what is there, so that its ground shows
constexpr float previewAcross = 0.6f;  // where the middle of the stretch shows: the dialog's hero stands left

bool IsDanger(const PlacedThing& thing) {
    return !thing.templateName.starts_with("Pickups/") && !thing.templateName.starts_with("Level/") &&
           !thing.templateName.starts_with("Terrain/");
}

std::vector<const PlacedThing*> DangersIn(const LevelLayout& layout, const PlacedSection& section) {
    std::vector<const PlacedThing*> inside;
    for (const PlacedThing& thing : layout.things) {
        if (IsDanger(thing) && section.box.Area().Contains(thing.position)) inside.push_back(&thing);
    }
    return inside;
}

Rect PreviewView(const LevelLayout& layout, const std::map<std::string, int>& levelsWithSection,
                 std::set<std::string>& shown) {
    // Tuples compare from the left, so the danger count only settles ties. Among sections not
    // shown yet, one used by a single level ranks -1 and beats one used by four at -4, however
    // many monsters that one has.
    const auto rank = [&](const PlacedSection& section) {
        return std::tuple(!shown.contains(section.name), -levelsWithSection.at(section.name),
                          DangersIn(layout, section).size());
    };
    const PlacedSection& chosen = *std::ranges::max_element(layout.sections, {}, rank);
    // Remembered for the levels that follow, so the order in which they are baked affects what
    // each one shows.
    shown.insert(chosen.name);
    const auto dangers = DangersIn(layout, chosen);
    const Rect level = layout.grid.Box().Area(), area = chosen.box.Area();
    float middle = area.Centre().y;
    if (!dangers.empty()) {
        middle = 0;
        for (const PlacedThing* thing : dangers) middle += thing->position.y / float(dangers.size());
    }
    // This is 13 high and 13 * 330 / 165 = 26 wide, the picture's own proportions.
    const Vec2 size(previewHalfHeight * 2 * previewPixels.x / previewPixels.y, previewHalfHeight * 2);
    // With the section's centre at x 50, the left edge falls at 50 - 26 * 0.6 = 34.4, unless the
    // view would then leave the level. The clamp needs a level at least 26 wide. Upward there is
    // no limit.
    const Vec2 corner(std::clamp(area.Centre().x - size.x * previewAcross, level.min.x, level.max.x - size.x),
                      std::max(middle + previewLift - size.y / 2, level.min.y));
    return {corner, corner + size};
}

// Draws every story level's preview into one atlas folder beside the art's, with its own index.
void BakePreviews(Game& game, const fs::path& art) {
    // The layout belongs to LevelBuilder, so each caller finishes with it before loading the next
    // level.
    const auto load = [&](int level) -> const LevelLayout& {
        game.Load(fmt::format("Level {}", level));
        return LevelBuilder::Instance().Layout();
    };
    std::map<std::string, int> levelsWithSection;
    for (int level = 1; level <= WorldMapManager::lastLevel; ++level) {
        // A set, so that a section repeated within one level counts that level once.
        std::set<std::string> names;
        for (const PlacedSection& section : load(level).sections) names.insert(section.name);
        for (const std::string& name : names) ++levelsWithSection[name];
    }

    std::vector<DrawnSprite> previews;
    std::set<std::string> shown;
    for (int level = 1; level <= WorldMapManager::lastLevel; ++level) {
        const LevelLayout& layout = load(level);
        for (Canvas* canvas : FindAll<Canvas>()) canvas->Object().opacity = 0;
        game.Hero().Object().opacity = 0;  // the dialog's own hero stands in front of the picture
        const Rect view = PreviewView(layout, levelsWithSection, shown);
        auto& camera = SceneObject::Create("Preview").Add<Camera>();
        Screen::SetSize(previewPixels);
        camera.size = view.Size().y / 2;
        camera.Object().SetPosition(view.Centre());
        previews.push_back({.name = fmt::format("Preview.Level{}", level),
                            .sheet = layout.area,
                            .box = {0, 0, double(previewPixels.x), double(previewPixels.y)},
                            .bitmap = Screenshot().Picture()});
    }
    const std::string folder = "Previews";
    fs::create_directories(art / folder);
    const Data atlas =
        Data::Object({{"folder", folder}, {"pages", WritePages(std::move(previews), art / folder)}});
    // The flush pushes the text out before the stream is tested, so a failed write is caught as
    // well as a file that did not open.
    if (!(std::ofstream(art / "drawn.json") << Data::List({atlas}).Json() << std::flush))
        throw DataError("the previews' index cannot be written");
}

}  // namespace

// The try spans the whole body, so a standard exception from any step is logged and ends in a
// failure code.
int main(int count, char** arguments) try {
    std::string file, previewFolder;
    std::vector<std::string> scenes;
    float widest = 140, pixelsPerCell = 14;
    CLI::App options(
        "Draws whole levels as one picture, folded into rows, or the previews of the story levels");
    // Neither name is required here, as --previews does without them; they are checked after that
    // branch.
    options.add_option("picture", file, "The PNG to write");
    options.add_option("levels", scenes, "Scene names; a number is that story level");
    options.add_option("--previews", previewFolder, "Bakes the previews into this folder of baked art");
    options.add_option("--row", widest, "Cells in a row")->capture_default_str()->check(CLI::Range(20, 2000));
    options.add_option("--cell", pixelsPerCell, "Pixels to a cell")
        ->capture_default_str()
        ->check(CLI::Range(2, 64));
    // Returns from main itself on bad options or a call for help, before the game is launched.
    CLI11_PARSE(options, count, arguments);

    Game game = Launch();
    if (!previewFolder.empty()) {
        BakePreviews(game, previewFolder);
        return EXIT_SUCCESS;
    }
    if (file.empty() || scenes.empty()) throw std::runtime_error("name a picture and its levels");
    std::vector<Bitmap> strips;
    for (const std::string& scene : scenes) {
        // "12" becomes "Level 12", while a name that is no number goes through as given.
        const std::string name = ParseInt(scene) ? "Level " + scene : scene;
        game.Load(name, PlayModeOf(name));
        DrawLevel(strips, widest, pixelsPerCell);
    }
    SavePng(OneAboveAnother(strips), file);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
