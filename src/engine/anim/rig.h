#pragma once

#include "engine/anim/rig_model.h"
#include "engine/render/drawable.h"

// A cut-out figure that plays the clips of its model. A clip that the model lacks is a DataError.
class Rig : public Drawable {
public:
    float speed = 1;
    Vec2 offset{};  // of the figure from its object
    bool flipX = false;
    bool unscaled = false;  // moves on while the game is paused
    // Sets out at a point that depends on its place, so that neighbours are out of step.
    bool staggered = false;

    static void Describe(Schema<Rig>& schema);

    // Shows another figure, in its first clip.
    void SetModel(std::string_view name) { Show(&RigModel::Named(name)); }
    const RigModel& Model() const { return *model; }
    bool Has(std::string_view clip) const { return model->FindClip(clip); }

    // Changes nothing while that clip is playing, so it may be called every frame.
    void Play(std::string_view clip);
    void Restart(std::string_view clip);
    // From its start to its last pose, which it holds whatever the clip says.
    void PlayOnce(std::string_view clip);

    const std::string& Playing() const { return now.clip->name; }
    bool IsFinished() const { return !now.Loops() && now.time >= now.clip->length; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Draw(Painter& painter) override;

private:
    struct Playback {
        const RigClip* clip = nullptr;
        float time = 0;
        bool once = false;

        bool Loops() const { return clip->loop && !once; }
    };

    void Show(const RigModel* shown);

    const RigModel* model = nullptr;
    std::string firstClip;
    Playback now, before;
    float blend = 1;  // from the pose in which `before` was left, to `now`
};
