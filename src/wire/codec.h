/*
 * Turns messages into bytes and back through one Fields function per record, so both directions
 * share one field order. Writer and Reader pass themselves to Fields as the visitor and recurse
 * down to numbers and texts. The bytes carry no names or types of fields, so both ends need the
 * same field order and the same alternatives. A Reader that fails once stays failed, which lets
 * Decode check a single time at the end.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The binary form of every message: numbers little-endian, texts and lists after their length, a variant
// after the index of its alternative. A record names its fields once, for both directions:
//     static void Fields(auto& self, auto& visit) { visit(self.name, self.value); }
namespace wire {

// Numbers are copied just as they lie in memory, which gives the little-endian form only on such a
// machine.
static_assert(std::endian::native == std::endian::little);

class Writer {
public:
    void operator()(const auto&... fields) { (Write(fields), ...); }

    std::string bytes;

private:
    template <class T>
    void Write(const T& field) {
        if constexpr (std::is_arithmetic_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
        } else {
            T::Fields(field, *this);
        }
    }

    void Write(const std::string& text) {
        // "ab" becomes 02 00 61 62. Two bytes of length allow for at most 65535 bytes of text.
        Write(static_cast<uint16_t>(text.size()));
        bytes += text;
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Write(static_cast<uint16_t>(list.size()));
        for (const T& element : list) Write(element);
    }

    template <class... Ts>
    void Write(const std::variant<Ts...>& choice) {
        // For a variant of int, float, bool and string, true becomes 02 01: the index, then the
        // value.
        Write(static_cast<uint8_t>(choice.index()));
        std::visit(*this, choice);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    void operator()(auto&... fields) { (Read(fields), ...); }
    bool ReadWhole() const { return !failed && rest.empty(); }

private:
    std::string_view Take(size_t count) {
        // A count beyond the rest takes nothing, and neither does any later call, however small.
        failed = failed || count > rest.size();
        if (failed) return {};
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Number>
    Number Next() {
        Number number{};
        // Copied by memcpy because the bytes may lie at any alignment. After a failure the number
        // stays zero.
        if (const auto bytes = Take(sizeof number); !failed)
            std::memcpy(&number, bytes.data(), sizeof number);
        return number;
    }

    template <class T>
    void Read(T& field) {
        if constexpr (std::is_arithmetic_v<T>) {
            field = Next<T>();
        } else {
            T::Fields(field, *this);
        }
    }

    // Read as a byte, because a bool may not hold any other pattern than its own two. Every value
    // but 0 is true.
    void Read(bool& flag) { flag = Next<uint8_t>() != 0; }
    void Read(std::string& text) { text = Take(Next<uint16_t>()); }

    template <class T>
    void Read(std::vector<T>& list) {
        // The list grows as elements arrive instead of trusting the count, so a count of 65535
        // with few bytes behind it stops at the first element that falls short.
        for (int left = Next<uint16_t>(); left > 0 && !failed; --left) Read(list.emplace_back());
    }

    template <class... Ts>
    void Read(std::variant<Ts...>& choice) {
        const size_t wanted = Next<uint8_t>();
        // An index past the last alternative matches none below, and the choice keeps its value.
        failed = failed || wanted >= sizeof...(Ts);
        size_t index = 0;
        ((index++ == wanted ? Read(choice.template emplace<Ts>()) : void()), ...);
    }

    std::string_view rest;
    bool failed = false;
};

template <class Message>
std::string Encode(const Message& message) {
    constexpr size_t roomForMost = 56;
    Writer writer;
    writer.bytes.reserve(roomForMost);
    writer(message);
    return std::move(writer.bytes);
}

// Nothing, unless the bytes are exactly one such message.
template <class Message>
std::optional<Message> Decode(std::string_view bytes) {
    Reader reader(bytes);
    Message message{};
    reader(message);
    // Bytes left over refuse the message just as missing ones do.
    if (!reader.ReadWhole()) return std::nullopt;
    return message;
}

}  // namespace wire
