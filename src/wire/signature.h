#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "wire/keys.h"

// A signed request proves two things and gives away no secret: that it comes from a build which has the two
// keys, and which device sent it. Each one is stamped with the moment of its signing and a number used once,
// so that one who overhears it cannot have it count again.
namespace wire {

class Signer {
public:
    Signer(Keys keys, std::string_view deviceId);

    // At that moment of the server's clock, as far as the device knows it.
    std::string Sign(std::string_view message, DateTime at) const;
    std::string Sign(std::string_view message) const { return Sign(message, UtcNow()); }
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
    DateTime signedAt;
    // Made at random for this request alone.
    std::string nonce;
};

std::optional<Signed> Verify(const Keys& keys, std::string_view request);

// 32 hexadecimal digits that nobody can guess.
std::string RandomToken();

}  // namespace wire
