#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

// A sound that belongs to an object, and stops when that is switched off: a scene's music, or an effect.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    Sound clip;
    bool playOnEnable = true;
    // For an effect. Music always loops.
    bool loop = false;
    // Music follows these two at once, an effect from its next Play.
    bool mute = false;
    float volume = 1;

    // Music takes the place of any other source's.
    void Play();
    void Stop();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    int voice = 0;
};
