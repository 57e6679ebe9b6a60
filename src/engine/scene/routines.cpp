/*
 * Runs coroutines across frames. Start resumes a routine up to its first wait, and Frame goes on
 * with those whose Pause is over. Awaiting a Pause stores it in the RunningRoutine; awaiting
 * another Routine pushes that onto the stack of calls, whose innermost is the one to resume.
 */
#include "engine/scene/routines.h"

namespace {

// Keeps a wait of 0.5 s from taking 31 frames through rounding.
constexpr double slack = 1e-4;

}  // namespace

struct RunningRoutine {
    Routine routine;
    Lease lease;
    // The routine itself, then the one that it waits for, and so on.
    std::vector<Routine::Handle> calls{routine.handle};
    Pause pause;
    long pausedInFrame = 0;
    bool stopped = false;

    bool IsOver() const { return stopped || calls.empty() || !lease.Holds(); }

    bool IsDue() const {
        // The frame check makes an empty Pause, as from NextFrame, last until a later frame. The
        // condition is asked last, once the times have passed.
        return Time::FrameNumber() > pausedInFrame && Time::Now() + slack >= pause.untilTime &&
               Time::UnscaledNow() + slack >= pause.untilUnscaledTime && (!pause.until || pause.until());
    }

    // Tells whether the innermost call has reached its end.
    bool ResumeInnermost() {
        const Routine::Handle call = calls.back();
        call.promise().run = this;
        call.resume();
        if (call.done()) calls.pop_back();
        return call.done();
    }

    void Resume() {
        // When a call ends, its caller goes on in the same frame; a pause, a stop or a lost lease
        // ends the loop.
        while (ResumeInnermost() && !IsOver()) {
        }
        // Rethrows what escaped the outermost routine. An inner failure reaches its caller through
        // co_await.
        routine.await_resume();
    }
};

Pause Wait(Seconds time) { return {.untilTime = Time::Now() + time.count()}; }

Pause WaitUnscaled(Seconds time) { return {.untilUnscaledTime = Time::UnscaledNow() + time.count()}; }

Pause NextFrame() { return {}; }

Pause WaitUntil(std::function<bool()> condition) { return {.until = std::move(condition)}; }

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::await_suspend(Handle caller) {
    RunningRoutine& run = *caller.promise().run;
    run.calls.push_back(handle);
    // An inner routine that ends without pausing gives false here, so the caller goes on at once.
    return !run.ResumeInnermost();
}

void Routine::await_resume() const {
    if (auto failure = std::exchange(handle.promise().failure, nullptr)) std::rethrow_exception(failure);
}

Routine::Suspension Routine::promise_type::await_transform(const Pause& pause) const {
    if (pause.until && pause.until()) return {.ready = true};
    run->pause = pause;
    run->pausedInFrame = Time::FrameNumber();
    return {.ready = false};
}

bool Task::IsRunning() const {
    const auto running = run.lock();
    return running && !running->IsOver();
}

void Task::Stop() {
    if (const auto running = run.lock()) running->stopped = true;
}

Task Routines::Start(Routine routine, Lease lease) {
    const std::shared_ptr<RunningRoutine> run(new RunningRoutine{std::move(routine), std::move(lease)});
    running.push_back(run);
    run->Resume();
    return Task(run);
}

void Routines::Frame() {
    // The count is fixed beforehand, so routines started meanwhile, which Start has already run to
    // their first wait, are left for the next frame. Indices stay valid if the vector grows.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        RunningRoutine& run = *running[index];
        if (!run.IsOver() && run.IsDue()) run.Resume();
    }
    std::erase_if(running, [](const auto& run) { return run->IsOver(); });
}
