#include "services/content/monster_file.h"

#include <fmt/format.h>

#include <cmath>

#include "base/data.h"
#include "services/content/document.h"

namespace {

constexpr auto listKey = "listmonsters";
// Far beyond any level, and well within what the physics can reckon with.
constexpr float farthest = 10'000;
// A crowded level has a few dozen; a downloaded file may not bury one under thousands.
constexpr size_t mostMonsters = 300;

float CoordinateOf(const Data& value) {
    const float coordinate = NumberOf(value);
    if (std::abs(coordinate) > farthest) value.Fail("lies outside the world");
    return coordinate;
}

}  // namespace

ListMonsters ListMonsters::Parse(std::string_view json) {
    ListMonsters file;
    const Data root = Data::Parse(json, fileName);
    if (const Data* list = root.Find(listKey)) {
        if (list->Elements().size() > mostMonsters)
            list->Fail(fmt::format("places more than {} monsters", mostMonsters));
        for (const Data& entry : list->Elements()) {
            file.listmonsters.push_back({WholeNumberOf(entry["id"]), CoordinateOf(entry["posX"]),
                                         CoordinateOf(entry["posY"]), CoordinateOf(entry["posZ"])});
        }
    }
    return file;
}

std::string ListMonsters::Json() const {
    Data list = Data::List();
    for (const auto& [id, x, y, z] : listmonsters) {
        list.Elements().push_back(Data::Object({{"id", id}, {"posX", x}, {"posY", y}, {"posZ", z}}));
    }
    return Data::Object({{listKey, list}}).Json();
}
