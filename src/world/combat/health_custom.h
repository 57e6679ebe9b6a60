#pragma once

#include "kit/health/health.h"

// The health of monsters and bosses.
class HealthCustom : public Health {
public:
    static void Describe(Schema<HealthCustom>& schema);

    // What a killed monster leaves, and how far from where it stood.
    Template coins;
    Vec2 posCoins{};

private:
    void OnHealthLost() override;
    void OnDepleted() override;
    void ShowDeath() override;
};
