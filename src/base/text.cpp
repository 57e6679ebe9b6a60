/*
 * Trims, splits and parses text without copying it, and reads and replaces whole files. Failures
 * come back as nullopt or false.
 */
#include "base/text.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole trimmed text: 12a fails, as does an int out of range.
    // from_chars accepts inf and nan, so those are refused here.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        // With no separator left, end is npos and substr takes the rest, so an empty text gives
        // one empty piece.
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
    const auto at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, hence the second test.
    if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path draft = path.string() + ".new";
    // The flush brings write errors into the test, and the stream is closed before the rename. The
    // draft lies beside the target, so the rename replaces it in one step.
    if (std::ofstream(draft, std::ios::binary) << contents << std::flush) {
        std::filesystem::rename(draft, path, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}
