#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class Component;
class Data;

// A class's name as it is written in the code.
std::string NameOf(const std::type_info& type);

// What scenes, buttons and the driver know of one class of components. Its Schema fills it in.
struct ComponentType {
    struct Field {
        std::string name;
        std::function<void(Component&, const Data&)> read;  // none for a value that is only shown
        std::function<Data(const Component&)> show;  // none for a value that is no number, flag or text
        bool required = false;
    };
    struct Handler {
        std::string name;
        std::function<void(Component&, const Data& argument)> call;
        void (*checkArgument)(const Data&) = nullptr;  // none when it takes no argument
    };
    struct Need {
        std::string name;
        bool (*isMetBy)(const Component&);
    };

    std::string name;
    std::function<std::unique_ptr<Component>()> make;  // none for an abstract class
    bool (*isClassOf)(const Component&) = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    std::vector<Need> needs;

    const Field* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;
};

// Every class of components that a scene may name.
namespace Catalog {

void Add(ComponentType type);

const ComponentType* Find(std::string_view name);
const ComponentType* TypeOf(const Component& component);

}  // namespace Catalog

// Lists names that scenes may use for components that do nothing.
struct ComponentsWithoutBehaviour {
    ComponentsWithoutBehaviour(std::initializer_list<std::string_view> names);
};
