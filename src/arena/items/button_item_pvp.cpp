/*
 * Runs the local player's item button through a match. OnStart reads which item was chosen and
 * finds both players' entries, and from then on a press spends one use, starts the cooldown and
 * calls Use. Use applies what touches the local hero at once and sends the rest as remote calls,
 * which come back to this same class on both devices. The item kind, the two entries and isClicked
 * are shared with those handlers.
 */
#include "arena/items/button_item_pvp.h"

#include "arena/hud/player_overview_panel.h"
#include "arena/items/booster_utils.h"
#include "arena/items/hero_effects.h"
#include "arena/items/item_display.h"
#include "arena/match/clocks.h"
#include "arena/match/game_manager_pvp.h"
#include "arena/network/player_element_pvp.h"
#include "core/data/connect_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/hero/character_effect_skill_pvp.h"
#include "level/hero/character_item_collect.h"

using UtilsLocal::Cn;

namespace {

constexpr float spentAlpha = 60 / 255.f;

}  // namespace

void ButtonItemPVP::Describe(Schema<ButtonItemPVP>& schema) {
    schema.Required("image", &ButtonItemPVP::image)
        .Required("iconSkill", &ButtonItemPVP::iconSkill)
        .Required("textTimeCountDown", &ButtonItemPVP::textTimeCountDown)
        .Required("textNumberItem", &ButtonItemPVP::textNumberItem)
        .Required("notif", &ButtonItemPVP::notif)
        .Required("effectPosion1", &ButtonItemPVP::effectPosion1)
        .Required("effectPosion2", &ButtonItemPVP::effectPosion2)
        .Handler("ButtonUseItem", &ButtonItemPVP::ButtonUseItem)
        .Handler("ButtonReJoin", &ButtonItemPVP::ButtonReJoin)
        .Needs<Button>();
}

void ButtonItemPVP::OnStart() {
    if (!IsArenaMatch()) return;
    kind = Kind(GameManagerPVP::Instance().IDBooster);
    iconSkill->sprite = Sprite::Find(PlayerElementPVP::BoosterSprite(int(kind)));
    textNumberItem->SetText(MyProperties().Get(wire::maxItemSkill));
    // The panel has a lower start order, so its entries exist by now. An opponent who is absent
    // leaves opUI null, and then the button does nothing.
    myUI = PlayerOverviewPanel::Instance().Mine();
    opUI = PlayerOverviewPanel::Instance().Other();
    CharacterItemCollect::HandleSpecialSkillLevel10(Cn->MyItem.HeroSelect);
    // The opponent may have published before this scene started, and no change would announce that
    // again. Later changes arrive through OnPlayerPropertiesUpdate.
    if (const wire::Player* other = ArenaRooms().Other()) opponent.ReadCard(other->properties);
    Run(AwaitStart());
}

Routine ButtonItemPVP::AwaitStart() {
    // The opponent's items are followed from the end of the countdown, not from the start of the
    // scene.
    co_await WaitUntil([] { return CountdownTimer::timeEnd; });
    opponent.Begin();
}

void ButtonItemPVP::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties&) {
    if (!IsMe(player.actor)) opponent.ReadCard(player.properties);
}

void ButtonItemPVP::SaveNumberBooster(int id, int uses) {
    int& owned = Cn->MyItem.NumBooster(id);
    // Stops at zero: with 2 owned, one use leaves 1, and with none owned it stays at 0.
    owned = std::max(owned - uses, 0);
    Cn->SaveUser();
}

void ButtonItemPVP::ButtonUseItem() {
    if (kind == Kind::Null || isClicked || !opUI) return;
    // With 2 uses published, this gives 1: the count goes out, the label shows 1 and the item
    // works. With 1 it gives 0, and the item still works for the last time. With 0 it gives -1, so
    // 0 is published and nothing is spent.
    const int usesLeft = MyProperties().Get(wire::maxItemSkill) - 1;
    ArenaRooms().Publish({{wire::maxItemSkill, std::max(usesLeft, 0)}});
    if (usesLeft < 0) return;

    if (usesLeft > 0) textNumberItem->SetText(usesLeft);
    SaveNumberBooster(int(kind), 1);
    Run(CoolDown(CooldownOf(kind), usesLeft));
    Use();
}

// The order of the calls matters. The first call of an effect sets how fast the next bar drains,
// and the progress bar call that follows starts the bar at that pace.
void ButtonItemPVP::Use() {
    online::Rooms& rooms = ArenaRooms();
    switch (kind) {
        case Kind::Null: break;
        case Kind::Stone:
            rooms.Call(wire::throwSkill, MyActor(), int(kind), BoosterUtils::damageStone);
            break;
        case Kind::StormHammer:
            rooms.Call(wire::throwSkill, MyActor(), int(kind), BoosterUtils::damageHamrmer);
            break;
        case Kind::SlowPotion: ThrowCurse(SlowPotionSkill); break;
        case Kind::Poision: ThrowCurse(PosionSKill); break;
        case Kind::MiniPotion: MiniPotionSkill(BoosterUtils::hpMiniPotion); break;
        case Kind::SpeedPotion:
            HeroEffects::Show(kind);
            // The speed itself is raised when the progress bar call comes back, unlike holy water,
            // whose speed changes here.
            rooms.Call(wire::speedPotionActive);
            rooms.Call(wire::goodSkillProgressbar, MyActor());
            break;
        case Kind::HolyWater:
            HeroEffects::Show(kind);
            rooms.Call(wire::holyWater);
            rooms.Call(wire::goodSkillProgressbar, MyActor());
            HeroEffects::ChangeSpeed(HeroEffects::holyWater, BoosterUtils::speedFast);
            break;
        case Kind::RemendyPotion:
            HeroEffects::Show(kind);
            // Stops the task that would give the controls back later, then ends the lock now.
            // Slowness and poison are lifted when the call below comes back to this player.
            stormLock.Stop();
            HeroEffects::EndSpeedChange(HeroEffects::stormLock);
            GameManagerPVP::Instance().SetControlMobile(true);
            HeroEffects::Remove(Kind::StormHammer);
            rooms.Call(wire::remendyPotion, MyActor());
            break;
    }
}

Routine ButtonItemPVP::CoolDown(Seconds length, int usesLeft) {
    isClicked = true;
    Get<Button>().interactable = false;
    for (Seconds left = length; left > 0s; left -= Seconds(Time::Delta())) {
        // Fills up as the time runs out: with 4 of 10 seconds left, the image is filled to 0.6 and
        // the text reads 4.
        image->fillAmount = 1 - left / length;
        textTimeCountDown->SetText(fmt::format("{:.0f}", left.count()));
        if (kind == Kind::SpeedPotion && myUI->skillCoLoi->IsShown())
            CharacterEffectSkillPvP::Instance().CheckGrounded();
        co_await NextFrame();
    }
    isClicked = false;
    image->fillAmount = 1;
    textTimeCountDown->SetText("");
    // After the last use the button stays disabled and its pictures stay dimmed.
    Get<Button>().interactable = usesLeft > 0;
    if (usesLeft > 0) co_return;
    notif->SetActive(false);
    image->color.a = iconSkill->color.a = spentAlpha;
}

void ButtonItemPVP::ThrowCurse(void (*takeEffect)()) {
    // A curse does no damage on impact, so the call carries 0. Its effect is sent after the flight
    // time, to arrive when the thrown icon does. Holy water is looked for at the moment of the
    // throw.
    ArenaRooms().Call(wire::throwSkill, MyActor(), int(kind), 0.f);
    if (!opUI->skillCoLoi->Shows(Kind::HolyWater)) After(BomItem::flightTime, takeEffect);
}

void ButtonItemPVP::SlowPotionSkill() {
    // The victim's device takes the strength from its own table for the thrower's hero, not from
    // this number.
    ArenaRooms().Call(wire::slowPotionActive, MyActor(), BoosterUtils::speedSlow);
    ArenaRooms().Call(wire::badSkillProgressbar, MyActor());
}

void ButtonItemPVP::PosionSKill() {
    ArenaRooms().Call(wire::posion, MyActor(), BoosterUtils::damagePosion);
    ArenaRooms().Call(wire::badSkillProgressbar, MyActor());
}

// Needs no remote call, because healing publishes the new number of lives.
void ButtonItemPVP::MiniPotionSkill(float strength) {
    HeroEffects::Show(Kind::MiniPotion);
    HeroEffects::Heal(strength);
}
