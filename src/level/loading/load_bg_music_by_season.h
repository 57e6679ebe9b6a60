#pragma once

#include "engine/scene/component.h"

// Gives the audio source beside it the level's music.
class LoadBgMusicBySeason : public Component {
public:
    static void Describe(Schema<LoadBgMusicBySeason>& schema);
    void OnStart() override;

    // A season is the run of levels up to a boss. They count from 0, where the levels past the last boss
    // belong too.
    static int GetSeason(int level);
};
