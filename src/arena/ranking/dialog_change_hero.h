#pragma once

#include "engine/geometry.h"
#include "engine/scene/singleton.h"

class Image;
class Label;
struct CharacterDetail;

// Picks one of the heroes that the player owns. The story is played with the same one.
class DialogChangeHero : public Singleton<DialogChangeHero> {
public:
    static void Describe(Schema<DialogChangeHero>& schema);

    // Each time, since the shop next door sells a hero.
    void OnEnable() override { LoadHero(); }

private:
    void LoadHero();

    Ref<SceneObject> TabHero;
};

class ItemSelectHero : public Component {
public:
    static void Describe(Schema<ItemSelectHero>& schema);

    void SetHero(const CharacterDetail& hero);
    void OnClickChange() const;

    void OnCreate() override;

private:
    void UpdateState();

    Ref<Image> HeroImage, ButtonChangeImage;
    Ref<Label> NameButtonText, heroName, heroLevel;
    // The button of the hero in use, the button of the others, and the card of the hero in use.
    std::vector<Color> MyColors;
    int _idHero = 0;
};
