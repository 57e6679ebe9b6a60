/*
 * Plays one clip at a time on a shared RigModel and fades from the last one. Restart moves the
 * running clip to `before`, OnFrame moves `now` and `blend` on, and Draw mixes both poses while
 * `blend` is below 1. Show has to run first, since the others read `model` and `now.clip`.
 */
#include "engine/anim/rig.h"

#include <fmt/format.h>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace {

constexpr float blendTime = 0.07f;
constexpr Vec2 staggerSecondsPerUnit{0.09f, 0.05f};

}  // namespace

void Rig::Describe(Schema<Rig>& schema) {
    schema.Extends<Drawable>()
        .Required("model", &Rig::Show)
        .Field("clip", &Rig::firstClip)
        .Field("speed", &Rig::speed)
        .Field("offset", &Rig::offset)
        .Field("flipX", &Rig::flipX)
        .Field("unscaled", &Rig::unscaled)
        .Field("staggered", &Rig::staggered)
        .Shown("playing", &Rig::Playing)
        .Handler("Play", &Rig::Restart);
}

void Rig::Show(const RigModel* shown) {
    model = shown;
    now = {&model->Clips().front()};
    // Keeps Draw away from `before`, whose clip may belong to the former model.
    blend = 1;
}

void Rig::OnCreate() {
    if (!firstClip.empty()) Play(std::string(firstClip));
    blend = 1;
}

void Rig::OnStart() {
    // At (10, 4) the lag is 0.9 + 0.2 = 1.1 s, so a clip of 2 s sets out at 0.9.
    if (staggered && now.Loops())
        now.time = glm::mod(-glm::dot(Position(), staggerSecondsPerUnit), now.clip->length);
}

void Rig::Play(std::string_view clip) {
    if (clip != Playing()) Restart(clip);
}

void Rig::Restart(std::string_view clip) {
    const RigClip* found = model->FindClip(clip);
    if (!found)
        throw DataError(
            fmt::format("{}: the rig \"{}\" has no clip \"{}\"", Object().Path(), model->Name(), clip));
    firstClip.clear();  // a clip chosen before creation outranks the scene's
    // At 0 the running clip has no weight yet, so `before` keeps the pose last seen.
    if (blend > 0) before = now;
    now = {found};
    blend = 0;
}

void Rig::PlayOnce(std::string_view clip) {
    Restart(clip);
    // Has to follow Restart, which replaces `now` and the flag with it.
    now.once = true;
}

void Rig::OnFrame() {
    const float elapsed = unscaled ? Time::step : Time::Delta();
    blend = std::min(blend + elapsed / blendTime, 1.f);
    now.time += elapsed * speed;
    if (now.time < now.clip->length) return;
    // A looping 2 s clip at 2.3 goes on at 0.3. Any other stops exactly at its length, where
    // IsFinished turns true.
    now.time = now.Loops() ? std::fmod(now.time, now.clip->length) : now.clip->length;
    if (IsFinished() && !now.once && !now.clip->next.empty()) Restart(now.clip->next);
}

void Rig::Draw(Painter& painter) {
    painter.transform =
        painter.transform * Transform::From(offset, 0, Vec2(flipX ? -1 : 1, 1) * painter.unitsPerPixel);
    if (!painter.Shows(model->Reach())) return;
    Pose pose = model->PoseAt(*now.clip, now.time);
    if (blend < 1) pose = Blend(model->PoseAt(*before.clip, before.time), pose, blend);
    model->Draw(painter, pose, color);
}
