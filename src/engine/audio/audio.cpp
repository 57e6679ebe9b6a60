/*
 * Hands sounds to the current Mixer; an empty Sound passes when it is read and is skipped when
 * played.
 */
#include "engine/audio/audio.h"

#include "base/data.h"
#include "engine/audio/mixer.h"

bool Sound::Exists() const { return Mixer::Current().Find(*this) != nullptr; }

void Read(const Data& data, Sound& sound) {
    sound.name = data.Text();
    if (sound && !sound.Exists()) data.Fail("there is no sound \"" + sound.name + "\"");
}

void Audio::Play(const Sound& effect, float volume) {
    if (effect) Mixer::Current().PlayOnce(effect, volume);
}

void Audio::SetEffectsOn(bool on) { Mixer::Current().SetEffectsOn(on); }
