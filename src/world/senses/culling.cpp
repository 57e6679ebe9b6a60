/*
 * Once a second each of the two components compares the hero's distance with its limit and
 * switches behaviours on or off, for its own object or for a list of others. Both go through
 * SwitchBehaviours.
 */
#include "world/senses/culling.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"
#include "engine/scene/schema.h"
#include "world/senses/hero_senses.h"

namespace {

constexpr auto checkPeriod = 1s;

// Defined by exclusion, so a new kind of component counts as behaviour unless it derives from one
// of these three.
bool IsBehaviour(const Component& component) {
    return !IsA<Drawable>(component) && !IsA<Collider>(component) && !IsA<RigidBody>(component);
}

}  // namespace

void SwitchBehaviours(SceneObject& object, bool on, const Component* keeper) {
    for (const auto& component : object.Components()) {
        // Components already in the wanted state are left alone. Switching on enables every
        // disabled behaviour but the keeper, whatever had disabled it.
        const bool differs = component->IsEnabled() != on && component.get() != keeper;
        if (differs && IsBehaviour(*component)) component->SetEnabled(on);
    }
}

void CameraVisible::Describe(Schema<CameraVisible>& schema) {
    schema.Field("distance", &CameraVisible::distance);
}

float CameraVisible::GetDistance() const { return DistanceToHero(Position()); }

void CameraVisible::OnStart() { Every(checkPeriod, checkPeriod, &CameraVisible::CheckDistance); }

void CameraVisible::CheckDistance() {
    // Without a hero the distance would come out huge and put everything to rest, so nothing is
    // changed then. The component passes itself as keeper, so that it is not switched off with the
    // rest.
    if (HasHero()) SwitchBehaviours(Object(), IsHeroNear(), this);
}

void HandleDistanceList::Describe(Schema<HandleDistanceList>& schema) {
    schema.Field("listObj", &HandleDistanceList::listObj).Field("distance", &HandleDistanceList::distance);
}

void HandleDistanceList::OnStart() { Every(checkPeriod, checkPeriod, &HandleDistanceList::CheckDistance); }

void HandleDistanceList::CheckDistance() {
    if (!HasHero()) return;
    const bool near = DistanceToHero(Position()) <= distance;
    for (const auto& listed : listObj) {
        // Entries that refer to no object are passed over.
        if (listed) SwitchBehaviours(*listed, near, Find<CameraVisible>());
    }
}
