#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"
#include "kit/character/character.h"
#include "kit/level/check_point.h"
#include "kit/level/level_event.h"

// Brings the player into the level, keeps it within the bounds and knows where it comes back.
class LevelManager : public Singleton<LevelManager> {
public:
    static void Describe(Schema<LevelManager>& schema);

    Template playerTemplate;
    // The camera stays inside, and the player between its sides. Empty for a level without bounds.
    Rect bounds;
    Ref<CheckPoint> currentCheckPoint;
    // The level starts here instead, when a scene sets it.
    Ref<CheckPoint> debugSpawn;
    Seconds respawnDelay = 0.5s;

    // There from the level manager's creation on.
    Character& Player() const { return *player; }
    bool HasBounds() const { return bounds.Size() != Vec2{}; }

    virtual void SetCurrentCheckpoint(CheckPoint& checkPoint) { currentCheckPoint = checkPoint; }
    // Nothing happens to one who is dead already.
    void KillPlayer(Character& character);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // Whoever starts after it finds the player in place.
    int StartOrder() const override { return -1; }

protected:
    virtual void OnPlayerKilled() {}

private:
    void RaiseWall(float x);

    Ref<Character> player;
};
