/*
 * Turns zip bytes into a map of names to contents, and writes such a map back to a zip file.
 * Unpack checks each entry's name and size before reading it, and throws at the first fault, so a
 * caller never gets part of a bundle. Save walks the sorted map and gives every entry the same
 * date, which keeps the bytes independent of when it runs.
 */
#include "wire/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>

#include "base/data.h"
#include "base/owned.h"
#include "base/text.h"

namespace wire {
namespace {

using Archive = Owned<zip_t, zip_discard>;

constexpr zip_uint16_t firstOfJanuary1980 = 1 << 5 | 1;

bool StaysInside(std::string_view name) {
    // "maps/a.txt" passes. "/a", "a//b", "../a" and ".a" fail, each for a step that is empty or
    // starts with a dot.
    const auto plain = [](std::string_view step) { return !step.empty() && !step.starts_with('.'); };
    return name.find('\\') == std::string_view::npos && std::ranges::all_of(Split(name, '/'), plain);
}

Archive Open(std::string_view bytes) {
    // The bytes are not copied, so they must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    // An opened archive owns its source. After a failure it is still ours to free.
    if (!archive) zip_source_free(source);
    return archive;
}

// Reading past the end is what makes the library compare the checksum.
std::optional<std::string> Read(zip_t* archive, const zip_stat_t& entry) {
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, entry.index, 0));
    std::string contents(entry.size, '\0');
    char beyond = 0;
    // A short read, a failed checksum and data beyond the stated size all end here.
    if (!file || zip_fread(file.get(), contents.data(), contents.size()) != std::ssize(contents) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        return std::nullopt;
    }
    return contents;
}

}  // namespace

Bundle Bundle::Unpack(std::string_view bytes, const std::string& bundleName) {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) throw DataError(fmt::format("{}: {}", bundleName, problem));
    };
    const Archive archive = Open(bytes);
    require(archive != nullptr, "not a bundle");
    const size_t count = zip_get_num_entries(archive.get(), 0);
    require(count > 0 && count <= mostFiles, "no files, or too many");

    Bundle bundle;
    size_t room = largestUnpacked;
    for (size_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        require(zip_stat_index(archive.get(), index, 0, &entry) == 0, "damaged");
        require(StaysInside(entry.name), "a file's name leads outside the bundle");
        // Tested before the subtraction, since room is unsigned and would wrap, and before Read
        // allocates that much. After 10 MiB of files, 6 MiB are left and a file of 7 is refused.
        require(entry.size <= room, "too large when unpacked");
        room -= entry.size;
        auto contents = Read(archive.get(), entry);
        require(contents.has_value(), "damaged");
        bundle.files[entry.name] = std::move(*contents);
    }
    return bundle;
}

void Bundle::Save(const std::filesystem::path& path) const {
    const auto require = [&](bool holds) {
        if (!holds) throw DataError(path.string() + ": cannot be written");
    };
    Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    require(archive != nullptr);
    for (const auto& [name, contents] : files) {
        // The library reads these contents only in zip_close, so files must not change before
        // then.
        zip_source_t* source = zip_source_buffer(archive.get(), contents.data(), contents.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) zip_source_free(source);
        require(index >= 0 && zip_file_set_dostime(archive.get(), index, 0, firstOfJanuary1980, 0) == 0);
    }
    require(zip_close(archive.get()) == 0);
    // A successful zip_close has already freed the archive, so the owner must not discard it
    // again. If closing fails, require throws first and the owner does discard it.
    std::ignore = archive.release();
}

}  // namespace wire
