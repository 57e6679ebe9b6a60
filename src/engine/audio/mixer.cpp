/*
 * Indexes the sound files of a folder by bare name and passes effects and music to an AudioOutput.
 * Effects go out at once, while Start and Stop only note which source owns the music. EndFrame
 * then compares that with what is playing, and must run every frame to let effects sound again.
 */
#include "engine/audio/mixer.h"

#include <fmt/format.h>

#include "base/data.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace {
constexpr std::string_view musicFolder = "Music/";
}

Mixer::Mixer(const std::filesystem::path& folder, std::shared_ptr<AudioOutput> given)
    : output(given ? std::move(given) : std::make_shared<SilentOutput>()) {
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (!entry.is_regular_file()) continue;
        const bool isMusic = entry.path().lexically_relative(folder).string().starts_with(musicFolder);
        clips[entry.path().stem()] = {entry.path(), isMusic};
    }
}

Mixer& Mixer::Current() { return *Engine::Current().mixer; }

const Mixer::Clip* Mixer::Find(const Sound& sound) const {
    std::string_view name = sound.name;
    // The index has bare names, so "Music/MusicMap" is looked up as "MusicMap".
    if (name.starts_with(musicFolder)) name.remove_prefix(musicFolder.size());
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const Mixer::Clip& Mixer::Get(const Sound& sound) const {
    if (const Clip* clip = Find(sound)) return *clip;
    throw DataError(fmt::format("there is no sound \"{}\"", sound.name));
}

void Mixer::PlayOnce(const Sound& effect, float volume) {
    // Looked up first, so an unknown effect throws even while effects are off.
    const Clip& clip = Get(effect);
    // Copies that begin together would only add up to a louder one.
    if (!effectsOn || std::ranges::count(playedThisFrame, &clip) > 0) return;
    playedThisFrame.push_back(&clip);
    output->PlayEffect(clip.file, volume, false);
}

AudioOutput::Voice Mixer::Start(AudioSource& source) {
    const Clip& clip = Get(source.clip);
    if (clip.isMusic) {
        musicSource = source;
        wantedTrack = &clip;
        // 0 stands for no voice, and Stop passes over it.
        return 0;
    }
    return effectsOn && !source.mute ? output->PlayEffect(clip.file, source.volume, source.loop) : 0;
}

void Mixer::Stop(const AudioSource& source, AudioOutput::Voice voice) {
    if (voice != 0) output->StopEffect(voice);
    // A source whose music was replaced must not silence its successor.
    if (musicSource == &source) musicSource = nullptr;
}

void Mixer::SetEffectsOn(bool on) {
    effectsOn = on;
    if (!on) output->StopEffects();
}

void Mixer::EndFrame() {
    playedThisFrame.clear();

    if (musicSource) {
        const float volume = musicSource->mute ? 0 : musicSource->volume;
        // Set ahead of PlayMusic, so a new track begins at its own volume.
        if (std::exchange(musicVolume, volume) != volume) output->SetMusicVolume(volume);
    }
    const Clip* track = musicSource ? wantedTrack : nullptr;
    // A track that is stopped and started again within a frame, or taken over by another source,
    // plays on unbroken.
    if (std::exchange(playingTrack, track) == track) return;
    if (track)
        output->PlayMusic(track->file);
    else
        output->StopMusic();
}
