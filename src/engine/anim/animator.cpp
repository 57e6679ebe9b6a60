/*
 * Decides in each frame which clip the rig plays. A clip started by SetTrigger runs to its end
 * undisturbed; after that the first state whose conditions hold is played, so the order of the
 * list is its priority. With no states listed, only triggers choose clips.
 */
#include "engine/anim/animator.h"

#include "engine/anim/rig.h"
#include "engine/scene/schema.h"

namespace {
constexpr float smallestSetValue = 0.01f;
}

void Read(const Data& data, Animator::State& state) {
    data.AllowOnly({"clip", "when", "unless"});
    state.clip = data["clip"].Text();
    if (const Data* when = data.Find("when")) state.when = when->Text();
    if (const Data* unless = data.Find("unless")) state.unless = unless->Text();
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("states", &Animator::states).Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetTrigger(std::string_view name) {
    triggered = name;
    Figure().Restart(name);
}

void Animator::OnFrame() {
    if (states.empty()) return;
    Rig& rig = Figure();
    if (rig.Playing() == triggered && !rig.IsFinished()) return;
    // Kept any longer, the name would make a state's clip of the same name pass for a trigger and
    // hold up the choice.
    triggered.clear();
    const auto state = std::ranges::find_if(states, [this](const State& each) {
        return (each.when.empty() || IsSet(each.when)) && !IsSet(each.unless);
    });
    if (state != states.end()) rig.Play(state->clip);
}

Rig& Animator::Figure() const {
    Rig* below = Object().FindInChildren<Rig>();
    return below ? *below : Get<Rig>();
}

bool Animator::IsSet(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    // A parameter that was not set counts as off, and so does a value of 0.01 or less, negative
    // ones included.
    return found != parameters.end() && found->second > smallestSetValue;
}
