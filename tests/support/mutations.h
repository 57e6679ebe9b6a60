/*
 * Makes test inputs by picking samples at random and doing one to three small harms to each.
 */
#pragma once

#include <random>
#include <string>
#include <vector>

#include "support/thoroughness.h"

// Damaged copies of sound inputs, the same at every run.
inline std::vector<std::string> Mutations(const std::vector<std::string>& samples, int count) {
    count *= Thoroughness();
    // The seed is the scaled count, so another count or thoroughness gives other copies, not a
    // longer list of the same.
    std::mt19937 random(count);
    std::vector<std::string> mutations;
    while (std::ssize(mutations) < count) {
        // There must be at least one sample, as a remainder by zero is undefined. The loop below
        // stops at an empty string for the same reason.
        std::string bytes = samples[random() % samples.size()];
        for (int harms = 1 + random() % 3; harms > 0 && !bytes.empty(); --harms) {
            const size_t at = random() % bytes.size();
            const size_t length = 1 + random() % 8;
            switch (random() % 6) {
                case 0: bytes.erase(at, length); break;
                case 1: bytes.insert(at, bytes.substr(random() % bytes.size(), length)); break;
                case 2: bytes[at] = bytes[random() % bytes.size()]; break;
                case 3: bytes[at] = '\xff'; break;
                // Takes both 4 and 5, so flipping one bit is twice as likely as each other harm.
                default: bytes[at] ^= static_cast<char>(1 << random() % 8);
            }
        }
        mutations.push_back(std::move(bytes));
    }
    return mutations;
}
