/*
 * Starts and stops an object's sound through the current Mixer, and keeps the voice for Stop.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"

namespace {
const Components<AudioSource> audio;
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume)
        .Handler("Play", &AudioSource::Play)
        .Handler("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Otherwise an effect still sounding would lose its number to the new voice.
    Stop();
    if (clip) voice = Mixer::Current().Start(*this);
}

// Leaves 0 behind, so a repeated Stop names no voice.
void AudioSource::Stop() { Mixer::Current().Stop(*this, std::exchange(voice, 0)); }
