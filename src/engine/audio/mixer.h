#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/ref.h"

class AudioSource;

// Knows the baked sounds by name, and decides what the output gets to play.
class Mixer {
public:
    struct Clip {
        std::filesystem::path file;
        bool isMusic = false;
    };

    Mixer(const std::filesystem::path& folder, std::shared_ptr<AudioOutput> output);
    static Mixer& Current();

    const Clip* Find(const Sound& sound) const;

    void PlayOnce(const Sound& effect, float volume);
    AudioOutput::Voice Start(AudioSource& source);
    void Stop(const AudioSource& source, AudioOutput::Voice voice);

    void SetEffectsOn(bool on);

    // Music changes only here, so that a track which is started and muted in one frame is never heard, and
    // one that a reloaded scene starts again plays on.
    void EndFrame();

private:
    const Clip& Get(const Sound& sound) const;

    std::map<std::string, Clip, std::less<>> clips;
    std::shared_ptr<AudioOutput> output;
    bool effectsOn = true;
    std::vector<const Clip*> playedThisFrame;

    Ref<AudioSource> musicSource;
    const Clip* wantedTrack = nullptr;
    const Clip* playingTrack = nullptr;
    float musicVolume = 1;
};
