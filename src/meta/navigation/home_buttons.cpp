/*
 * Runs the home screen's buttons: play goes to the world map, the others open links outside the
 * game. The version label is filled from the settings when the screen starts.
 */
#include "meta/navigation/home_buttons.h"

#include "core/data/keys.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "online/services.h"
#include "services/settings/remote_settings.h"

namespace {

constexpr auto playDelay = 0.5s;

}  // namespace

void ButtonPlayMenu::Describe(Schema<ButtonPlayMenu>& schema) {
    schema.Handler("LoadScene", &ButtonPlayMenu::LoadScene);
}

void ButtonPlayMenu::LoadScene() {
    // Set at once, not after the delay, so it already holds when the world map loads half a second
    // later.
    fromMenu = true;
    After(playDelay, [] { LoadingSceneManager::LoadScene("WorldMap"); });
}

void ButtonManager::Describe(Schema<ButtonManager>& schema) {
    schema.Field("textVersion", &ButtonManager::textVersion)
        .Handler("ButtonRate", &RemoteSettings::OpenStorePage)
        .Handler("ButtonFacebook", &ButtonManager::ButtonFacebook);
}

void ButtonManager::ButtonFacebook() {
    Device::OpenLink(online::Services::Current().configuration.socialLink);
}

void ButtonManager::OnStart() {
    // The label is an optional field, hence the test.
    if (textVersion) textVersion->SetText(Settings::GetText(UtilsLocal::VersionName));
}
