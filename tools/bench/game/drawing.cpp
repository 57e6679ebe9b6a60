#include <fmt/format.h>

#include "bench/game/benchmark.h"
#include "bench/game/tour.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "support/frame_statistics.h"
#include "support/virtual_screen.h"

namespace {

// Takes batches and shows nothing.
struct Nowhere : RenderTarget {
    struct Blank : Texture {
        void Paste(const Bitmap&, int, int) override {}
    };

    std::unique_ptr<Texture> MakeTexture(glm::ivec2) override { return std::make_unique<Blank>(); }
    void Show(glm::ivec2, Color, std::span<const Batch>) override {}
};

struct TimedWindow : Window {
    TimedWindow() : Window("Quillbrook", Screen::designSize) {}

    void Show(glm::ivec2 size, Color background, std::span<const Batch> batches) override {
        times.push_back(float(Milliseconds([&] { Window::Show(size, background, batches); })));
        shownAt.push_back(std::chrono::steady_clock::now());
    }

    double FramesASecondFrom(std::size_t frame) const {
        return double(shownAt.size() - 1 - frame) / Seconds(shownAt.back() - shownAt.at(frame)).count();
    }

    std::vector<float> times;
    std::vector<std::chrono::steady_clock::time_point> shownAt;
};

std::string FindBusiestLevel(const Game& game) {
    Nowhere nowhere;
    Renderer renderer(nowhere);
    std::pair<int, std::string> busiest;
    for (const std::string& level : StoryLevels()) {
        for (Tour tour(game, level, 5); tour.GoOn();) {
            renderer.Draw();
            busiest = std::max(busiest, {renderer.DrawCalls(), level});
        }
    }
    Report(fmt::format("most draw calls in any level ({})", busiest.second), busiest.first, "calls");
    return busiest.second;
}

void MeasureDrawing() {
    const auto game = Launch();
    const std::string level = FindBusiestLevel(game);

    const VirtualScreen screen;
    TimedWindow window;
    Tour tour(game, level, 20);
    const std::clock_t processorStart = std::clock();
    const double time = Milliseconds([&] {
        RunInWindow(window, [&] {
            if (!tour.GoOn()) Device::Quit();
        });
    });
    const double processorTime = 1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC;

    const FrameStatistics frames(window.times);
    Report("that level in the window, without a graphics card", 1000 * frames.count / time,
           "frames a second");
    Report("the same, from its second second on", window.FramesASecondFrom(Time::framesPerSecond),
           "frames a second");
    Report("showing a frame: mean", frames.mean, "ms");
    Report("showing a frame: 99th percentile", frames.p99, "ms");
    Report("processor time of all cores", processorTime / frames.count, "ms a frame");
}

// The key goes down on the display just after a step, and the hero has to be seen running.
void MeasureKeyPress() {
    auto game = Launch().InRoom();
    const VirtualScreen screen;
    TimedWindow window;
    screen.Do("mousemove 640 360");

    constexpr int warmUp = Time::framesPerSecond;
    const float start = game.Hero().Position().x;
    int steps = 0;
    std::size_t shownBefore = 0;
    RunInWindow(window, [&] {
        game.Frames(1);
        if (game.Hero().Position().x > start || ++steps > 3 * warmUp) Device::Quit();
        if (steps < warmUp || shownBefore > 0) return;
        screen.Do("keydown Right");
        shownBefore = window.times.size() + 1;
    });
    Report("from a key press to the hero's move on the screen", double(window.times.size() - shownBefore),
           "frames");
}

const Benchmark drawing("drawing", MeasureDrawing);
const Benchmark keyPress("key", MeasureKeyPress);

}  // namespace
