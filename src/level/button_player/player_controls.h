/*
 * Passes touches on to the one PlayerControler: walking lasts for as long as its control is held,
 * while jump, knife and shot happen once per press.
 */
#pragma once

#include "engine/scene/schema.h"
#include "engine/ui/control.h"
#include "level/button_player/player_controler.h"

// The four touch controls of the PlayerControler.

class MoveUI : public Control {
public:
    static void Describe(Schema<MoveUI>& schema) {
        schema.Extends<Control>().Field("direct", &MoveUI::direct);
    }

    void OnLateFrame() override {
        // Runs late because the hero's OnFrame sets the animator's Speed to 0 when no key is held,
        // which would undo the value set here.
        if (IsHeld()) PlayerControler::Instance().UpdateMovementHandlerUI(direct);
    }

private:
    // Scales the step as well as choosing the side: 0.5 walks right at half of SpeedPlayer.
    float direct = 1;
};

class JumpUI : public Control {
public:
    void OnPress(const Pointer&) override { PlayerControler::Instance().JumpPlayer(); }
};

class AttackUI : public Control {
public:
    void OnPress(const Pointer&) override { PlayerControler::Instance().AttackByKnife(); }
};

class ShotUI : public Control {
public:
    void OnPress(const Pointer&) override { PlayerControler::Instance().ShotBullet(); }
};
