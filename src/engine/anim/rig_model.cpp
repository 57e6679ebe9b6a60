/*
 * Loads rigs by name, and poses and draws them. The file's chain of "extends" is merged into one
 * description, from which the constructor reads the bones first and then the clips, whose channels
 * refer to bones by index. PoseAt samples a clip over the rest pose, Blend mixes two poses, and
 * Draw sets each bone on its parent before it paints. The index of files and the loaded models are
 * function statics that last as long as the process.
 */
#include "engine/anim/rig_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "base/data.h"
#include "engine/device/device.h"
#include "engine/render/painter.h"
#include "engine/scene/reading.h"

namespace {

constexpr std::string_view fileEnding = ".rig.json";
// The file asked for is generation 0, so eight steps of "extends" are followed and a ninth fails.
// This also ends a circle of files.
constexpr int longestAncestry = 8;
// How far limbs may swing beyond the creature at rest, as a share of its longer side.
constexpr float swing = 0.75f;

// Serves rest poses, clip keys and Blend alike. A new value of BonePose belongs here and in the
// AllowOnly lists of ReadBones and ReadClip.
constexpr std::pair<std::string_view, float BonePose::*> channelNames[] = {
    {"x", &BonePose::x},         {"y", &BonePose::y},           {"rotate", &BonePose::rotate},
    {"scale", &BonePose::scale}, {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
    {"alpha", &BonePose::alpha}};

// Searched once, at the first call. The key is the file name without its ending and folder, so
// equal names in two folders clash.
const auto& RigFiles() {
    static const auto files = [] {
        std::map<std::string, std::filesystem::path, std::less<>> found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Device::ResourceFolder() / "art")) {
            const std::string file = entry.path().filename();
            if (!file.ends_with(fileEnding)) continue;
            const auto [first, isNew] = found.emplace(file.substr(0, file.size() - fileEnding.size()), entry);
            if (!isNew)
                throw DataError(entry.path().string() + ": has the name of " + first->second.string());
        }
        return found;
    }();
    return files;
}

Data LoadDescription(std::string_view name, int generation = 0) {
    const auto file = RigFiles().find(name);
    if (file == RigFiles().end()) throw DataError(fmt::format("there is no rig \"{}\"", name));
    Data own = Data::Load(file->second);
    const Data* base = own.Find("extends");
    if (!base) return own;
    // Checked before the recursion, so that the error points at the "extends" entry.
    if (!RigFiles().contains(base->Text())) base->Fail("there is no such rig");
    if (generation == longestAncestry) base->Fail("the rig extends itself");
    Data merged = LoadDescription(base->Text(), generation + 1);
    // The constructor does not allow this key. The base comes back from the recursion without its
    // own.
    own.Erase("extends");
    merged.Merge(own);
    return merged;
}

// Each beat's last key is the first of the next.
std::vector<Channel::Key> Repeated(std::span<const Channel::Key> keys, int beats, float length) {
    // Keys (0, 0), (0.5, 10), (1, 0) with length 1 and 2 beats become times 0, 0.25, 0.5, 0.75, 1.
    // The first key of a beat is skipped, as it would double the one before.
    std::vector<Channel::Key> all{keys.front()};
    for (int beat = 0; beat < beats; ++beat) {
        for (const auto& [time, value] : keys.subspan(1))
            all.push_back({(beat * length + time) / beats, value});
    }
    return all;
}

std::vector<Channel::Key> ReadKeys(const Data& data, float length, int beats) {
    const auto& elements = data.Elements();
    if (elements.empty()) data.Fail("a channel needs a key");
    std::vector<Channel::Key> keys;
    for (const Data& key : elements) {
        if (!key.IsList()) {
            // Bare values are spread evenly: three over 2 s fall on 0, 1 and 2. The lower bound of
            // 1 avoids dividing by zero for a single value, which lands on 0.
            keys.push_back({length * keys.size() / std::max<float>(elements.size() - 1, 1), key.Float()});
        } else if (key.Elements().size() == 2) {
            keys.push_back({key.Elements()[0].Float(), key.Elements()[1].Float()});
        } else {
            key.Fail("a key is a value or [seconds, value]");
        }
    }
    // Equal times pass, and make the value jump.
    if (!std::ranges::is_sorted(keys, {}, &Channel::Key::time)) data.Fail("the keys are out of order");
    // The form of the first key decides: keys with times of their own are not repeated by beats.
    return elements.front().IsList() ? keys : Repeated(keys, beats, length);
}

float SlopeBetween(const Channel::Key& from, const Channel::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// Motion comes to rest at a key where it turns or holds, and flows through any other without overshooting.
float SlopeAt(std::span<const Channel::Key> keys, std::size_t index, bool loops) {
    // Needs at least two keys. At sees to that, since with a single key it returns before asking
    // for a slope.
    const std::size_t last = keys.size() - 1;
    if (!loops && (index == 0 || index == last)) return 0;
    // In a loop the first and last key share one slope, from the last stretch into the first, so
    // the seam does not show.
    const std::size_t arrival = index == 0 ? last : index, departure = index == last ? 0 : index;
    const float before = SlopeBetween(keys[arrival - 1], keys[arrival]);
    const float after = SlopeBetween(keys[departure], keys[departure + 1]);
    // The harmonic mean leans to the gentler side: slopes 10 and 30 give 15. Opposite signs or a
    // zero give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Turns the sheet's y down and clockwise degrees into y up and counterclockwise ones, hence the
// minus signs. The bone is moved so that its pivot is the origin, scaled and turned there, then
// put back with the pose's shift.
Transform Placement(const Bone& bone, const BonePose& pose) {
    const Vec2 pivot(bone.pivot.x, -bone.pivot.y);
    return Transform::From(pivot + Vec2(pose.x, -pose.y), -pose.rotate,
                           pose.scale * Vec2(pose.scaleX, pose.scaleY)) *
           Transform::From(-pivot);
}

}  // namespace

float Channel::At(float time, bool loops) const {
    // Finds the first key later than `time`. Before the first key and after the last, the end
    // values hold.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key &from = after[-1], &to = *after;
    // The key before is not later than `time` and the key after is, so the span is above zero even
    // where keys share a time.
    const float span = to.time - from.time, t = (time - from.time) / span;
    if (linear) return std::lerp(from.value, to.value, t);

    const std::size_t index = after - keys.begin();
    // Slopes are per second; times the span they fit `t`, which runs from 0 to 1.
    const float leaving = SlopeAt(keys, index - 1, loops) * span,
                arriving = SlopeAt(keys, index, loops) * span;
    // A cubic Hermite curve. The second term vanishes at both ends, so the keys are met exactly;
    // with both slopes 0, going from 0 to 10 gives 1.56 at a quarter of the way.
    return std::lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

const RigModel& RigModel::Named(std::string_view name) {
    // The files do not change, so one copy serves every launch in the process.
    static std::map<std::string, RigModel, std::less<>> loaded;
    // Nodes of a std::map do not move, so references handed out earlier survive later loads.
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    return loaded.emplace(name, RigModel(std::string(name), LoadDescription(name))).first->second;
}

std::vector<std::string> RigModel::Names() {
    std::vector<std::string> names;
    for (const auto& [rig, file] : RigFiles()) names.push_back(rig);
    return names;
}

RigModel::RigModel(std::string rigName, const Data& description) : name(std::move(rigName)) {
    description.AllowOnly({"skin", "bones", "clips"});
    ReadBones(description);
    for (const Data& clip : description["clips"].Members())
        clips.push_back(ReadClip(clip, description["clips"]));
    if (clips.empty()) description["clips"].Fail("a rig needs a clip");
    // Waits until all clips are read, so that "next" may name a later one.
    for (const RigClip& clip : clips) {
        if (!clip.next.empty() && !FindClip(clip.next))
            description["clips"][clip.name]["next"].Fail("there is no such clip");
    }

    for (const Bone& bone : bones) reach = reach.Union(bone.sprite.Box());
    reach = reach.Grown(Vec2(swing * std::max(reach.Size().x, reach.Size().y)));
}

void RigModel::ReadBones(const Data& description) {
    const Data* skin = description.Find("skin");
    const auto& described = description["bones"].Members();
    for (const Data& data : described) {
        data.AllowOnly(
            {"parent", "pivot", "sprite", "x", "y", "rotate", "scale", "scaleX", "scaleY", "alpha"});
        Bone& bone = bones.emplace_back(Bone{.name = data.Key()});
        // The skin is a prefix to the bone's name. An explicit "sprite" is read afterwards, on top
        // of it.
        if (skin) bone.sprite = Sprite::Find(skin->Text() + bone.name);
        if (const Data* sprite = data.Find("sprite")) Read(*sprite, bone.sprite);
        if (const Data* pivot = data.Find("pivot")) Read(*pivot, bone.pivot);
        for (const auto& [channelName, value] : channelNames) {
            if (const Data* rest = data.Find(channelName)) bone.rest.*value = rest->Float();
        }
    }
    // A second pass, because a parent may be described after its child.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (const Data* parent = described[i].Find("parent"))
            bones[i].parent = BoneIndex(parent->Text(), *parent);
    }

    const auto ancestors = [&](int index) {
        std::size_t count = 0;
        for (int above = bones[index].parent; above >= 0; above = bones[above].parent) {
            // More steps than there are bones can only mean a circle, which would otherwise never
            // end.
            if (++count > bones.size()) described[index].Fail("the bone hangs from itself");
        }
        return count;
    };
    parentsFirst.resize(bones.size());
    std::iota(parentsFirst.begin(), parentsFirst.end(), 0);
    // Sorted by depth, so a parent comes before its children, as Draw requires.
    std::ranges::sort(parentsFirst, {}, ancestors);
}

RigClip RigModel::ReadClip(const Data& own, const Data& all) const {
    const Data* like = own.Find("like");
    // Starts from a copy of the other clip and lays this one's entries over it. A "like" inside
    // the copied clip is not followed.
    Data data = like ? all[like->Text()] : own;
    if (like) data.Merge(own);
    data.AllowOnly({"like", "length", "beats", "loop", "next", "keys"});
    RigClip clip{.name = own.Key(), .length = data["length"].Float()};
    if (clip.length <= 0) data["length"].Fail("must be above zero");
    const int beats = data.Find("beats") ? data["beats"].Int() : 1;
    if (beats < 1) data["beats"].Fail("must be above zero");
    if (const Data* loop = data.Find("loop")) clip.loop = loop->Flag();
    if (const Data* next = data.Find("next")) clip.next = next->Text();
    for (const Data& keyed : data["keys"].Members()) {
        keyed.AllowOnly({"x", "y", "rotate", "scale", "scaleX", "scaleY", "alpha", "linear"});
        const Data* linear = keyed.Find("linear");
        for (const auto& [channelName, value] : channelNames) {
            if (const Data* keys = keyed.Find(channelName))
                clip.channels.push_back({BoneIndex(keyed.Key(), keyed), value,
                                         ReadKeys(*keys, clip.length, beats), linear && linear->Flag()});
        }
    }
    return clip;
}

int RigModel::BoneIndex(std::string_view boneName, const Data& mention) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    if (found == bones.end()) mention.Fail("there is no such bone");
    return int(found - bones.begin());
}

const RigClip* RigModel::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &RigClip::name);
    return found == clips.end() ? nullptr : &*found;
}

Pose RigModel::PoseAt(const RigClip& clip, float time) const {
    Pose pose(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) pose[i] = bones[i].rest;
    // A channel replaces the rest value instead of adding to it; values without a channel stay at
    // rest.
    for (const Channel& channel : clip.channels)
        pose[channel.bone].*channel.value = channel.At(time, clip.loop);
    return pose;
}

void RigModel::Draw(Painter& painter, const Pose& pose, Color color) const {
    struct Placed {
        Transform transform;
        float alpha = 1;
    };
    std::vector<Placed> placed(bones.size());
    for (const int i : parentsFirst) {
        const Placed above = bones[i].parent < 0 ? Placed{} : placed[bones[i].parent];
        // Alpha multiplies down the chain: 0.5 on a parent and 0.5 on its child leave 0.5 and
        // 0.25.
        placed[i] = {above.transform * Placement(bones[i], pose[i]), above.alpha * pose[i].alpha};
    }
    // Painted in the order of the description, which therefore sets the layers, whatever hangs
    // from what.
    for (std::size_t i = 0; i < bones.size(); ++i)
        painter.Draw(bones[i].sprite, placed[i].transform, color.WithAlpha(color.a * placed[i].alpha));
}

Pose Blend(Pose from, const Pose& to, float share) {
    // Both poses must come from the same model, as bones are matched by index.
    for (std::size_t i = 0; i < from.size(); ++i) {
        // After a somersault a bone must not turn all the way back.
        from[i].rotate = to[i].rotate + std::remainder(from[i].rotate - to[i].rotate, 360.f);
        // Turning from 350 to 10 degrees, the line above makes the start -10, so halfway is 0 and
        // not 180.
        for (const auto& [channelName, value] : channelNames)
            from[i].*value = std::lerp(from[i].*value, to[i].*value, share);
    }
    return from;
}

void Read(const Data& data, const RigModel*& model) {
    if (!RigFiles().contains(data.Text())) data.Fail(fmt::format("there is no rig \"{}\"", data.Text()));
    model = &RigModel::Named(data.Text());
}
