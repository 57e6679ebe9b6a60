#pragma once

#include <algorithm>
#include <random>

// Chance of the monkey's own, apart from the game's.
class Dice {
public:
    explicit Dice(unsigned seed) : random(seed) {}

    // Both ends included.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    float Share() { return std::uniform_real_distribution<float>()(random); }
    bool OneIn(int cases) { return Between(1, cases) == 1; }

    const auto& Among(const auto& choices) { return choices[Between(0, int(std::size(choices)) - 1)]; }
    template <class T>
    T Among(std::initializer_list<T> choices) {
        return std::data(choices)[Between(0, int(choices.size()) - 1)];
    }

    // Each choice as often as its `weight` says.
    const auto& Weighing(const auto& choices) {
        int total = 0;
        for (const auto& choice : choices) total += choice.weight;
        return *std::ranges::find_if(choices, [left = Between(1, total)](const auto& choice) mutable {
            return (left -= choice.weight) <= 0;
        });
    }

private:
    std::mt19937 random;
};
