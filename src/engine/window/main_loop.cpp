#include "engine/window/main_loop.h"

#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "engine/window/pacer.h"
#include "engine/window/window.h"
#include "engine/window/window_events.h"

namespace {

using Clock = std::chrono::steady_clock;
using Span = std::chrono::duration<double>;

// Up to this rate every step is shown as it is, which spares the delay that interpolation brings.
constexpr int fastestPlainRate = 65;
// When showing a frame is said to wait for the display, the loop sleeps only as a safeguard: some drivers say
// so and do not wait.
constexpr double safeguardShare = 0.95;

}  // namespace

void RunInWindow(Window& window, const std::function<void()>& step) {
    Renderer renderer(window);
    Pacer pacer;
    WindowEvents events(*Engine::Current().input);
    auto lastFrame = Clock::now() - std::chrono::duration_cast<Clock::duration>(Span(Time::step));
    auto due = Clock::now();
    while (!Device::WantsToQuit()) {
        const auto frameStart = Clock::now();
        events.Forward(window.Size());
        Screen::SetSize(window.Size());

        const bool seen = !window.IsMinimised();
        const bool interpolates = seen && window.RefreshRate() > fastestPlainRate;
        const int steps = pacer.StepsAfter(Span(frameStart - std::exchange(lastFrame, frameStart)).count());
        for (int left = steps; left > 0 && !Device::WantsToQuit(); --left) {
            if (interpolates && left == 1) Renderer::RememberPlaces();
            step();
        }
        if (seen && (interpolates || steps > 0)) renderer.Draw(interpolates ? pacer.Progress() : 1);

        const Span period(1.0 / (interpolates ? window.RefreshRate() : Time::framesPerSecond));
        // Counted from when this frame was due, or each sleep's overrun would slow the game a little.
        const Span pause = period * (seen && window.WaitsForDisplay() ? safeguardShare : 1);
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(pause), Clock::now());
        std::this_thread::sleep_until(due);
    }
}
