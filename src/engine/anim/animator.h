#pragma once

#include <map>

#include "engine/scene/component.h"

class Data;
class Rig;

// Chooses the clips of the rig on its object, or below it, from named parameters. A trigger plays the clip of
// its name. Between triggers the first state whose parameters match plays its clip:
//     "states": [{"clip": "Jumping", "unless": "Ground"},
//                {"clip": "Running", "when": "Speed"}, {"clip": "Idle"}]
class Animator : public Component {
public:
    struct State {
        std::string clip;
        std::string when, unless;  // a parameter that must be set, and one that must not
    };

    static void Describe(Schema<Animator>& schema);

    void SetTrigger(std::string_view name);
    void SetBool(const std::string& name, bool on) { SetFloat(name, on); }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }

    void OnFrame() override;

private:
    Rig& Figure() const;
    bool IsSet(const std::string& parameter) const;

    std::vector<State> states;
    std::map<std::string, float> parameters;
    std::string triggered;
};

void Read(const Data& data, Animator::State& state);
