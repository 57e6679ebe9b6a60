#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "base/data.h"

// Reads templates, and resolves descriptions of objects: what they extend is merged in and their parameters
// are filled in, so that only properties, components and children remain.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const std::filesystem::path& resources);

    bool Has(std::string_view name) const { return names.contains(name); }
    const std::set<std::string, std::less<>>& Names() const { return names; }

    const Data& Resolved(const std::string& name);
    Data Resolve(const std::string& name, const Data& overrides);
    Data Resolve(const Data& description);

private:
    // With all that it extends, and its parameters still open.
    const Data& Expanded(const std::string& name);
    Data Expand(const Data& description);
    void Override(Data& object, const Data& overrides);
    void OverrideChild(Data& object, std::string_view path, const Data& overrides);

    std::filesystem::path folder;
    std::set<std::string, std::less<>> names;
    std::set<std::string> beingExpanded;
    std::map<std::string, Data> expanded, resolved;
};
