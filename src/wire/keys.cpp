/*
 * Takes the two keys from a settings record, calling Fail on any that is not exactly 64
 * hexadecimal digits, and recognises development keys by their opening digits.
 */
#include "wire/keys.h"

#include "base/data.h"

namespace wire {
namespace {

constexpr size_t keyDigits = 64;
constexpr std::string_view developmentMark = "dededededededede";

std::string ReadKey(const Data& data) {
    const std::string& key = data.Text();
    if (key.size() != keyDigits || key.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        data.Fail("expected 64 hexadecimal digits");
    }
    return key;
}

}  // namespace

Keys Keys::From(const Data& data) { return {ReadKey(data["application"]), ReadKey(data["secret"])}; }

bool Keys::ForDevelopment() const {
    // One such key is enough to mark the pair.
    return application.starts_with(developmentMark) || secret.starts_with(developmentMark);
}

}  // namespace wire
