/*
 * Reads the sources as text and fails for each include that leads from one game folder into
 * another where it must not.
 */
#include <gmock/gmock.h>

#include "app/application.h"
#include "base/text.h"

namespace {

// The layers below the game are held apart by the build. Its own folders are one target.
TEST(Layers, CoreIncludesNoOtherGameFolderAndNoHeaderIncludesANeighbour) {
    const auto sources = Installation::Find().resources.parent_path() / "src";
    const std::string_view above[] = {"level", "world", "meta", "services", "arena", "app"};
    for (const std::string_view folder : {"core", "level", "world", "meta", "services", "arena"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / folder)) {
            const auto& file = entry.path();
            // Core is searched in full, the other folders in their headers alone: their source
            // files may include a neighbour.
            if (!entry.is_regular_file() || (folder != "core" && file.extension() != ".h")) continue;
            const std::string text = ReadFile(file).value();
            // Core is missing from this list, since the other folders may build on it.
            for (const std::string_view other : above) {
                const bool includes = text.find("#include \"" + std::string(other) + "/") != text.npos;
                EXPECT_FALSE(includes && other != folder) << file << " includes " << other;
            }
        }
    }
}

}  // namespace
