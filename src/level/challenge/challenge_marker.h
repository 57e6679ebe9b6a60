#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Label;

// One time challenge's card in the menu: its stars and best time, or the stars that it takes to open it.
class ChallengeMarker : public Component {
public:
    static void Describe(Schema<ChallengeMarker>& schema);
    void OnStart() override;

private:
    int number = 1;
    std::vector<Ref<SceneObject>> listStars;
    Ref<SceneObject> stars, lock;
    Ref<Label> textRequired, textBest;
    Sprite lockedSprite, wonSprite, perfectSprite;
    // They start the first open challenge of the page that is still to be won.
    std::vector<std::string> unwonKeys;
};
