#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

// Where sound goes. Volumes run from 0 to 1.
class AudioOutput {
public:
    // Names one playing of an effect. Once that has ended, it names nothing.
    using Voice = int;

    virtual ~AudioOutput() = default;

    virtual Voice PlayEffect(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void StopEffect(Voice voice) = 0;
    virtual void StopEffects() = 0;

    // One track plays at a time, over and over.
    virtual void PlayMusic(const std::filesystem::path& file) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

// Plays nothing, and keeps what would have been heard.
class SilentOutput : public AudioOutput {
public:
    int TimesPlayed(const std::string& effect) const {
        return played.contains(effect) ? played.at(effect) : 0;
    }
    // The name of the track, or nothing when it is stopped or muted.
    std::string AudibleMusic() const { return musicVolume > 0 ? music : ""; }

    Voice PlayEffect(const std::filesystem::path& file, float, bool) override {
        return ++played[file.stem()];
    }
    void StopEffect(Voice) override {}
    void StopEffects() override {}
    void PlayMusic(const std::filesystem::path& file) override { music = file.stem(); }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

private:
    std::map<std::string, int> played;
    std::string music;
    float musicVolume = 1;
};

// The machine's speakers. Where there are none, this says so in the log and gives a silent output.
std::unique_ptr<AudioOutput> OpenSpeakers();
