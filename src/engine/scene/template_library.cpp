/*
 * Resolves descriptions of objects in two stages. Expand merges in what a description extends,
 * with Override and OverrideChild laying newer data over older. FillInObject then puts values in
 * place of parameters, from the root down. Overrides given to Resolve come between the two, so
 * they can still change a parameter. For a template by itself, both stages are cached by name.
 */
#include "engine/scene/template_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"

namespace {

// The parameters in force at an object: its own "$name" keys, then those of its ancestors.
struct Scope {
    Data parameters = Data::Object();
    const Scope* outer = nullptr;

    void FillIn(Data& value, int depth = 0) const;

private:
    Data ValueOf(const std::string& name, const Data& user, int depth) const;
};

Data Scope::ValueOf(const std::string& name, const Data& user, int depth) const {
    constexpr int longestChain = 16;
    // Each parameter used inside another's value adds one to the depth. Depths 0 to 16 pass and 17
    // fails, which ends the recursion when "$a" and "$b" name each other.
    if (depth > longestChain) user.Fail(fmt::format("the parameter {} is defined by itself", name));
    const Data* found = parameters.Find(name);
    // "$text": "$text" passes on what an ancestor was given.
    if (!found || (found->IsText() && found->Text() == name)) {
        if (!outer) user.Fail(fmt::format("there is no parameter {}", name));
        return outer->ValueOf(name, user, depth);
    }
    Data value = *found;
    // The value is filled in from this scope, where the parameter was found, not from that of the
    // object using it. Working on a copy keeps the definition as written for its next use.
    FillIn(value, depth + 1);
    return value;
}

void Scope::FillIn(Data& value, int depth) const {
    if (value.IsList() || value.IsObject()) {
        for (Data& item : value.IsList() ? value.Elements() : value.Members()) FillIn(item, depth);
        return;
    }
    if (!value.IsText() || value.Text().find('$') == std::string::npos) return;

    std::string text = value.Text();
    // A text that begins with "$" and a letter is one parameter name to its very end, and takes
    // the value as data. One like "$5" is left as it is.
    if (text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])))
        return value.Merge(ValueOf(text, value, depth));
    for (std::size_t start = 0; (start = text.find("${", start)) != text.npos;) {
        const auto end = text.find('}', start);
        if (end == text.npos) value.Fail("a \"${\" is not closed");
        const auto filling = ValueOf("$" + text.substr(start + 2, end - start - 2), value, depth).TextForm();
        text.replace(start, end - start + 1, filling);
        // With "$who" set to "Ann", "Hi ${who}!" has start 3 and end 8: six characters give way to
        // three, and the search goes on at 6. ValueOf has already filled in the inserted text, so
        // it is not scanned again.
        start += filling.size();
    }
    value.SetText(std::move(text));
}

void FillInObject(Data& object, const Scope* outer) {
    const auto isParameter = [](const Data& member) { return member.Key().starts_with('$'); };
    Scope scope{.outer = outer};
    std::ranges::copy_if(object.Members(), std::back_inserter(scope.parameters.Members()), isParameter);
    std::erase_if(object.Members(), isParameter);

    for (Data& member : object.Members()) {
        if (member.Key() != "children") {
            scope.FillIn(member);
            continue;
        }
        for (Data& child : member.Members()) FillInObject(child, &scope);
    }
}

Data& ChildrenOf(Data& object) {
    Data* children = object.Find("children");
    return children ? *children : object.Set("children", Data::Object());
}

}  // namespace

TemplateLibrary::TemplateLibrary(const std::filesystem::path& resources) : folder(resources / "templates") {
    std::error_code noFolder;
    // With the error code, a missing folder yields no files instead of an exception.
    // "Player/Player1.json" is listed as "Player/Player1".
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (file.path().extension() == ".json")
            names.insert(file.path().lexically_relative(folder).replace_extension().string());
    }
}

const Data& TemplateLibrary::Resolved(const std::string& name) {
    const auto found = resolved.find(name);
    // Resolve finishes before the entry is made, so a failure leaves nothing half done in the
    // cache.
    return found != resolved.end() ? found->second : resolved[name] = Resolve(name, Data::Object());
}

Data TemplateLibrary::Resolve(const std::string& name, const Data& overrides) {
    Data object = Expanded(name);
    Override(object, overrides);
    FillInObject(object, nullptr);
    return object;
}

Data TemplateLibrary::Resolve(const Data& description) {
    Data object = Expand(description);
    FillInObject(object, nullptr);
    return object;
}

const Data& TemplateLibrary::Expanded(const std::string& name) {
    if (const auto found = expanded.find(name); found != expanded.end()) return found->second;
    if (!Has(name)) throw DataError(fmt::format("{}: there is no template \"{}\"", folder.string(), name));

    const Data file = Data::Load(folder / (name + ".json"));
    // A name met again while it is still in this set closes a circle, as when A extends B and B
    // extends A. It must come out after a failure too, or the next attempt would be taken for a
    // circle.
    if (!beingExpanded.insert(name).second) file.Fail("the template extends or contains itself");
    try {
        expanded[name] = Expand(file);
    } catch (const DataError&) {
        beingExpanded.erase(name);
        throw;
    }
    beingExpanded.erase(name);
    return expanded[name];
}

Data TemplateLibrary::Expand(const Data& description) {
    Data object = description.Emptied();
    if (const Data* base = description.Find("extends")) {
        if (!Has(base->Text())) base->Fail(fmt::format("there is no template \"{}\"", base->Text()));
        object.Members() = Expanded(base->Text()).Members();
    }
    Override(object, description);
    return object;
}

void TemplateLibrary::Override(Data& object, const Data& overrides) {
    for (const Data& member : overrides.Members()) {
        if (member.Key() == "extends") continue;
        if (member.Key() == "children") {
            for (const Data& child : member.Members()) OverrideChild(object, child.Key(), child);
        } else if (Data* inherited = object.Find(member.Key())) {
            inherited->Merge(member);
        } else {
            object.Members().push_back(member);
        }
    }
}

void TemplateLibrary::OverrideChild(Data& object, std::string_view path, const Data& overrides) {
    // For "Body/Arm" the call goes on into Body with "Arm" as the path. A longer path and a
    // removal by null both need the named child to exist; otherwise a missing child is added.
    // Overrides with an "extends" of their own replace the inherited child instead of changing it.
    const auto [name, rest] = SplitOnce(path, '/');
    Data& children = ChildrenOf(object);
    Data* inherited = children.Find(name);
    if (!inherited && (!rest.empty() || overrides.IsNull()))
        overrides.Fail(fmt::format("there is no child \"{}\" to change", name));

    if (!rest.empty()) {
        OverrideChild(*inherited, rest, overrides);
    } else if (overrides.IsNull()) {
        children.Erase(name);
    } else if (inherited && !overrides.Find("extends")) {
        Override(*inherited, overrides);
    } else {
        children.Set(name, Expand(overrides));
    }
}
