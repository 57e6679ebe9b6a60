/*
 * Plays a death clip and ends the level when the scene calls its handlers. Dead starts the clip
 * through SetTimeScale and orders CallWin two seconds later.
 */
#include "world/bosses/boss_base.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "kit/level/level_event.h"

namespace {
constexpr auto winDelay = 2s;
}

void BossBase::Describe(Schema<BossBase>& schema) {
    schema.Needs<Rig>()
        .Field("winFX", &BossBase::winFX)
        .Field("nameAnimDead", &BossBase::nameAnimDead)
        .Handler("Dead", &BossBase::Dead)
        .Handler("SetTimeScale", &BossBase::SetTimeScale)
        .Handler("CallWin", &BossBase::CallWin);
}

void BossBase::Dead() {
    SetTimeScale();
    After(winDelay, &BossBase::CallWin);
}

void BossBase::SetTimeScale() {
    // Playback may have been slowed or stopped before, so the speed is set first.
    Get<Rig>().speed = 1;
    Get<Rig>().PlayOnce(nameAnimDead);
}

void BossBase::CallWin() {
    Audio::Play(winFX);
    Raise(LevelEvent{LevelEventType::LevelEnd});
}
