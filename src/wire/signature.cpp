/*
 * Builds signed requests and takes them apart again. Sign works from the inside out: the stamp and
 * message, the device's signature over these, then the seal over the key, the signature and all
 * the rest. Verify reads the same layout from the outside in, so the two must change together.
 */
#include "wire/signature.h"

#include <sodium.h>

#include <span>
#include <stdexcept>

namespace wire {
namespace {

// A request is: the build's seal over all that follows, the device's public key, its signature over the rest,
// the stamp (milliseconds since 1970 in 8 bytes, the most significant first, and a nonce), the message.
using Seal = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>;
// With the library's sizes the seal is at 0, the key at 32, the signature at 64, the stamp at 128
// and the message at 152.
constexpr size_t keyAt = Seal().size();
constexpr size_t signatureAt = keyAt + crypto_sign_PUBLICKEYBYTES;
constexpr size_t stampAt = signatureAt + crypto_sign_BYTES;
constexpr size_t timeBytes = 8;
constexpr size_t nonceBytes = 16;
constexpr size_t messageAt = stampAt + timeBytes + nonceBytes;

void StartSodium() {
    // A static local is initialised once, even with several threads. sodium_init gives 1 when the
    // library is already running, so only a negative result is a failure.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("the cryptography library did not start");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Text(std::span<const unsigned char> bytes) { return {bytes.begin(), bytes.end()}; }

std::string Hex(std::span<const unsigned char> bytes) {
    std::string digits(2 * bytes.size(), '\0');
    // sodium_bin2hex also writes a closing zero, hence the one more; it falls on the string's own
    // terminator.
    sodium_bin2hex(digits.data(), digits.size() + 1, bytes.data(), bytes.size());
    return digits;
}

Seal SealOf(std::string_view key, std::string_view text) {
    StartSodium();
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
    Seal seal;
    crypto_auth_hmacsha256_final(&state, seal.data());
    return seal;
}

Seal SealOf(const Keys& keys, std::string_view text) { return SealOf(keys.application + keys.secret, text); }

}  // namespace

// The device's key does not depend on the build's, so that scores keep their owners when those change.
Signer::Signer(Keys keys, std::string_view deviceId) : keys(std::move(keys)) {
    // The hash turns an id of any length into the 32 bytes that a seed must have, and the same id
    // gives the same key pair each time. SealOf also starts the library, which Sign relies on for
    // its random bytes.
    crypto_sign_seed_keypair(publicKey.data(), privateKey.data(), SealOf("device key", deviceId).data());
}

std::string Signer::Sign(std::string_view message, DateTime at) const {
    std::array<unsigned char, timeBytes + nonceBytes> stamp;
    auto milliseconds = static_cast<uint64_t>(at.time_since_epoch().count());
    // Filled from the last byte backwards: 258 ends in the bytes 1, 2.
    for (size_t byte = timeBytes; byte-- > 0; milliseconds >>= 8) stamp[byte] = milliseconds & 0xff;
    randombytes_buf(stamp.data() + timeBytes, nonceBytes);
    const std::string stamped = Text(stamp) + std::string(message);

    std::array<unsigned char, crypto_sign_BYTES> signature;
    crypto_sign_detached(signature.data(), nullptr, Bytes(stamped), stamped.size(), privateKey.data());
    const std::string sealed = Text(publicKey) + Text(signature) + stamped;
    return Text(SealOf(keys, sealed)) + sealed;
}

std::string Signer::Device() const { return Hex(publicKey); }

std::optional<Signed> Verify(const Keys& keys, std::string_view request) {
    // All the fixed offsets below rely on this check. Exactly 152 bytes is a request with an empty
    // message.
    if (request.size() < messageAt) return std::nullopt;
    const unsigned char* bytes = Bytes(request);
    const std::string_view stamped = request.substr(stampAt);
    // The seal is compared first, in constant time, and the signature is looked at only when the
    // seal holds.
    if (crypto_verify_32(bytes, SealOf(keys, request.substr(keyAt)).data()) != 0 ||
        crypto_sign_verify_detached(bytes + signatureAt, Bytes(stamped), stamped.size(), bytes + keyAt) !=
            0) {
        return std::nullopt;
    }
    uint64_t milliseconds = 0;
    for (size_t byte = 0; byte < timeBytes; ++byte) milliseconds = milliseconds << 8 | bytes[stampAt + byte];
    // The message is a view into the request, whose bytes must outlive the result. Age and
    // repetition are not judged here: signedAt and nonce are handed out for that.
    return Signed{.device = Hex({bytes + keyAt, bytes + signatureAt}),
                  .message = request.substr(messageAt),
                  .signedAt = DateTime(DateTime::duration(static_cast<int64_t>(milliseconds))),
                  .nonce = Hex({bytes + stampAt + timeBytes, nonceBytes})};
}

std::string RandomToken() {
    StartSodium();
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

}  // namespace wire
