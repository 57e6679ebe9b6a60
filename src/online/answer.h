#pragma once

#include <functional>
#include <optional>
#include <string>

namespace online {

enum class Failure {
    NoAnswer,
    // The board did answer: it has no score of that user or id.
    NoSuchScore,
    // Wrong keys, a score of another device, or values that the game cannot have sent.
    Refused,
};

// The value that was asked for, or why there is none.
template <class T>
struct Answer : std::optional<T> {
    Failure failure = Failure::NoAnswer;
    std::string error;
};

template <class T>
using AnswerHandler = std::function<void(const Answer<T>&)>;

}  // namespace online
