/*
 * Checks the save, the profile, the log and the live scene, and throws at the first thing found
 * wrong. ExpectSoundState suits any moment, so it leaves out what may be untrue for a while, such
 * as a dead hero or stopped time. ExpectNothingStuck asks about those too, and so needs
 * IsScreenClear to have held for some seconds first. None of them keeps any state, so counting
 * those seconds is up to the caller.
 */
#include "monkey/watch.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_list.h"
#include "kit/level/level_manager.h"
#include "online/ads.h"
#include "online/services.h"

using namespace UtilsLocal;

namespace {

void Expect(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

void ExpectNoDebt(const Game& game) {
    std::vector<std::string> balances{SUM_COINS,       COIN_ARENA,   TICKET_ARENA,   STAR,
                                      MATERIAL_UPDATE, FreeRoudSpin, TicketChallenge};
    for (int id = 1; id <= MyProfile::boosterKinds; ++id) balances.push_back(Numbered(BOOSTER, id));
    for (const std::string& key : balances) Expect(game.Stored<int>(key) >= 0, key + " is below zero");

    const MyProfile& profile = Cn->MyItem;
    // The smallest is zero or more just when none is negative, so one comparison covers the
    // boosters too.
    Expect(std::min({profile.Gold, profile.TicketArena, profile.MaterialUpdateHero, profile.FreeRound,
                     std::ranges::min(profile.boosters)}) >= 0,
           "the profile holds a balance below zero");
}

void ExpectHeroAtLarge(const Character& hero) {
    constexpr float deepestPit = 30;
    Expect(!hero.IsDead(), "the hero stays dead, and nothing is offered");
    Expect(hero.IsLive() && hero.condition == Character::Condition::Normal, "the hero is not let go");
    // The sign is ignored, so a hero mirrored by a negative scale passes.
    Expect(std::abs(hero.Object().Scale().x) > 0.5f, "the hero stays shrunk");
    // With the level's lower edge at -5, the hero fails from -35 down.
    Expect(hero.Position().y > LevelManager::Instance().bounds.min.y - deepestPit, "the hero falls for ever");
}

}  // namespace

void ExpectSoundState(const Game& game) {
    Expect(Log::ErrorCount() == 0, "an error was logged");
    ExpectNoDebt(game);
    if (!LevelManager::Existing()) return;
    const Vec2 place = game.Hero().Position();
    // NaN or infinity in either coordinate spoils the sum, so one test covers both.
    Expect(std::isfinite(place.x + place.y), "the hero is nowhere");
}

bool IsScreenClear(const Game& game) {
    return !Scenes::IsChanging() && !game.Scene().starts_with("Loading") &&
           !online::Services::Current().ads.FullScreen() &&
           std::ranges::none_of(FindAll<DialogManager>(), [](const DialogManager* dialog) {
               return dialog->IsOpen() && dialog->Object().IsActive();
           });
}

void ExpectNothingStuck(const Game& game) {
    Expect(Time::Scale() > 0, "time stands still, and nothing on the screen says why");
    if (LevelManager::Existing()) ExpectHeroAtLarge(game.Hero());
    const MyProfile& profile = Cn->MyItem;
    Expect(profile.Gold == game.Stored<int>(SUM_COINS) &&
               profile.TicketArena == game.Stored<int>(TICKET_ARENA) &&
               profile.MaterialUpdateHero == game.Stored<int>(MATERIAL_UPDATE),
           "the profile and the save disagree");
    // What follows looks up the map's own object, so other scenes stop here.
    if (game.Scene() != "WorldMap") return;
    Expect(FindObject("Map")->Get<ScrollList>().IsEnabled(), "the map stays locked");
    Expect(OpenDialogs::backKeyList.empty(), "the back key waits for a pop-up that is closed");
}
