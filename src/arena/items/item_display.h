#pragma once

#include "arena/items/item_kind.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class Image;

// A slot in a player's entry that shows an item at work, with a bar that drains.
class ItemSkillPlayerInGame : public Component {
public:
    static void Describe(Schema<ItemSkillPlayerInGame>& schema);

    void SetIcon(const std::string& spriteName);
    void SetIcon(TypeItemSkillPlayer kind);
    bool IsShown() const { return Object().IsActiveSelf(); }
    bool Shows(TypeItemSkillPlayer kind) const;
    void Hide() { Object().SetActive(false); }
    // Shows the slot and drains its bar by that much a frame. Run it on a component that stays active.
    Routine HandleProgress(float step, std::function<void()> atEnd);

private:
    Ref<Image> iconSkill, progressBar;
    std::string nameSkill;
};

// The icon of a thrown item, on its way from the opponent's entry to the hero.
class BomItem : public Component {
public:
    static void Describe(Schema<BomItem>& schema);

    static constexpr auto flightTime = 0.7s;

    // The target is a point of the interface.
    void Throw(TypeItemSkillPlayer kind, Vec2 target);

private:
    Ref<Image> iconSkill;
    Ease lType = Ease::Linear;
};

// Shows one kind of item in the arena's menu.
class ItemSkillPlayer : public Component {
public:
    static void Describe(Schema<ItemSkillPlayer>& schema);

    void OnStart() override;

private:
    TypeItemSkillPlayer itemSkillDefault = TypeItemSkillPlayer::Null;
    Ref<Image> iconSkill;
};
