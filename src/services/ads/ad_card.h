#pragma once

#include "engine/scene/component.h"

class Image;
class Label;

namespace online {
class Ad;
}

// Draws the ad that is showing, over every scene, and holds the game still beneath one that covers it.
class AdCard : public Component {
public:
    static void Describe(Schema<AdCard>& schema);
    void OnCreate() override { Object().MakeLasting(); }
    void OnFrame() override;
    void OnLateFrame() override;

    void ButtonClose();
    void ButtonVisit();

private:
    void Cover(const online::Ad& ad);
    void Uncover();
    void ShowCountdown(const online::Ad& ad);
    void TurnPage();

    Ref<SceneObject> card;
    Ref<SceneObject> banner;
    // One of its children shows at a time.
    Ref<SceneObject> pages;
    Ref<Label> textCountdown;
    Ref<Image> progress;
    // Takes the countdown's place once the ad has run its course.
    Ref<SceneObject> buttonDone;

    float gameTimeScale = 1;
    size_t adsShown = 0;
};
