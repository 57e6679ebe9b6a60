/*
 * Turns the values of scene files into fields and checks their form on the way. A value of the
 * wrong shape ends in Data::Fail, which does not return, so the code after a check can rely on it.
 * Compound types build on simpler ones: a mask reads layers, and a named point goes through
 * ReadChoice.
 */
#include "engine/scene/reading.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>

#include "engine/engine.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene_director.h"

namespace {

const std::vector<Data>& Numbers(const Data& data, std::size_t count) {
    if (data.Elements().size() != count) data.Fail(fmt::format("expected {} numbers", count));
    return data.Elements();
}

}  // namespace

void Read(const Data& data, bool& flag) { flag = data.Flag(); }

void Read(const Data& data, int& whole) { whole = data.Int(); }

void Read(const Data& data, float& number) { number = data.Float(); }

void Read(const Data& data, double& number) { number = data.Number(); }

void Read(const Data& data, std::string& text) { text = data.TextForm(); }

void Read(const Data& data, Data& copy) { copy = data; }

void Read(const Data& data, Seconds& time) { time = Seconds(data.Float()); }

void Read(const Data& data, Vec2& vector) {
    if (data.IsNumber()) {
        vector = Vec2(data.Float());
        return;
    }
    const auto& numbers = Numbers(data, 2);
    vector = {numbers[0].Float(), numbers[1].Float()};
}

void Read(const Data& data, Rect& area) {
    const auto& numbers = Numbers(data, 4);
    area = {{numbers[0].Float(), numbers[1].Float()}, {numbers[2].Float(), numbers[3].Float()}};
}

void Read(const Data& data, Color& color) {
    // Six digits get full opacity: "#3a2130" becomes "#3a2130ff", whose upper 24 bits are the
    // colour and whose last 8 give 255 / 255 = 1.
    const std::string text = data.Text().size() == 7 ? data.Text() + "ff" : data.Text();
    const char* end = text.data() + text.size();
    unsigned rgba = 0;
    // from_chars stops at the first character that is no hex digit, so ptr falls short of end
    // unless all eight were read.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        data.Fail("expected a colour such as \"#3a2130\"");
    color = Color::FromHex(rgba >> 8, float(rgba & 255) / 255);
}

void Read(const Data& data, Layer& layer) {
    // Checked first, because Layer's constructor gives any new name a bit: a misspelt one would
    // take one of the 32.
    if (!Engine::Current().director->HasLayer(data.Text()))
        data.Fail(fmt::format("the scenes' index lists no layer \"{}\"", data.Text()));
    layer = Layer(data.Text());
}

void Read(const Data& data, LayerMask& mask) {
    mask = {};
    for (const Data& name : data.Elements()) {
        Layer layer;
        Read(name, layer);
        mask = mask | layer;
    }
}

int ReadChoice(const Data& data, std::initializer_list<std::string_view> names) {
    const auto* found = std::ranges::find(names, data.Text());
    if (found == names.end()) data.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The result is the position in the list, so the order of the names must match the numbers
    // that the caller expects.
    return int(found - names.begin());
}

Vec2 ReadPointOfRectangle(const Data& data) {
    if (!data.IsText()) {
        Vec2 fractions;
        Read(data, fractions);
        return fractions;
    }
    const int index = ReadChoice(data, {"bottom-left", "bottom", "bottom-right", "left", "centre", "right",
                                        "top-left", "top", "top-right"});
    // The names run in rows of three from the bottom left: "top-left" at 6 gives (0, 2) / 2 = (0,
    // 1), and "right" at 5 gives (2, 1) / 2 = (1, 0.5).
    return Vec2(index % 3, index / 3) / 2.f;
}

SceneObject& ReadObject(const Data& data, SceneObject& owner) {
    if (SceneObject* object = owner.FindNearest(data.Text())) return *object;
    data.Fail(fmt::format("there is no object \"{}\"", data.Text()));
}

void FailLacking(const Data& data, const std::type_info& component) {
    data.Fail(fmt::format("\"{}\" has no {}", data.Text(), NameOf(component)));
}
