/*
 * Ties the music and sound toggles to two stored switches. SoundSwitches shows the stored state
 * when it is created, and on a change it adjusts the audio and then stores the choice.
 * ButtonSetting adds to this by applying the stored state to the audio at creation, and by rolling
 * the two toggles in and out.
 */
#include "meta/settings/sound_switches.h"

#include "core/data/keys.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"

namespace {

constexpr auto slideTime = 0.3s;

// The store holds the reverse of the switch: 1 means off, and any other value counts as on.
// StoreSwitch has to keep to the same sense.
bool IsSwitchedOn(std::string_view key) { return Settings::GetInt(key) != 1; }

void StoreSwitch(std::string_view key, bool on) { Settings::SetInt(key, on ? 0 : 1); }

}  // namespace

void SoundSwitches::Describe(Schema<SoundSwitches>& schema) {
    schema.Field("bgMusic", &SoundSwitches::bgMusic)
        .Field("Sound", &SoundSwitches::soundToggle)
        .Field("Music", &SoundSwitches::musicToggle)
        .Handler("ButtonMusic", &SoundSwitches::ButtonMusic)
        .Handler("ButtonSound", &SoundSwitches::ButtonSound);
}

void SoundSwitches::OnCreate() {
    if (musicToggle) musicToggle->Show(IsSwitchedOn(UtilsLocal::MUSIC));
    if (soundToggle) soundToggle->Show(IsSwitchedOn(UtilsLocal::SOUND));
}

void SoundSwitches::ButtonMusic(bool on) {
    // The music source is optional; without one the choice is still stored.
    if (bgMusic) bgMusic->mute = !on;
    StoreSwitch(UtilsLocal::MUSIC, on);
}

void SoundSwitches::ButtonSound(bool on) {
    Audio::SetEffectsOn(on);
    StoreSwitch(UtilsLocal::SOUND, on);
}

void ButtonSetting::Describe(Schema<ButtonSetting>& schema) {
    schema.Extends<SoundSwitches>()
        .Field("soundPosFrom", &ButtonSetting::soundPosFrom)
        .Field("soundPosTo", &ButtonSetting::soundPosTo)
        .Field("musicPosFrom", &ButtonSetting::musicPosFrom)
        .Field("musicPosTo", &ButtonSetting::musicPosTo)
        .Handler("ButtonToggle", &ButtonSetting::ButtonToggle);
}

void ButtonSetting::OnCreate() {
    // This override replaces the base version, so it has to call it for the toggles to show their
    // state.
    SoundSwitches::OnCreate();
    if (bgMusic) bgMusic->mute = !IsSwitchedOn(UtilsLocal::MUSIC);
    Audio::SetEffectsOn(IsSwitchedOn(UtilsLocal::SOUND));
}

void ButtonSetting::ButtonToggle(bool open) {
    // Running tweens are stopped first, so that a quick second tap does not leave two of them
    // pulling a toggle to different heights. Capturing by reference is fine because the lambda is
    // used only within this call.
    const auto roll = [&](const Ref<Toggle>& toggle, float height) {
        if (!toggle) return;
        // To a fixed angle, so that it ends upright however often it is turned back on the way.
        StopTweens(toggle->Object());
        Animate(toggle->Object(), slideTime).MoveYTo(height).RotateTo(open ? 360 : 0);
    };
    // Opening goes to the From heights and closing to the To heights.
    roll(soundToggle, open ? soundPosFrom : soundPosTo);
    roll(musicToggle, open ? musicPosFrom : musicPosTo);
}
