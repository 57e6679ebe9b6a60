#include <fmt/format.h>
#include <sys/resource.h>

#include "bench/game/benchmark.h"
#include "bench/game/tour.h"
#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/software_target.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "support/frame_statistics.h"
#include "support/virtual_screen.h"

namespace {

// Frames at the start of a screen load its pictures, and are not counted.
constexpr int warmUpFrames = 30;
constexpr int measuredFrames = 240;

// Pixels filled, in screens' worth.
struct Fill {
    double blended = 0, opaque = 0;

    double Total() const { return blended + opaque; }
};

// The area of a triangle within the clip rectangle, by cutting it at each of the rectangle's sides.
double AreaWithin(const Rect& clip, std::array<Vec2, 3> corners) {
    std::vector<Vec2> polygon(corners.begin(), corners.end()), cut;
    const auto cutAt = [&](auto inside, auto crossing) {
        cut.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) cut.push_back(from);
            if (inside(from) != inside(to)) cut.push_back(crossing(from, to));
        }
        std::swap(polygon, cut);
    };
    for (int axis = 0; axis < 2; ++axis) {
        for (const auto& [limit, sign] : {std::pair(clip.min[axis], 1.f), {clip.max[axis], -1.f}}) {
            cutAt([&](Vec2 point) { return (point[axis] - limit) * sign >= 0; },
                  [&](Vec2 from, Vec2 to) {
                      return glm::mix(from, to, (limit - from[axis]) / (to[axis] - from[axis]));
                  });
        }
    }
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += double(from.x) * to.y - double(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

// Within the clip rectangles of the batches and the area.
Fill Filled(glm::ivec2 size, std::span<const Batch> batches, const Rect& area) {
    Fill fill;
    for (const Batch& batch : batches) {
        const Rect clip = batch.clip.Intersection(area);
        if (!(clip.min.x < clip.max.x && clip.min.y < clip.max.y)) continue;
        double pixels = 0;
        for (auto corner = batch.vertices.begin(); corner != batch.vertices.end(); corner += 3)
            pixels += AreaWithin(clip, {corner[0].position, corner[1].position, corner[2].position});
        (batch.opaque ? fill.opaque : fill.blended) += pixels / (double(size.x) * size.y);
    }
    return fill;
}

// What the window filled: what falls within the areas that it drew anew.
Fill Filled(glm::ivec2 size, std::span<const Batch> batches, std::span<const Rect> redrawn) {
    Fill fill;
    for (const Rect& area : redrawn) {
        const Fill within = Filled(size, batches, area);
        fill.blended += within.blended;
        fill.opaque += within.opaque;
    }
    return fill;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ThreadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Takes batches and shows nothing.
struct Nowhere : RenderTarget {
    struct Blank : Texture {
        void Paste(const Bitmap&, int, int) override {}
    };

    std::unique_ptr<Texture> MakeTexture(glm::ivec2) override { return std::make_unique<Blank>(); }
    void Show(glm::ivec2, Color, std::span<const Batch>) override {}
};

// Times what it shows, and counts what that fills, from the moment it is told to.
struct TimedWindow : Window {
    TimedWindow() : Window("Quillbrook", Screen::designSize) {}

    void Show(glm::ivec2 size, Color background, std::span<const Batch> batches) override {
        times.push_back(float(Milliseconds([&] { Window::Show(size, background, batches); })));
        shownAt.push_back(std::chrono::steady_clock::now());
        // Counting is the benchmark's own work, and is left out of the game's time.
        const double countingStart = ThreadProcessorSeconds();
        // Drawing on the processor counts what it fills, and leaves out what nearer pictures hide.
        const auto counted = LastFilled();
        const double screenPixels = double(size.x) * size.y;
        const Fill frame =
            counted ? Fill{double(counted->blended) / screenPixels, double(counted->opaque) / screenPixels}
                    : Filled(size, batches, LastRedrawn());
        counting += ThreadProcessorSeconds() - countingStart;
        fill.blended += frame.blended;
        fill.opaque += frame.opaque;
    }

    void StartCounting() {
        times.clear();
        shownAt.clear();
        fill = {};
        processorStart = ProcessorSeconds();
        counting = 0;
    }

    double FramesASecondFrom(std::size_t frame) const {
        return double(shownAt.size() - 1 - frame) / Seconds(shownAt.back() - shownAt.at(frame)).count();
    }

    // Over the frames shown since counting started.
    void Report(std::string_view screen) const {
        const double frames = double(times.size());
        const FrameStatistics statistics(times);
        ::Report(fmt::format("{}: processor time of all cores", screen),
                 1000 * (ProcessorSeconds() - processorStart - counting) / frames, "ms a frame");
        ::Report(fmt::format("{}: pixels filled per pixel of the screen", screen), fill.Total() / frames,
                 fmt::format("({:.2f} of them blended)", fill.blended / frames));
        ::Report(fmt::format("{}: frames a second", screen), FramesASecondFrom(0), "");
        ::Report(fmt::format("{}: showing a frame, 99th percentile", screen), statistics.p99, "ms");
    }

    std::vector<float> times;
    std::vector<std::chrono::steady_clock::time_point> shownAt;
    Fill fill;
    double processorStart = 0, counting = 0;
};

// A screen as it stands, animated but without input, in the real window. Each is shown by a launch of its
// own, since quitting the window quits the game.
void MeasureInWindow(std::string_view screen, const std::function<void(Game&)>& prepare,
                     bool drawnWhole = false) {
    Game game = Launch();
    prepare(game);
    TimedWindow window;
    window.redrawsOnlyChanges = !drawnWhole;
    int frame = 0;
    RunInWindow(window, [&] {
        game.Frames(1);
        if (++frame == warmUpFrames) window.StartCounting();
        if (frame == warmUpFrames + measuredFrames) Device::Quit();
    });
    window.Report(screen);
}

// Every frame is counted for its draw calls, and every fifth one is filled as the window does without a
// graphics card, whole, which counts the pixels that it fills.
std::string FindBusiestLevel(const Game& game) {
    Nowhere nowhere;
    Renderer renderer(nowhere);
    SoftwareTarget filling(4);
    filling.redrawsOnlyChanges = false;
    Renderer fillingRenderer(filling);
    std::pair<int, std::string> busiest;
    std::pair<double, std::string> fullest;
    std::vector<float> painting;
    int frame = 0;
    for (const std::string& level : StoryLevels()) {
        for (Tour tour(game, level, 5); tour.GoOn();) {
            painting.push_back(float(Milliseconds([&] { renderer.Draw(); })));
            busiest = std::max(busiest, {renderer.DrawCalls(), level});
            if (++frame % 5 != 0) continue;
            fillingRenderer.Draw();
            const auto [opaque, blended] = filling.Filled();
            const double screenPixels = double(filling.Picture().width) * filling.Picture().height;
            fullest = std::max(fullest, {double(opaque + blended) / screenPixels, level});
        }
    }
    const FrameStatistics frames(painting);
    Report("making a frame's draw calls in the levels: mean", frames.mean, "ms");
    Report("making a frame's draw calls in the levels: 99th percentile", frames.p99, "ms");
    Report(fmt::format("most draw calls in any level ({})", busiest.second), busiest.first, "calls");
    Report(fmt::format("most pixels filled per pixel of the screen in any level ({})", fullest.second),
           fullest.first, "");
    return busiest.second;
}

void MeasureDrawing() {
    const std::string level = FindBusiestLevel(Launch());
    const VirtualScreen screen;

    // The floor: what showing costs at all, and what one picture over the whole screen adds, both when the
    // window keeps the frame that does not change and when it draws it whole each time.
    const auto empty = [](Game& game) {
        game.LoadFixture(R"({"Camera": {"Camera": {"background": "#000000"}}})");
    };
    const auto onePicture = [](Game& game) {
        game.LoadFixture(R"({"Camera": {"Camera": {}}, "Screen": {"Canvas": {}, "children": {
            "Picture": {"stretch": 1, "Image": {"sprite": "Home.Sky", "keepShape": false}}}}})");
    };
    MeasureInWindow("an empty frame", empty);
    MeasureInWindow("an empty frame, drawn whole", empty, true);
    MeasureInWindow("one opaque picture over the screen", onePicture);
    MeasureInWindow("one opaque picture over the screen, drawn whole", onePicture, true);

    const std::pair<std::string_view, std::function<void(Game&)>> screens[] = {
        {"the home screen", [](Game&) {}},
        {"the map", [](Game& game) { game.Tap("Play").Run(2s); }},
        {"a dialog over the map", [](Game& game) { game.Tap("Play").Run(2s).Tap("Level1").Run(1s); }},
    };
    for (const auto& [name, prepare] : screens) {
        MeasureInWindow(name, prepare);
        MeasureInWindow(fmt::format("{}, drawn whole", name), prepare, true);
    }

    const Game game = Launch();
    Tour tour(game, level, 20);
    TimedWindow window;
    int frame = 0;
    RunInWindow(window, [&] {
        if (++frame == warmUpFrames) window.StartCounting();
        if (!tour.GoOn()) Device::Quit();
    });
    window.Report(fmt::format("the level with the most draw calls ({})", level));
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
