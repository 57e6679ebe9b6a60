/*
 * Plays effects and music through SDL_mixer as one stereo stream of floats, or falls back to
 * silent output when no audio device opens. Effects are loaded once per file and kept, while one
 * music track is held at a time. Volumes are scaled down for the mix, and the mixed stream then
 * passes through the limiter on SDL's audio thread. The device has to be open before the player is
 * built, and the player closes it when destroyed.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "base/log.h"
#include "base/owned.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_levels.h"

namespace {

namespace fs = std::filesystem;

constexpr int bufferSamples = 512;
constexpr int channelCount = 24;
constexpr int musicFadeInMs = 150;

constexpr int speakerCount = 2;

// Within the mix's headroom, which the limiter gives back.
int MixerVolume(float volume) {
    // With 8 dB of headroom the factor is about 0.398, so a volume of 1 becomes 0.398 * 128,
    // rounded to 51.
    static const auto headroom = float(std::pow(10, -SoundLevels::mixHeadroom / 20));
    return static_cast<int>(std::lround(volume * headroom * MIX_MAX_VOLUME));
}

class Speakers : public AudioOutput {
public:
    Speakers() {
        Mix_AllocateChannels(channelCount);
        SetMusicVolume(1);
        Mix_SetPostMix(&Speakers::Limit, this);
    }

    ~Speakers() override {
        // The callback goes first, since it points at this object. The sounds are freed while the
        // mixer is still open, because their deleters call into it.
        Mix_SetPostMix(nullptr, nullptr);
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice PlayEffect(const fs::path& file, float volume, bool loop) override {
        Mix_Chunk* effect = Effect(file);
        const int channel = Mix_GroupAvailable(-1);
        // Voice 0 means that nothing plays: the file did not load, or all the channels are busy.
        // No running sound is cut off to make room.
        if (!effect || channel < 0) return 0;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect, loop ? -1 : 0);
        // Voices count up, so once a channel has gone to a newer sound, stopping the older voice
        // no longer touches it.
        return voices[channel] = ++lastVoice;
    }

    void StopEffect(Voice voice) override {
        for (int channel = 0; channel < channelCount; ++channel)
            if (voices[channel] == voice) Mix_HaltChannel(channel);
    }

    void StopEffects() override { Mix_HaltChannel(-1); }

    void PlayMusic(const fs::path& file) override {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_FadeInMusic(music.get(), -1, musicFadeInMs) != 0) Complain(file);
    }

    void StopMusic() override { music.reset(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

private:
    static void Limit(void* speakers, Uint8* stream, int bytes) {
        // The device is opened with no format changes allowed, so these bytes are floats, left and
        // right in turn: 4096 bytes are 1024 samples, or 512 for each speaker.
        const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
        static_cast<Speakers*>(speakers)->limiter.Process(samples);
    }

    static void Complain(const fs::path& file) { Log::Error("{}: {}", file.string(), Mix_GetError()); }

    Mix_Chunk* Effect(const fs::path& file) {
        const auto [entry, isNew] = effects.try_emplace(file);
        // A file that fails to load keeps its empty entry, so it is reported once and not read
        // again at each play.
        if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (isNew && !entry->second) Complain(file);
        return entry->second.get();
    }

    std::map<fs::path, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::array<Voice, channelCount> voices{};
    Voice lastVoice = 0;
    Limiter limiter{SoundLevels::sampleRate, speakerCount};
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(SoundLevels::sampleRate, AUDIO_F32SYS, speakerCount, bufferSamples, nullptr, 0) ==
            0)
        return std::make_unique<Speakers>();
    Log::Warning("Playing without sound: {}", SDL_GetError());
    return std::make_unique<SilentOutput>();
}
