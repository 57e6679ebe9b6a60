#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "wire/keys.h"

// A signed request proves two things and gives away no secret: that it comes from a build which has the two
// keys, and which device sent it.
namespace wire {

class Signer {
public:
    Signer(Keys keys, std::string_view deviceId);

    std::string Sign(std::string_view message) const;
    // The name under which the server knows this device.
    std::string Device() const;

private:
    Keys keys;
    std::array<unsigned char, 32> publicKey;
    std::array<unsigned char, 64> privateKey;
};

struct Signed {
    std::string device;
    std::string_view message;
};

std::optional<Signed> Verify(const Keys& keys, std::string_view request);

// 32 hexadecimal digits that nobody can guess.
std::string RandomToken();

}  // namespace wire
