#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

class Painter;

// How a bone stands, in the terms of its sheet: pixels with y down, degrees clockwise.
struct BonePose {
    float x = 0, y = 0, rotate = 0, scale = 1, scaleX = 1, scaleY = 1, alpha = 1;
};

using Pose = std::vector<BonePose>;

struct Bone {
    std::string name;
    int parent = -1;
    Vec2 pivot{};
    Sprite sprite;
    BonePose rest;
};

// One value of one bone over time.
struct Channel {
    struct Key {
        float time, value;
    };

    int bone = 0;
    float BonePose::*value = nullptr;
    std::vector<Key> keys;
    bool linear = false;

    // A looping channel runs through its ends without slowing down.
    float At(float time, bool loops) const;
};

struct RigClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    std::vector<Channel> channels;
};

// The bones and clips of a .rig.json file (docs/art.md), shared by everything that shows it.
class RigModel {
public:
    // Throws a DataError when there is no such rig, or its file is wrong.
    static const RigModel& Named(std::string_view name);
    static std::vector<std::string> Names();

    // From a description that extends no other.
    RigModel(std::string name, const Data& description);

    const std::string& Name() const { return name; }
    std::span<const RigClip> Clips() const { return clips; }
    const RigClip* FindClip(std::string_view clipName) const;
    // No pose reaches beyond this, in pixels with y up.
    const Rect& Reach() const { return reach; }

    Pose PoseAt(const RigClip& clip, float time) const;
    void Draw(Painter& painter, const Pose& pose, Color color) const;

private:
    int BoneIndex(std::string_view boneName, const Data& mention) const;
    void ReadBones(const Data& description);
    RigClip ReadClip(const Data& data, const Data& all) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<int> parentsFirst;
    std::vector<RigClip> clips;
    Rect reach;
};

// The pose that lies a share of the way from one to the other.
Pose Blend(Pose from, const Pose& to, float share);

// In a scene file a rig is given by name.
void Read(const Data& data, const RigModel*& model);
