/*
 * Loads an area's look from its JSON file and from sprites named after the area. Fixed pieces such
 * as the sky have set names, while the file lists the layers and the sets of scenery. AreaOf goes
 * the other way, from a sprite to its area.
 */
#include "level/scenery/area_look.h"

#include <fmt/format.h>

#include "engine/device/device.h"

AreaLook::AreaLook(std::string_view name) {
    const Data file =
        Data::Load(Device::ResourceFolder() / "levels" / "areas" / fmt::format("{}.json", name));
    file.AllowOnly({"layers", "large", "small", "hanging", "buried", "motes"});

    // In the area "Desert", the part "Sky" is the sprite "Desert.Sky".
    const auto piece = [&](std::string_view part) { return Sprite::Named(fmt::format("{}.{}", name, part)); };
    const auto pieces = [&](std::string_view key) {
        std::vector<Sprite> sprites;
        for (const Data& part : file[key].Elements()) sprites.push_back(piece(part.Text()));
        return sprites;
    };

    sky = piece("Sky");
    for (const Data& layer : file["layers"].Elements()) {
        layer.AllowOnly({"sprite", "pace", "drift", "floats"});
        const Data* drift = layer.Find("drift");
        const Data* floats = layer.Find("floats");
        // A layer without drift stands still of its own, and one without floats does not float.
        layers.push_back({piece(layer["sprite"].Text()), layer["pace"].Float(), drift ? drift->Float() : 0,
                          floats && floats->Flag()});
    }

    fill = piece("Fill");
    top = piece("Top");
    topEnd = piece("TopEnd");
    side = piece("Side");
    under = piece("Under");
    corner = piece("Corner");
    pit = piece("Pit");
    large = pieces("large");
    small = pieces("small");
    hanging = pieces("hanging");
    buried = pieces("buried");
    motes = file["motes"];
    // Has to follow the copy from the file, which would replace it.
    motes.Set("sprite", piece("Mote").Name());
}

std::string AreaOf(const Sprite& piece) {
    const std::string& name = piece.Name();
    // A name without a dot comes back whole.
    return name.substr(0, name.find('.'));
}
