#pragma once

#include "engine/scene/singleton.h"

class AudioSource;
class Toggle;

// A music and a sound toggle, which show the stored switches and change them.
class SoundSwitches : public Component {
public:
    static void Describe(Schema<SoundSwitches>& schema);

    void ButtonMusic(bool on);
    void ButtonSound(bool on);

    void OnCreate() override;

protected:
    Ref<AudioSource> bgMusic;
    Ref<Toggle> soundToggle, musicToggle;
};

class DialogSetting : public Singleton<DialogSetting, SoundSwitches> {};

// A toggle from which the two switches roll out.
class ButtonSetting : public Singleton<ButtonSetting, SoundSwitches> {
public:
    static void Describe(Schema<ButtonSetting>& schema);

    void ButtonToggle(bool open);

    void OnCreate() override;

private:
    // Their heights when out, and when put away.
    float soundPosFrom = 0, soundPosTo = 0, musicPosFrom = 0, musicPosTo = 0;
};
