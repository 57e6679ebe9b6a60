#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton.h"

// Applies the player's music and sound switches to its scene.
class SoundManagerCustom : public Singleton<SoundManagerCustom> {
public:
    static void Describe(Schema<SoundManagerCustom>& schema);

    Ref<AudioSource> bgMusic;

    void OnStart() override;
};
