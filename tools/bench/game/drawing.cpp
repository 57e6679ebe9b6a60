#include <fmt/format.h>

#include <ctime>

#include "base/log.h"
#include "bench/game/benchmark.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/window/window.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"
#include "support/frame_statistics.h"
#include "support/game.h"

namespace {

constexpr int framesAtEachStop = 10;

// Takes batches and shows nothing.
struct Nowhere : RenderTarget {
    struct Blank : Texture {
        void Paste(const Bitmap&, int, int) override {}
    };

    std::unique_ptr<Texture> MakeTexture(glm::ivec2) override { return std::make_unique<Blank>(); }
    void Show(glm::ivec2, Color, std::span<const Batch>) override {}
};

// Puts the hero down all along a level, and calls back in each frame.
void Tour(Game& game, const std::string& level, const std::function<void()>& look) {
    constexpr float stopsApart = 12;
    game.Load(level).Hero().Get<Health>().invulnerable = true;
    float lastStop = -stopsApart;
    for (const PlacedThing* thing : LevelBuilder::Instance().Layout().Placed("SoX!")) {
        if (thing->position.x < lastStop + stopsApart) continue;
        lastStop = thing->position.x;
        for (int frame = 0; frame < framesAtEachStop; ++frame) {
            game.Place(thing->position + Vec2(0, 1)).Frames(1);
            look();
        }
    }
}

std::string FindBusiestLevel(Game& game) {
    Nowhere nowhere;
    Renderer renderer(nowhere);
    std::pair<int, std::string> busiest;
    for (const std::string& level : LevelLibrary(Device::ResourceFolder() / "levels").LevelNames()) {
        if (!level.starts_with("Level ")) continue;
        Tour(game, level, [&] {
            renderer.Draw();
            busiest = std::max(busiest, {renderer.DrawCalls(), level});
        });
    }
    Report(fmt::format("most draw calls in any level ({})", busiest.second), busiest.first, "calls");
    return busiest.second;
}

void MeasureDrawing() {
    auto game = Launch();
    const std::string level = FindBusiestLevel(game);
    if (!std::getenv("DISPLAY"))
        return Log::Warning("There is no display to measure a window on: try xvfb-run");

    Window window("Quillbrook", Screen::Size());
    Renderer renderer(window);
    std::vector<float> times;
    const std::clock_t start = std::clock();
    Tour(game, level, [&] { times.push_back(float(Milliseconds([&] { renderer.Draw(); }))); });
    const FrameStatistics frames(times);
    Report("drawing that level in a window: mean frame", frames.mean, "ms");
    Report("drawing that level in a window: 99th percentile", frames.p99, "ms");
    Report("drawing that level in a window: processor time of all cores",
           1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC / frames.count, "ms a frame");
}

const Benchmark drawing("drawing", MeasureDrawing);

}  // namespace
