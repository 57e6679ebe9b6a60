#pragma once

#include <array>

#include "engine/scene/singleton.h"
#include "meta/missions/mission_controller.h"

class Image;

// No shipped scene carries these: put one into a scene to try something out.

// Opens the star gates.
class DebugMode : public Singleton<DebugMode> {
public:
    bool isDebug = false;

    static void Describe(Schema<DebugMode>& schema);

    static bool IsOn() { return Existing() && Existing()->isDebug; }
};

// Fills a bar, slides a dialog in and reports mission progress.
class Test : public Component {
public:
    static void Describe(Schema<Test>& schema);

    void ShowStart();
    void OnClickUpdateMission() const { MissionController::UpdateMission(MissionType); }

    void OnFrame() override;

private:
    Ref<SceneObject> StartDialog;
    NameMission MissionType = NameMission::Level;
    Ref<Image> image;
};

// Throws a stone along a curve.
class TestDemo : public Component {
public:
    static void Describe(Schema<TestDemo>& schema);

    void Test();

private:
    Ref<SceneObject> stone;
    std::array<Vec2, 4> listVct{};  // within the stone's parent: the start, two controls and the end
};
