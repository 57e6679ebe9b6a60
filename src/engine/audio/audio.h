#pragma once

#include <string>

class Data;

// An effect such as "Coin" or a track such as "Music/MusicMap", whose folder may be left out. An empty one is
// silence. As a field it is checked when the scene loads.
struct Sound {
    std::string name;

    Sound() = default;
    Sound(std::string soundName) : name(std::move(soundName)) {}
    Sound(const char* soundName) : name(soundName) {}

    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;
};

void Read(const Data& data, Sound& sound);

// Effects that play once. Music and loops need an AudioSource.
namespace Audio {

// Throws for an effect that does not exist.
void Play(const Sound& effect, float volume = 1);

void SetEffectsOn(bool on);

}  // namespace Audio
