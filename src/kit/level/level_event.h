#pragma once

enum class LevelEventType {
    LevelStart,
    LevelComplete,
    LevelEnd,
    Pause,
    UnPause,
    PlayerDeath,
    Respawn,
    StarPicked,
    GameOver,
};

struct LevelEvent {
    LevelEventType type;
};

// Slows the game down, until a TimeScaleReset brings back the speed before it.
struct TimeScaleEvent {
    float scale;
};

struct TimeScaleReset {};

// For the HUD's tint during slow motion.
struct TimeSplashEvent {
    bool shown;
};
