#pragma once

#include "engine/scene/component.h"

class DialogManager;

// The buttons to the daily missions, the season ranking and the heroes. A scene names those that it has.
class ButtonEvent : public Component {
public:
    static void Describe(Schema<ButtonEvent>& schema);

    void OnClickDailyMission();
    void OnClickRanking();
    void OnClickHero();
    // For development: gives the player arena points.
    static void OnClickUpdateRank();

private:
    Ref<DialogManager> dailyMissions, ranking, heroes;
};

class ButtonEventAnalytics : public Component {
public:
    static void Describe(Schema<ButtonEventAnalytics>& schema);

    static void ButtonSendEvent(std::string name);
};
