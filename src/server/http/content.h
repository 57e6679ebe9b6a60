#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "server/http/response.h"

namespace server {

// The documents and bundles that games download. Only the paths of its list exist, so no request can name
// another file.
class Content {
public:
    // Each file is read afresh at every request, from the first of the folders that has it.
    explicit Content(std::vector<std::filesystem::path> folders);

    Response Get(const std::string& path) const;

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::filesystem::path> files;
};

}  // namespace server
