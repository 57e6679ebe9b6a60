/*
 * Turns taps into pop-ups and analytics events, through handlers that the schema publishes by name
 * for scenes to wire. The daily missions alone sit behind a level check; the ranking and the
 * heroes open at once.
 */
#include "meta/navigation/button_event.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/missions/button_misssion.h"

namespace {

constexpr int testPoints = 1200;

}  // namespace

void ButtonEvent::Describe(Schema<ButtonEvent>& schema) {
    // The pop-ups are optional fields, but the handlers use them untested, so a scene that wires a
    // handler has to name its pop-up too.
    schema.Field("dailyMissions", &ButtonEvent::dailyMissions)
        .Field("ranking", &ButtonEvent::ranking)
        .Field("heroes", &ButtonEvent::heroes)
        .Handler("OnClickDailyMission", &ButtonEvent::OnClickDailyMission)
        .Handler("OnClickRanking", &ButtonEvent::OnClickRanking)
        .Handler("OnClickHero", &ButtonEvent::OnClickHero)
        .Handler("OnClickUpdateRank", &ButtonEvent::OnClickUpdateRank);
}

void ButtonEvent::OnClickDailyMission() {
    // The stored level has to be past levelToWin: were that 5, a stored 5 would still get the
    // toast and 6 the dialog.
    if (Settings::GetInt(UtilsLocal::LEVELLAST) <= ButtonMisssion::levelToWin)
        return Toast::ShowText(Numbered("Completed Level ", ButtonMisssion::levelToWin));
    dailyMissions->ShowDialog();
}

void ButtonEvent::OnClickRanking() { ranking->ShowDialog(); }

void ButtonEvent::OnClickHero() { heroes->ShowDialog(); }

void ButtonEvent::OnClickUpdateRank() {
    // Replaces the points, whatever they were, before the ranking is saved.
    UtilsLocal::Cn->MyItem.PointArena = testPoints;
    UtilsLocal::Cn->SaveRanking();
}

void ButtonEventAnalytics::Describe(Schema<ButtonEventAnalytics>& schema) {
    schema.Handler("ButtonSendEvent", &ButtonEventAnalytics::ButtonSendEvent);
}

void ButtonEventAnalytics::ButtonSendEvent(std::string name) {
    AnalyticsManager::EventClickButton(std::move(name));
}
