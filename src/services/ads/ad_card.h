#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace online {
class Ad;
}

// Draws the ad that is showing, over every scene, and holds the game still beneath one that covers it.
class AdCard : public Component {
public:
    static void Describe(Schema<AdCard>& schema);
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ButtonClose();
    void ButtonVisit();

private:
    void Cover(const online::Ad& ad);
    void Uncover();
    void ShowBanner(bool showing);
    void ShowCountdown(const online::Ad& ad);
    void TurnPage();

    Template cardTemplate;
    Template bannerTemplate;
    // Each exists only while its ad shows.
    Ref<SceneObject> card;
    Ref<SceneObject> banner;

    float gameTimeScale = 1;
    size_t adsShown = 0;
};
