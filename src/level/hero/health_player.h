#pragma once

#include "kit/health/health.h"

// The hero's health. Its death goes through the level manager.
class HealthPlayer : public Health {
public:
    bool IsInvulnerable() const override;

private:
    void OnHealthLost() override;
    void OnDepleted() override;
    void ShowDeath() override;
};
