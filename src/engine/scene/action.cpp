/*
 * Reads the calls that a scene binds to an event and makes them when it fires. Reading looks up
 * the component type and handler and tries a bound argument, so mistakes surface with the scene.
 * The object that answers is sought afresh at each firing, as objects may have come or gone.
 */
#include "engine/scene/action.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"

namespace {

// The one call without a component type; a null type is what later sets it apart.
constexpr std::string_view switchCall = "Object.SetActive";

Data ParseArgument(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = ParseNumber(text)) return *number;
    return std::string(text);
}

// "Settings:PopUp.Show(3)" splits into the path "Settings", the name "PopUp.Show" and the number
// 3; the name then splits into component and handler.
Action::Call ParseCall(const Data& data) {
    Action::Call call;
    auto [head, argument] = SplitOnce(data.Text(), '(');
    if (argument.ends_with(')')) call.argument = ParseArgument(argument.substr(0, argument.size() - 1));
    if (const auto [path, name] = SplitOnce(head, ':'); !name.empty()) {
        call.objectPath = path;
        head = name;
    }
    call.name = head;
    if (head == switchCall) return call;

    const auto [component, handler] = SplitOnce(head, '.');
    call.type = Catalog::Find(component);
    if (!call.type) data.Fail(fmt::format("there is no component \"{}\"", component));
    call.handler = call.type->FindHandler(handler);
    if (!call.handler) data.Fail(fmt::format("{} has no handler \"{}\"", component, handler));
    if (call.argument.IsNull()) return call;

    if (!call.handler->checkArgument) data.Fail(fmt::format("{} takes no argument", head));
    try {
        call.handler->checkArgument(call.argument);
    } catch (const DataError& error) {
        data.Fail(fmt::format("the argument of {}{}", head, error.what()));
    }
    return call;
}

Component* ComponentOn(const SceneObject& object, const ComponentType& type) {
    for (const auto& component : object.Components()) {
        if (type.isClassOf(*component)) return component.get();
    }
    return nullptr;
}

}  // namespace

void ReadField(const Data& data, Action& action, SceneObject& owner) {
    action.owner = owner;
    // Reading again replaces the earlier calls.
    action.calls.clear();
    if (!data.IsList()) return action.calls.push_back(ParseCall(data));
    for (const Data& call : data.Elements()) {
        if (!call.IsNull()) action.calls.push_back(ParseCall(call));
    }
}

SceneObject* Action::TargetOf(const Call& call) const {
    if (!owner) return nullptr;
    if (!call.objectPath.empty()) {
        SceneObject* named = owner->FindNearest(call.objectPath);
        // A named object without the component ends the search; no other is tried.
        return named && (!call.type || ComponentOn(*named, *call.type)) ? named : nullptr;
    }
    if (!call.type) return owner.Get();
    // A button inside a dialog means that dialog, even with another of its kind close by.
    for (SceneObject* around = owner.Get(); around; around = around->Parent()) {
        if (ComponentOn(*around, *call.type)) return around;
    }
    return Engine::Current().stage->Nearest(owner.Get(), [&](SceneObject& object) {
        return ComponentOn(object, *call.type) ? &object : nullptr;
    });
}

void Action::operator()(const Data& value) const {
    for (const Call& call : calls) {
        // A bound argument wins over the value of the event.
        const Data& argument = call.argument.IsNull() ? value : call.argument;
        // Sought just before each call, since an earlier one may have changed the scene. A call
        // without a target is logged, and the rest still run.
        if (SceneObject* target = TargetOf(call); !target) {
            Log::Error("Nothing answers the call {} of {}", call.name, owner ? owner->Path() : "");
        } else if (call.type) {
            // TargetOf returns only objects that have the component, so there is one to
            // dereference.
            call.handler->call(*ComponentOn(*target, *call.type), argument);
        } else {
            target->SetActive(argument.Flag());
        }
    }
}
