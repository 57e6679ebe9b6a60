// What the item calls of both players do on this device, and what the other player's must bear out first.
#include "arena/items/button_item_pvp.h"

#include "arena/hud/player_overview_panel.h"
#include "arena/items/hero_effects.h"
#include "arena/items/item_display.h"
#include "arena/match/game_manager_pvp.h"
#include "arena/network/player_element_pvp.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "level/hero/character_item_collect.h"
#include "level/hud/manager_ingame.h"

namespace {

using Kind = TypeItemSkillPlayer;
using Sequel = OpponentItems::Sequel;

// An effect lasts as many frames as its bar takes to drain by these steps.
constexpr float speedStep = 0.002f, holyWaterStep = 0.003f, slowStep = 0.004f, poisonStep = 0.002f;
constexpr int poisonTicks = 5;
// The first tick comes at once, so the fifth falls 8.4 seconds after it.
constexpr auto poisonPeriod = 2.1s;
// The table's plain poison, 2. Hero 5 at its top level deals 4, and the different value picks the
// other mark in SufferPoison.
constexpr float usualPoison = BoosterUtils::Strengths().damagePosion;
constexpr float poisonMarkRise = 2.5f;
constexpr auto stormLockTime = 5s;

bool IsThrown(Kind kind) {
    return kind == Kind::Stone || kind == Kind::StormHammer || kind == Kind::SlowPotion ||
           kind == Kind::Poision;
}

}  // namespace

void ButtonItemPVP::OnRemoteCall(const wire::RemoteCall& call, int sender) {
    // The handlers use both entries without asking again, so calls that come before OnStart or
    // without an opponent are dropped here.
    if (!myUI || !opUI) return;
    call.Route(wire::throwSkill, *this, &ButtonItemPVP::ThrowSkill);
    // This call and holy water carry no arguments, so the sender stands for the user. The routed
    // ones name their user themselves.
    if (call.name == wire::speedPotionActive.name) SpeedPotionActive(sender);
    if (call.name == wire::holyWater.name) HolyWater(sender);
    call.Route(wire::goodSkillProgressbar, *this, &ButtonItemPVP::GoodSkillProgressbar);
    call.Route(wire::slowPotionActive, *this, &ButtonItemPVP::SlowPotionActive);
    call.Route(wire::posion, *this, &ButtonItemPVP::Posion);
    call.Route(wire::badSkillProgressbar, *this, &ButtonItemPVP::BadSkillProgressbar);
    call.Route(wire::remendyPotion, *this, &ButtonItemPVP::RemendyPotion);
}

// The player's own calls come back as they went out.
bool ButtonItemPVP::MayUse(int user, Kind used) {
    // The player's own calls stop at the first test and don't reach the opponent's record.
    return IsMe(user) || opponent.Uses(used, Time::UnscaledNow());
}

bool ButtonItemPVP::MayFollow(int user, Sequel sequel) { return IsMe(user) || opponent.Follows(sequel); }

// How hard the thrower's item hits is the thrower's hero's business, and the table's.
void ButtonItemPVP::ThrowSkill(int user, int thrownKind, float) {
    const auto thrown = Kind(thrownKind);
    // The kind arrives as a plain number, so it must first prove to be one of the four thrown
    // items. MayUse comes last, so that the opponent's use is judged just for a throw that could
    // count.
    if (IsMe(user) || !IsThrown(thrown) || !MayUse(user, thrown)) return;
    opUI->boom->Throw(thrown, Camera::WorldToLayout(CharacterItemCollect::Instance().Position()));
    // Stone and hammer do their harm on landing. The two potions are only drawn here, and their
    // effects come with calls of their own.
    if (thrown == Kind::Stone || thrown == Kind::StormHammer) Run(TakeHit(thrown));
}

Routine ButtonItemPVP::TakeHit(Kind thrown) {
    // Waits out the flight, so that the hero is hurt when the icon reaches it.
    co_await Wait(BomItem::flightTime);
    const BoosterUtils::Strengths& strengths = opponent.Strengths();
    if (thrown == Kind::Stone) {
        HeroEffects::Hurt(strengths.damageStone);
        HeroEffects::Show(thrown);
        co_return;
    }
    HeroEffects::Hurt(strengths.damageHamrmer);
    // Holy water counts as working while the player's own item is holy water and the button cools
    // down. It averts the lock but not the damage.
    if (kind != Kind::HolyWater || !isClicked) LockControls();
}

void ButtonItemPVP::LockControls() {
    Audio::Play("Thunder");
    HeroEffects::Show(Kind::StormHammer);
    HeroEffects::StopFor(HeroEffects::stormLock, stormLockTime);
    ManagerIngame::Instance().ResetControl();
    GameManagerPVP::Instance().SetControlMobile(false);
    // The stop on the hero's speed ends by itself, but the controls need this task to come back.
    // It is kept so that the remedy can cancel it.
    stormLock = After(stormLockTime, [] { GameManagerPVP::Instance().SetControlMobile(true); });
}

void ButtonItemPVP::SpeedPotionActive(int user) {
    // Sets just the pace. The bar starts with the progress bar call that follows, and at 0.002 a
    // step it takes about 500 steps to drain.
    if (MayUse(user, Kind::SpeedPotion)) timeCoolDown = speedStep;
}

void ButtonItemPVP::HolyWater(int user) {
    if (MayUse(user, Kind::HolyWater)) timeCoolDown = holyWaterStep;
}

void ButtonItemPVP::GoodSkillProgressbar(int user) {
    if (!MayFollow(user, Sequel::GoodBar)) return;
    if (IsMe(user) && kind == Kind::SpeedPotion)
        HeroEffects::ChangeSpeed(HeroEffects::speedPotion, BoosterUtils::speedFast);
    // The pace is passed by value, so a later effect that changes timeCoolDown leaves a running
    // bar alone.
    Run(EntryOf(user).skillCoLoi->HandleProgress(timeCoolDown, [this, user] { EndGoodEffect(user); }));
}

void ButtonItemPVP::EndGoodEffect(int user) {
    EntryOf(user).skillCoLoi->Hide();
    // For the opponent only the icon goes. The hero's effect and speed belong to the local player.
    if (!IsMe(user)) return;
    HeroEffects::Remove(kind);
    // A player has one item for the match, and only the speed potion and holy water start this
    // bar, so the kind tells which speed change to end.
    HeroEffects::EndSpeedChange(kind == Kind::SpeedPotion ? HeroEffects::speedPotion
                                                          : HeroEffects::holyWater);
}

// Tells whether the curse lands on this player's hero, which then shows it and hears it.
bool ButtonItemPVP::TakeCurse(int user, Sequel sequel, float barStep, Kind curse, const char* sound) {
    if (!MayFollow(user, sequel)) return false;
    timeCoolDown = barStep;
    // Both devices mark the victim's entry. If the local player threw the curse, that is the
    // opponent's entry, and the method then returns false because the local hero is not touched.
    VictimOf(user).skillCoHai->SetIcon(curse);
    if (IsMe(user)) return false;
    Audio::Play(sound);
    HeroEffects::Show(curse);
    return true;
}

void ButtonItemPVP::SlowPotionActive(int user, float) {
    if (!TakeCurse(user, Sequel::Slow, slowStep, Kind::SlowPotion, "SlowMotion")) return;
    // The sent amount is ignored in favour of the table: -4 as a rule, or -6.72 from hero 6 at its
    // top level.
    HeroEffects::ChangeSpeed(HeroEffects::slowPotion, opponent.Strengths().speedSlow);
}

void ButtonItemPVP::Posion(int user, float) {
    if (!TakeCurse(user, Sequel::Poison, poisonStep, Kind::Poision, "Poison")) return;
    // A new poisoning replaces the old one, so the two don't hurt side by side, and the five ticks
    // start afresh.
    poison.Stop();
    poison = Run(SufferPoison(opponent.Strengths().damagePosion));
}

Routine ButtonItemPVP::SufferPoison(float damage) {
    for (int tick = 0; tick < poisonTicks; ++tick) {
        SceneObject& mark = Spawn(damage == usualPoison ? effectPosion1 : effectPosion2,
                                  CharacterItemCollect::Instance().Position());
        Animate(mark, 0.5s).MoveBy({0, poisonMarkRise});
        // The fade lasts a second and the rise half of that, so the mark is destroyed after both
        // are done.
        Animate(mark, 1s).FadeTo(0).Then([&mark] { mark.Destroy(); });
        HeroEffects::Hurt(damage);
        co_await Wait(poisonPeriod);
    }
}

void ButtonItemPVP::BadSkillProgressbar(int user) {
    if (!MayFollow(user, Sequel::BadBar)) return;
    PlayerOverviewUI& victim = VictimOf(user);
    // The pace is the one that the curse call before this one left in timeCoolDown.
    Run(victim.skillCoHai->HandleProgress(timeCoolDown, [this, &victim] { EndBadEffect(victim); }));
}

void ButtonItemPVP::EndBadEffect(PlayerOverviewUI& victim) {
    victim.skillCoHai->Hide();
    // Both entries have the same type, so the address tells whether the victim is the local
    // player.
    if (&victim != myUI.Get()) return;
    // Slowness and poison share one icon, so both pictures are removed whichever curse it showed.
    HeroEffects::Remove(Kind::SlowPotion);
    HeroEffects::Remove(Kind::Poision);
    HeroEffects::EndSpeedChange(HeroEffects::slowPotion);
}

void ButtonItemPVP::RemendyPotion(int user) {
    if (!MayUse(user, Kind::RemendyPotion)) return;
    // The drinker is the one who was cursed, so this takes the user's own entry, where a curse
    // would take the other.
    EndBadEffect(EntryOf(user));
    if (!IsMe(user)) return;
    // Ending the effect clears its pictures but not the ticking, which would go on hurting the
    // hero after the healing.
    poison.Stop();
    HeroEffects::Heal(PlayerElementPVP::FullLives());
}
