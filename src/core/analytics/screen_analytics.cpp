/*
 * Passes screen names on to the analytics service, but only while tracker is set.
 */
#include "core/analytics/screen_analytics.h"

#include "core/lasting.h"
#include "online/analytics.h"
#include "online/services.h"

void ScreenAnalytics::OnCreate() { KeepFirst(*this, tracker); }

void ScreenAnalytics::LogScreen(std::string_view name) {
    if (tracker) online::Services::Current().analytics.LogScreenView(name);
}
