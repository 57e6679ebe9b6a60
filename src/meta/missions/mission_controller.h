#pragma once

#include "engine/scene/component.h"

enum class NameMission { Level, Boss, Challenge, Arena, Video, Gold, Spin };

// Counts what the player does into the day's missions, and knows whether there is something to claim.
class MissionController : public Component {
public:
    // The newest one.
    static inline Ref<MissionController>& Instance = GameWide<Ref<MissionController>>();

    bool IsClaim = false;

    static void Describe(Schema<MissionController>& schema);
    void OnCreate() override;
    void OnEnable() override { CheckTimer(); }

    // Without a controller these two count nothing.
    static void UpdateMission(NameMission kind);
    // For a payment in gold. It counts only while the stored gold is 50 or more.
    static void UpdateMissionGold();

    void UpdateNoti();
    void CheckTimer();
    // Says so only once: it notes the new day.
    static bool IsNewDay();
    static void ResetMission();
};
