/*
 * Simulates and draws showers of sprites. Play resets the emission clock; OnFrame calls Advance,
 * which moves and ages the living particles, drops those past their life, and then emits the burst
 * and the steady flow. Draw works out size, tint and sway from each particle's age and changes no
 * particle. OneShotEffect waits for the emitters below it and hands its object back to the pool.
 */
#include "engine/anim/particles.h"

#include <random>

#include "engine/game_wide.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"

namespace {

constexpr float swayRadiansPerSecond = 2.5f;
constexpr float prewarmStep = 0.1f;

// Apart from Random, so that a new effect does not change what the rules draw.
auto& chance = GameWide<std::minstd_rand>();

float Within(Spread spread) {
    return std::lerp(spread.least, spread.most, float(chance()) / float(std::minstd_rand::max()));
}

template <class T>
T Pick(const std::vector<T>& choices) {
    // Without this case an effect that lists no sprites or colors would take a remainder by zero;
    // it gets the type's default instead.
    return choices.empty() ? T{} : choices[chance() % choices.size()];
}

// Rises from 0 to 1 over the length and stays there: 0.1 of a length of 0.25 gives 0.4. A length
// of zero gives 1 at once, without a division.
float Ramp(float value, float length) { return value < length ? value / length : 1; }

}  // namespace

void Read(const Data& data, Spread& spread) {
    Vec2 pair;
    Read(data, pair);
    spread = {pair.x, pair.y};
}

void Particles::Describe(Schema<Particles>& schema) {
    schema.Extends<Drawable>()
        .Field("sprite", &Particles::SetSprite)
        .Field("sprites", &Particles::sprites)
        .Field("colors", &Particles::colors)
        .Field("endColor", &Particles::endColor)
        .Field("additive", &Particles::additive)
        .Field("burst", &Particles::burst)
        .Field("rate", &Particles::rate)
        .Field("delay", &Particles::delay)
        .Field("duration", &Particles::duration)
        .Field("prewarm", &Particles::prewarm)
        .Field("area", &Particles::area)
        .Field("life", &Particles::life)
        .Field("speed", &Particles::speed)
        .Field("direction", &Particles::direction)
        .Field("size", &Particles::size)
        .Field("angle", &Particles::angle)
        .Field("spin", &Particles::spin)
        .Field("endSize", &Particles::endSize)
        .Field("gravity", &Particles::gravity)
        .Field("drag", &Particles::drag)
        .Field("sway", &Particles::sway)
        .Field("fadeIn", &Particles::fadeIn)
        .Field("fadeOut", &Particles::fadeOut)
        .Field("alongMotion", &Particles::alongMotion)
        .Field("local", &Particles::local)
        .Field("unscaled", &Particles::unscaled)
        .Shown("count", &Particles::Count)
        .Handler("Play", &Particles::Play)
        .Handler("Stop", &Particles::Stop);
}

void Particles::OnEnable() {
    unit = Object().FindInParents<Canvas>() ? pixelsPerUnit : 1;
    // Play alone leaves the living particles in place, so those of the last time are removed here.
    alive.clear();
    Play();
}

void Particles::Play() {
    // The clock starts below zero: with a delay of 2 it runs from -2, and Advance emits nothing
    // before it reaches 0.
    time = -delay;
    owed = 0;
    emitting = true;
    hasBurst = false;
}

void Particles::Emit(int count) {
    // Unless local, particles get their world position at birth and do not follow the object
    // afterwards. Local ones stay in the object's own space.
    const Transform frame = local ? Transform{} : Object().WorldTransform();
    // The determinant scales areas, so its root scales lengths: an object stretched 2 by 8 gives
    // 16, and a size factor of 4. A mirrored object has a negative determinant, hence the absolute
    // value.
    const float scale = std::sqrt(std::abs(frame.Determinant())) * unit;
    for (int i = 0; i < count; ++i) {
        const Vec2 place = area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
        const Vec2 heading = Rotated({1, 0}, Within(direction));
        alive.push_back({.sprite = Pick(sprites),
                         .color = Pick(colors),
                         .position = frame.Apply(place * unit),
                         .velocity = frame.ApplyToDirection(heading * Within(speed) * unit),
                         .size = Within(size) * scale,
                         .angle = Within(angle),
                         .spin = Within(spin),
                         .life = Within(life)});
    }
}

// With prewarm the effect is run ahead in steps of 0.1 seconds until its clock reaches the longest
// life, so that it looks well under way when first drawn. The loop must also end with the
// emission, because the clock then stands still.
void Particles::OnFrame() {
    while (prewarm && emitting && time < life.most) Advance(prewarmStep);
    Advance(unscaled ? Time::step : Time::Delta());
}

void Particles::Advance(float elapsed) {
    for (Particle& particle : alive) {
        particle.age += elapsed;
        particle.velocity.y -= gravity * unit * elapsed;
        // Dividing slows a particle without ever turning it round, however long the frame: a drag
        // of 2 over half a second halves the velocity.
        particle.velocity /= 1 + drag * elapsed;
        particle.position += particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
    }
    std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.life; });

    // The particles already born have moved and aged above, so they live on after the emission
    // ends.
    if (!emitting) return;
    time += elapsed;
    if (time < 0) return;
    if (!std::exchange(hasBurst, true)) Emit(burst);
    // Only whole particles are emitted and the fraction is carried over: at a rate of 20, a step
    // of 0.125 seconds owes 2.5, emits 2 and keeps 0.5, so the next one emits 3.
    owed += rate * elapsed;
    Emit(int(owed));
    owed -= int(owed);
    // A rate of zero leaves just the burst, and a duration of zero sets no end.
    emitting = rate > 0 && (duration == 0 || time < duration);
}

void Particles::Draw(Painter& painter) {
    if (!local) painter.transform = painter.space;
    painter.additive = additive;
    for (const Particle& particle : alive) {
        const float share = particle.age / particle.life;
        // The change of size is quick at first: at half the life it is already three quarters
        // done.
        const float grown = std::lerp(1.f, endSize, share * (2 - share));
        const float turned = particle.angle + (alongMotion ? AngleOf(particle.velocity) : 0);
        // Lives differ, so they keep the particles from swaying in step.
        const float swayed =
            sway * unit * std::sin(particle.age * swayRadiansPerSecond + particle.life * 100);
        Color tint = color * (endColor ? Mix(particle.color, *endColor, share) : particle.color);
        // Both fades are shares of the life, not seconds: a fadeOut of 0.25 begins at three
        // quarters of it.
        tint.a *= Ramp(share, fadeIn) * Ramp(1 - share, fadeOut);
        painter.Draw(particle.sprite,
                     Transform::From(particle.position + Vec2(swayed, 0), turned,
                                     Vec2(particle.size * grown / pixelsPerUnit)),
                     tint);
    }
}

void OneShotEffect::Describe(Schema<OneShotEffect>& schema) {
    schema.Field("leastTime", &OneShotEffect::leastTime);
}

Routine OneShotEffect::EndWhenOver() {
    // Holds the object for this long even if its particles finish sooner. With no emitters below
    // it, this wait alone decides, since the test that follows is then true at once.
    co_await Wait(leastTime);
    co_await WaitUntil(
        [this] { return std::ranges::all_of(Object().AllInChildren<Particles>(), &Particles::IsFinished); });
    Pool::Despawn(Object());
}
