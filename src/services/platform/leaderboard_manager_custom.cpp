#include "services/platform/leaderboard_manager_custom.h"

#include "base/log.h"
#include "core/data/keys.h"
#include "core/dialogs/toast.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/navigation/home_buttons.h"
#include "online/game_services.h"
#include "online/services.h"
#include "services/platform/dialog_leaderboard.h"

namespace {

online::GameServices& GameServices() { return online::Services::Current().gameServices; }

void OpenScreen() {
    if (auto* screen = DialogLeaderboard::Existing()) screen->Open();
}

}  // namespace

void LeaderboardManagerCustom::Describe(Schema<LeaderboardManagerCustom>& schema) {
    schema.Handler("LoginGoogle", &LeaderboardManagerCustom::LoginGoogle)
        .Handler("ShowLeaderBoardUI", &LeaderboardManagerCustom::ShowLeaderBoardUI);
}

void LeaderboardManagerCustom::OnStart() {
    if (ButtonPlayMenu::fromMenu) LoginGoogle();
}

void LeaderboardManagerCustom::LoginGoogle() {
    SignIn([](bool) {});
}

void LeaderboardManagerCustom::SignIn(std::function<void(bool)> then) {
    GameServices().SignIn([then = Guard(std::move(then))](bool succeeded) mutable {
        if (succeeded) AddScoreLeaderBoard(Settings::GetInt(UtilsLocal::LEVELLAST));
        Log::Debug("{}", succeeded ? "Success" : "Fail");
        then(succeeded);
    });
}

void LeaderboardManagerCustom::AddScoreLeaderBoard(int64_t score) {
    if (!GameServices().IsSignedIn()) return;
    GameServices().ReportScore(score, Settings::GetText(UtilsLocal::USERNAME_ARENA),
                               Settings::GetInt(UtilsLocal::SAVE_AVATAR_DEFAULT),
                               [](bool succeeded) { Log::Debug("{}", succeeded ? "Successful" : "Error"); });
}

void LeaderboardManagerCustom::ShowLeaderBoardUI() {
    if (GameServices().IsSignedIn()) return OpenScreen();
    SignIn([](bool succeeded) {
        succeeded ? OpenScreen() : Toast::ShowText("Network error, please check again!");
    });
}
