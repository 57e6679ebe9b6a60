#pragma once

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template_with.h"
#include "kit/weapons/projectile.h"

class Rig;

// What all bosses share. Each adds its attack cycle, and what its body does when it dies.
class Boss : public Component {
public:
    std::string title;
    bool isDead = false;

    static void Describe(Schema<Boss>& schema);

    // Its health calls this instead of removing it as it would a monster.
    void Dead();
    bool IsWarning() const { return warning && warning->IsActive(); }

    void OnEnable() override;
    void OnStart() override;

protected:
    // How long a boss shows an attack before it makes it.
    static constexpr Seconds windUpTime = 0.6s;
    // The length of the clip "Attack" for those that shoot.
    static constexpr Seconds volleyTime = 1.667s;

    // Until its death, which ends all its routines and delayed calls.
    virtual Routine Fight() = 0;
    // Unless a boss knows better, it falls over slowly, comes to rest and ends the level two seconds later.
    virtual void Collapse();
    virtual void EndStoryFight();
    virtual bool RestartsInArena() const { return true; }

    static Vec2 HeroPosition();
    Rig& Figure() const;
    // 1 for a boss that looks left and -1 for one that looks right, whatever its size.
    float ScaleSign() const { return Object().Scale().x < 0 ? -1 : 1; }
    // -1 when the hero is on its left and 1 on its right. 0 when he is so nearly above it that following him
    // would make it turn in every frame.
    float SideOfHero() const;
    void SetMovementSpeed(float speed) const;
    void WalkAtHero(float size = 1) const;

    // Waits that long, and plays the clip for the last moments of it.
    Routine WindUp(Seconds wait, std::string clip = "WindUp");
    // The last shot goes straight at the hero, and each earlier one two units lower than the next.
    void FireVolley(const TemplateWith<RigidBody>& bullet, Vec2 from, int shots, float speed) const;
    static void Launch(const TemplateWith<Projectile>& projectile, Vec2 from, Vec2 direction);

    void PlayDeath(std::string_view clip = "Die") const;
    void ComeToRest() const;
    void EndLevelAfter(Seconds delay);

    // Shown beside it before an attack that is hard to escape.
    Ref<SceneObject> warning;

private:
    Template healthBar = "Bosses/HealthBar", defeatEffect = "Bosses/Effects/Defeat";
    Sound roar = "BossRoar", winFX;
};
