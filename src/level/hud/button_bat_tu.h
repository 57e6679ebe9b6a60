#pragma once

#include "engine/scene/singleton.h"

// For trying out levels: makes the hero invulnerable for a while.
class ButtonBatTu : public Singleton<ButtonBatTu> {
public:
    static void Describe(Schema<ButtonBatTu>& schema);

    void ButtonBat() { Hit(0, timeBatTu); }
    void ButtonCancel() { Hit(1, 0.5s); }

private:
    void Hit(float damage, Seconds invulnerability);

    Seconds timeBatTu = 10s;
};
