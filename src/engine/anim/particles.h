#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// A number drawn anew for each particle: [least, most] in a scene file, or one number.
struct Spread {
    float least = 0, most = 0;
};

// Sparks, smoke, leaves. It begins whenever it is switched on. Lengths are units of the world, which in a
// canvas are 64 pixels each, so that one effect serves both.
class Particles : public Drawable {
public:
    std::vector<Sprite> sprites;
    std::vector<Color> colors;  // each particle takes one, times `color`
    std::optional<Color> endColor;
    bool additive = false;

    int burst = 0;       // at once
    float rate = 0;      // a second
    float delay = 0;     // seconds
    float duration = 0;  // seconds of `rate`; 0 is for ever
    bool prewarm = false;
    Vec2 area{};  // the box around the object in which they appear

    Spread life{0.5f, 0.5f}, speed, direction{0, 360}, size{0.5f, 0.5f}, angle, spin;
    float endSize = 1;  // times its size
    float gravity = 0, drag = 0;
    float sway = 0;                    // from side to side
    float fadeIn = 0, fadeOut = 0.4f;  // shares of its life
    bool alongMotion = false;          // turns to where it flies
    bool local = false;                // moves with the object, instead of staying behind
    bool unscaled = false;             // moves on while the game is paused

    static void Describe(Schema<Particles>& schema);

    void Play();
    // Those under way live on.
    void Stop() { emitting = false; }
    void Emit(int count);
    int Count() const { return int(alive.size()); }
    bool IsFinished() const { return !emitting && alive.empty(); }

    void OnEnable() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float size, angle, spin, life, age;
    };

    void SetSprite(Sprite only) { sprites = {only}; }
    void Advance(float elapsed);

    std::vector<Particle> alive;
    float time = 0, owed = 0;
    float unit = 1;
    bool emitting = false, hasBurst = false;
};

// Gives its object back to the pool, or destroys it, once all particles on it and below it are over.
class OneShotEffect : public Component {
public:
    static void Describe(Schema<OneShotEffect>& schema);

    void OnEnable() override { Run(EndWhenOver()); }

private:
    Routine EndWhenOver();

    Seconds leastTime{};
};

void Read(const Data& data, Spread& spread);
