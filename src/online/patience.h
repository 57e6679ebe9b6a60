#pragma once

namespace online {

// The seconds within which a server nearby answers. Tools that run frames faster than real time wait this
// long for an answer, and no longer.
constexpr double promptAnswer = 0.25;

}  // namespace online
