/*
 * Draws the items at work: an effect's icon with its draining bar, the icon that flies at a hero,
 * and a fixed item picture. They find their sprites by item kind through SpriteOf. A bar reports
 * its end through a callback, and it is the caller who hides the icon there.
 */
#include "arena/items/item_display.h"

#include "arena/network/player_element_pvp.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

// How a flight sets out, within the thrower's entry: the start and the two controls of a Bezier curve.
constexpr std::array<Vec2, 3> flight{{{-87, 31}, {51, -20}, {100, -86}}};

std::string SpriteOf(TypeItemSkillPlayer kind) { return PlayerElementPVP::BoosterSprite(int(kind)); }

}  // namespace

void ItemSkillPlayerInGame::Describe(Schema<ItemSkillPlayerInGame>& schema) {
    schema.Required("iconSkill", &ItemSkillPlayerInGame::iconSkill)
        .Required("progressBar", &ItemSkillPlayerInGame::progressBar)
        .Shown("nameSkill", &ItemSkillPlayerInGame::nameSkill);
}

void ItemSkillPlayerInGame::SetIcon(const std::string& spriteName) {
    nameSkill = spriteName;
    iconSkill->sprite = Sprite::Find(spriteName);
}

void ItemSkillPlayerInGame::SetIcon(TypeItemSkillPlayer kind) { SetIcon(SpriteOf(kind)); }

bool ItemSkillPlayerInGame::Shows(TypeItemSkillPlayer kind) const {
    // Both tests are needed, because SetIcon changes the name without showing the icon.
    return IsShown() && nameSkill == SpriteOf(kind);
}

Routine ItemSkillPlayerInGame::HandleProgress(float step, std::function<void()> atEnd) {
    Object().SetActive(true);
    // The step is both the part drained and the wait in seconds. At 0.004 the bar empties in about
    // 250 steps. It must be above zero, or the bar would not empty and atEnd would not run.
    for (progressBar->fillAmount = 1; progressBar->fillAmount > 0;) {
        progressBar->fillAmount -= step;
        co_await Wait(Seconds(step));
    }
    atEnd();
}

void BomItem::Describe(Schema<BomItem>& schema) {
    schema.Required("iconSkill", &BomItem::iconSkill).Field("lType", &BomItem::lType);
}

void BomItem::Throw(TypeItemSkillPlayer kind, Vec2 target) {
    // The controls of the curve are given in the entry's own coordinates, so the parent's
    // transform takes them to the world, where the target already lies.
    const Transform& entry = Object().Child("..").WorldTransform();
    iconSkill->sprite = Sprite::Find(SpriteOf(kind));
    Audio::Play("Whoosh");
    Object().SetScale(1);
    Object().SetLocalPosition(flight[0]);
    // The icon is hidden by a scale of 0 at the end, and the next throw sets the scale back to 1.
    Animate(flightTime)
        .CurveInWorldTo(entry.Apply(flight[1]), entry.Apply(flight[2]), target)
        .RotateBy(-360)
        .Eased(lType)
        .Then([this] { Object().SetScale(0); });
}

void ItemSkillPlayer::Describe(Schema<ItemSkillPlayer>& schema) {
    schema.Field("itemSkillDefault", &ItemSkillPlayer::itemSkillDefault)
        .Required("iconSkill", &ItemSkillPlayer::iconSkill);
}

void ItemSkillPlayer::OnStart() { iconSkill->sprite = Sprite::Find(SpriteOf(itemSkillDefault)); }
