#include "arena/items/button_item_pvp.h"

#include "arena/hud/player_overview_panel.h"
#include "arena/items/booster_utils.h"
#include "arena/items/item_display.h"
#include "arena/match/game_manager_pvp.h"
#include "arena/network/player_element_pvp.h"
#include "arena/network/publish.h"
#include "core/data/connect_data.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/character/horizontal_movement.h"
#include "level/hero/character_effect_skill_pvp.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/health_player.h"
#include "level/hud/manager_ingame.h"

using UtilsLocal::Cn;

namespace {

using Kind = TypeItemSkillPlayer;

// An effect lasts as many frames as its bar takes to drain by these steps.
constexpr float speedStep = 0.002f, holyWaterStep = 0.003f, slowStep = 0.004f, poisonStep = 0.002f;
constexpr int poisonTicks = 5;
constexpr auto poisonPeriod = 2.1s;
constexpr float usualPoison = BoosterUtils::Strengths().damagePosion;
constexpr float poisonMarkRise = 2.5f;
constexpr auto stormLockTime = 5s;
constexpr auto flickerTime = 0.5s;
constexpr float spentAlpha = 60 / 255.f;

Seconds CooldownOf(Kind kind) {
    if (kind == Kind::Stone) return 5s;
    return kind == Kind::StormHammer || kind == Kind::MiniPotion ? 10s : 15s;
}

CharacterItemCollect& Hero() { return CharacterItemCollect::Instance(); }

float& HeroSpeed() { return Hero().Get<HorizontalMovement>().movementSpeed; }

void ResetSpeed() { ButtonItemPVP::HandleSpeedPotion(0, 0, true); }

void Hurt(float damage) {
    if (!GameManagerPVP::Instance().IsDecided())
        Hero().Get<HealthPlayer>().Damage(damage, nullptr, flickerTime, flickerTime);
}

void Heal(float amount) {
    auto& health = Hero().Get<HealthPlayer>();
    if (health.currentHealth <= 0) return;  // no potion raises the dead
    health.Heal(amount);
    Arena::PublishLives(health.currentHealth);
}

void ShowOnHero(Kind kind) { CharacterEffectSkillPvP::Instance().ShowEffectSkill(int(kind)); }

void RemoveFromHero(Kind kind) { CharacterEffectSkillPvP::Instance().RemoveEffectSkill(int(kind)); }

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
    myUI = PlayerOverviewPanel::Instance().Mine();
    opUI = PlayerOverviewPanel::Instance().Other();
    CharacterItemCollect::HandleSpecialSkillLevel10(Cn->MyItem.HeroSelect);
}

void ButtonItemPVP::SaveNumberBooster(int id, int uses) {
    int& owned = Cn->MyItem.NumBooster(id);
    owned = std::max(owned - uses, 0);
    Cn->SaveUser();
}

void ButtonItemPVP::HandleSpeedPotion(float fast, float slow, bool reset) {
    HeroSpeed() = reset ? Hero().speed : HeroSpeed() + fast + slow;
}

void ButtonItemPVP::ButtonUseItem() {
    if (kind == Kind::Null || isClicked || !opUI) return;
    const int usesLeft = MyProperties().Get(wire::maxItemSkill) - 1;
    ArenaRooms().Publish({{wire::maxItemSkill, std::max(usesLeft, 0)}});
    if (usesLeft < 0) return;

    if (usesLeft > 0) textNumberItem->SetText(usesLeft);
    SaveNumberBooster(int(kind), 1);
    Run(CoolDown(CooldownOf(kind), usesLeft));
    Use();
}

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
            ShowOnHero(kind);
            rooms.Call(wire::speedPotionActive);
            rooms.Call(wire::goodSkillProgressbar, MyActor());
            break;
        case Kind::HolyWater:
            ShowOnHero(kind);
            rooms.Call(wire::holyWater);
            rooms.Call(wire::goodSkillProgressbar, MyActor());
            HandleSpeedPotion(BoosterUtils::speedFast, 0);
            break;
        case Kind::RemendyPotion:
            ShowOnHero(kind);
            stormLock.Stop();
            GameManagerPVP::Instance().SetControlMobile(true);
            RemoveFromHero(Kind::StormHammer);
            rooms.Call(wire::remendyPotion, MyActor());
            break;
    }
}

Routine ButtonItemPVP::CoolDown(Seconds length, int usesLeft) {
    isClicked = true;
    Get<Button>().interactable = false;
    for (Seconds left = length; left > 0s; left -= Seconds(Time::Delta())) {
        image->fillAmount = 1 - left / length;
        textTimeCountDown->SetText(fmt::format("{:.0f}", left.count()));
        if (kind == Kind::SpeedPotion && myUI->skillCoLoi->IsShown()) KeepSpeedPotionWorking();
        co_await NextFrame();
    }
    isClicked = false;
    image->fillAmount = 1;
    textTimeCountDown->SetText("");
    Get<Button>().interactable = usesLeft > 0;
    if (usesLeft > 0) co_return;
    notif->SetActive(false);
    image->color.a = iconSkill->color.a = spentAlpha;
}

void ButtonItemPVP::KeepSpeedPotionWorking() {
    CharacterEffectSkillPvP::Instance().CheckGrounded();
    const bool isSlowed = myUI->skillCoHai->Shows(Kind::SlowPotion);
    HeroSpeed() = Hero().speed + BoosterUtils::speedFast + (isSlowed ? BoosterUtils::speedSlow : 0);
}

void ButtonItemPVP::ThrowCurse(void (*takeEffect)()) {
    ArenaRooms().Call(wire::throwSkill, MyActor(), int(kind), 0.f);
    if (!opUI->skillCoLoi->Shows(Kind::HolyWater)) After(BomItem::flightTime, takeEffect);
}

void ButtonItemPVP::SlowPotionSkill() {
    ArenaRooms().Call(wire::slowPotionActive, MyActor(), BoosterUtils::speedSlow);
    ArenaRooms().Call(wire::badSkillProgressbar, MyActor());
}

void ButtonItemPVP::PosionSKill() {
    ArenaRooms().Call(wire::posion, MyActor(), BoosterUtils::damagePosion);
    ArenaRooms().Call(wire::badSkillProgressbar, MyActor());
}

void ButtonItemPVP::MiniPotionSkill(float strength) {
    ShowOnHero(Kind::MiniPotion);
    Heal(strength);
}

void ButtonItemPVP::OnRemoteCall(const wire::RemoteCall& call, int) {
    if (!myUI || !opUI) return;
    call.Route(wire::throwSkill, *this, &ButtonItemPVP::ThrowSkill);
    call.Route(wire::speedPotionActive, *this, &ButtonItemPVP::SpeedPotionActive);
    call.Route(wire::holyWater, *this, &ButtonItemPVP::HolyWater);
    call.Route(wire::goodSkillProgressbar, *this, &ButtonItemPVP::GoodSkillProgressbar);
    call.Route(wire::slowPotionActive, *this, &ButtonItemPVP::SlowPotionActive);
    call.Route(wire::posion, *this, &ButtonItemPVP::Posion);
    call.Route(wire::badSkillProgressbar, *this, &ButtonItemPVP::BadSkillProgressbar);
    call.Route(wire::remendyPotion, *this, &ButtonItemPVP::RemendyPotion);
}

void ButtonItemPVP::ThrowSkill(int user, int thrownKind, float damage) {
    if (IsMe(user)) return;
    const auto thrown = Kind(thrownKind);
    opUI->boom->Throw(thrown, Camera::WorldToLayout(Hero().Position()));
    if (thrown == Kind::Stone || thrown == Kind::StormHammer) Run(TakeHit(thrown, damage));
}

Routine ButtonItemPVP::TakeHit(Kind thrown, float damage) {
    co_await Wait(BomItem::flightTime);
    Hurt(damage);
    if (thrown == Kind::Stone) {
        ShowOnHero(thrown);
    } else if (kind != Kind::HolyWater || !isClicked) {
        LockControls();
    }
}

void ButtonItemPVP::LockControls() {
    Audio::Play("Thunder");
    ShowOnHero(Kind::StormHammer);
    ManagerIngame::Instance().ResetControl();
    GameManagerPVP::Instance().SetControlMobile(false);
    stormLock = After(stormLockTime, [] { GameManagerPVP::Instance().SetControlMobile(true); });
}

void ButtonItemPVP::SpeedPotionActive() { timeCoolDown = speedStep; }

void ButtonItemPVP::HolyWater() { timeCoolDown = holyWaterStep; }

void ButtonItemPVP::GoodSkillProgressbar(int user) {
    Run(EntryOf(user).skillCoLoi->HandleProgress(timeCoolDown, [this, user] { EndGoodEffect(user); }));
}

void ButtonItemPVP::EndGoodEffect(int user) {
    EntryOf(user).skillCoLoi->Hide();
    if (!IsMe(user)) return;
    RemoveFromHero(kind);
    ResetSpeed();
}

void ButtonItemPVP::SlowPotionActive(int user, float slow) {
    timeCoolDown = slowStep;
    VictimOf(user).skillCoHai->SetIcon(Kind::SlowPotion);
    if (IsMe(user)) return;
    Audio::Play("SlowMotion");
    ShowOnHero(Kind::SlowPotion);
    HandleSpeedPotion(0, slow);
}

void ButtonItemPVP::Posion(int user, float damage) {
    timeCoolDown = poisonStep;
    VictimOf(user).skillCoHai->SetIcon(Kind::Poision);
    if (IsMe(user)) return;
    Audio::Play("Poison");
    ShowOnHero(Kind::Poision);
    poison.Stop();
    poison = Run(SufferPoison(damage));
}

Routine ButtonItemPVP::SufferPoison(float damage) {
    for (int tick = 0; tick < poisonTicks; ++tick) {
        SceneObject& mark = Spawn(damage == usualPoison ? effectPosion1 : effectPosion2, Hero().Position());
        Animate(mark, 0.5s).MoveBy({0, poisonMarkRise});
        Animate(mark, 1s).FadeTo(0).Then([&mark] { mark.Destroy(); });
        Hurt(damage);
        co_await Wait(poisonPeriod);
    }
}

void ButtonItemPVP::BadSkillProgressbar(int user) {
    PlayerOverviewUI& victim = VictimOf(user);
    Run(victim.skillCoHai->HandleProgress(timeCoolDown, [this, &victim] { EndBadEffect(victim); }));
}

void ButtonItemPVP::EndBadEffect(PlayerOverviewUI& victim) {
    victim.skillCoHai->Hide();
    if (&victim != myUI.Get()) return;
    RemoveFromHero(Kind::SlowPotion);
    RemoveFromHero(Kind::Poision);
    ResetSpeed();
}

void ButtonItemPVP::RemendyPotion(int user) {
    EndBadEffect(EntryOf(user));
    if (!IsMe(user)) return;
    poison.Stop();
    Heal(PlayerElementPVP::FullLives());
}
