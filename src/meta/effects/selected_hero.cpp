/*
 * Changes the object's look when the selected hero's number differs from shown, so that frames
 * without a change return early.
 */
#include "meta/effects/selected_hero.h"

#include "core/data/connect_data.h"
#include "engine/anim/rig.h"
#include "engine/ui/image.h"

void SelectedHero::OnFrame() {
    const int hero = UtilsLocal::Cn->MyItem.HeroSelect;
    if (std::exchange(shown, hero) == hero) return;
    if (auto* rig = Find<Rig>()) return rig->SetModel(Numbered("Hero", hero));
    Get<Image>().sprite = Sprite::Named(Numbered("Head", hero));
}
