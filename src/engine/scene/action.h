#pragma once

#include "base/data.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene_object.h"

// Calls that a scene binds to a button or another event: one text or a list of them.
//     "DialogQuest.ShowQuest"       on the nearest object with that component
//     "HeroShop.Pick(3)"            with an argument
//     "Settings:PopUp.Show"         on the nearest object of that name
//     "Hint:Object.SetActive(true)" switches that object
class Action {
public:
    struct Call {
        std::string name;  // "DialogQuest.ShowQuest"
        Data argument;
        std::string objectPath;
        const ComponentType* type = nullptr;  // none for Object.SetActive
        const ComponentType::Handler* handler = nullptr;
    };

    // The value goes to the handlers that take an argument and have none bound.
    void operator()(const Data& value = {}) const;

    const std::vector<Call>& Calls() const { return calls; }
    // The object that a call would reach now.
    SceneObject* TargetOf(const Call& call) const;

    friend void ReadField(const Data& data, Action& action, SceneObject& owner);

private:
    Ref<SceneObject> owner;
    std::vector<Call> calls;
};
