#pragma once

#include <chrono>

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

// The game's time, which moves in fixed steps. The calendar is the device's: see Device::Now.
namespace Time {

constexpr int framesPerSecond = 60;
constexpr float step = 1.f / framesPerSecond;

// This frame's length in seconds: one step times the scale.
float Delta();
// Seconds since the launch.
double Now();
double UnscaledNow();
long FrameNumber();

// 0 pauses the game. A new scale holds from the next frame on.
float Scale();
void SetScale(float scale);

// For the engine: begins the next frame.
void Advance();

}  // namespace Time
