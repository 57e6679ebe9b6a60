#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time.h"

// What a routine waits for. It goes on in the first later frame in which all of it holds.
struct Pause {
    double untilTime = 0;
    double untilUnscaledTime = 0;
    std::function<bool()> until;
};

Pause Wait(Seconds time);
// Runs on while the game is paused or slowed.
Pause WaitUnscaled(Seconds time);
Pause NextFrame();
// Does not wait at all when the condition holds already.
Pause WaitUntil(std::function<bool()> condition);

struct RunningRoutine;

// A function that takes its time: it may `co_await` a Pause or another Routine. Component::Run starts it.
// Take its parameters by value, and do not make it of a lambda that captures: both would be gone too soon.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const;

    struct Suspension {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(Handle) const {}
        void await_resume() const {}
    };

    struct promise_type {
        RunningRoutine* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Suspension await_transform(const Pause& pause) const;
        Routine await_transform(Routine inner) const { return inner; }
    };

private:
    friend struct RunningRoutine;

    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

// A routine or a delayed call under way. Dropping the task does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<RunningRoutine> running) : run(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> run;
};
