/*
 * Keeps one clock that moves only in Advance, by a fixed step whatever time has really passed.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/game_wide.h"

namespace {

struct Clock {
    long frame = 0;
    double now = 0;
    float scale = 1;
    float delta = Time::step;
};

Clock& game = GameWide<Clock>();

}  // namespace

float Time::Delta() { return game.delta; }

double Time::Now() { return game.now; }

// Counted from frames, so the scale has no effect: frame 90 gives 1.5.
double Time::UnscaledNow() { return double(game.frame) / framesPerSecond; }

long Time::FrameNumber() { return game.frame; }

float Time::Scale() { return game.scale; }

// A negative scale becomes 0, so game time cannot run backwards.
void Time::SetScale(float scale) { game.scale = std::max(scale, 0.f); }

void Time::Advance() {
    ++game.frame;
    game.delta = step * game.scale;
    game.now += double(game.scale) / framesPerSecond;
}
