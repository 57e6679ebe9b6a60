#pragma once

#include "engine/scene/template_with.h"
#include "kit/health/health.h"
#include "world/combat/knocked_out.h"

// The health of monsters and bosses.
class HealthCustom : public Health {
public:
    static void Describe(Schema<HealthCustom>& schema);

    // What a killed monster leaves, and how far from where it stood.
    Template coins;
    Vec2 posCoins{};
    TemplateWith<KnockedOut> remains;

private:
    void OnHealthLost() override;
    Vec2 PlaceOfHit(const SceneObject* instigator) const override;
    void OnDepleted() override;
    void ShowDeath() override;
};
