#pragma once

namespace wire {

enum class Delivery {
    // Acknowledged, and repeated until it arrives.
    Sure,
    // Sent once and not acknowledged, which takes half the datagrams. It may be lost, but never overtakes.
    Light,
};

}  // namespace wire
