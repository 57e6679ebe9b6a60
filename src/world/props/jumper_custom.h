#pragma once

#include "engine/audio/audio.h"
#include "engine/game_wide.h"
#include "engine/scene/component.h"

// A spring pad.
class JumperCustom : public Component {
public:
    static void Describe(Schema<JumperCustom>& schema);

    // The vertical speed limit of whoever it has thrown, for two seconds.
    static constexpr float thrownSpeedLimit = 40;

    // How high it throws, as far as that limit allows.
    float JumpPlatformBoost = 40;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    // Shared, so that one spring's wait does not end in the middle of the next one's throw.
    static inline Task& limitReturn = GameWide<Task>();

    Sound sound;
};
