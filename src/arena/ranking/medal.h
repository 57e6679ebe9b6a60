#pragma once

#include "core/data/keys.h"
#include "engine/ui/image.h"

// Gold, silver or bronze. For any other place the picture is switched off.
inline void ShowMedal(Image& picture, int place) {
    constexpr int medals = 3;
    const bool hasMedal = place >= 1 && place <= medals;
    if (hasMedal) picture.sprite = Sprite::Named(Numbered("IconRank", place));
    picture.Object().SetActive(hasMedal);
}
