#include <CLI/CLI.hpp>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/line.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "level/layout/level_builder.h"
#include "level/scenery/patchwork.h"
#include "support/game.h"

namespace {

constexpr float roomBelow = 3;
constexpr float roomAbove = 4;
constexpr int gapPixels = 6;

// The level cut into rows no wider than that, each just tall enough for its sections.
std::vector<Rect> Rows(const LevelLayout& layout, float widest) {
    const auto length = float(layout.grid.Box().width);
    const float count = std::ceil(length / widest);
    std::vector<Rect> rows;
    for (float row = 0; row < count; ++row) {
        Rect view{{length * row / count, INFINITY}, {length * (row + 1) / count, -INFINITY}};
        for (const PlacedSection& section : layout.sections) {
            const Rect area = section.box.Area();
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
        Screen::SetSize(row.Size() * pixelsPerCell);
        camera.size = row.Size().y / 2;
        camera.Object().SetPosition(row.Centre());
        strips.push_back(Screenshot().Picture());
    }
}

Bitmap OneAboveAnother(const std::vector<Bitmap>& strips) {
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

}  // namespace

int main(int count, char** arguments) try {
    std::string file;
    std::vector<std::string> scenes;
    float widest = 140, pixelsPerCell = 14;
    CLI::App options("Draws whole levels as one picture, folded into rows");
    options.add_option("picture", file, "The PNG to write")->required();
    options.add_option("levels", scenes, "Scene names; a number is that story level")->required();
    options.add_option("--row", widest, "Cells in a row")->capture_default_str()->check(CLI::Range(20, 2000));
    options.add_option("--cell", pixelsPerCell, "Pixels to a cell")
        ->capture_default_str()
        ->check(CLI::Range(2, 64));
    CLI11_PARSE(options, count, arguments);

    Game game = Launch();
    std::vector<Bitmap> strips;
    for (const std::string& scene : scenes) {
        game.Load(ParseInt(scene) ? "Level " + scene : scene);
        DrawLevel(strips, widest, pixelsPerCell);
    }
    SavePng(OneAboveAnother(strips), file);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
