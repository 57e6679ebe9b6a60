#pragma once

#include <string>
#include <string_view>

namespace InternetConnection {

// The device has a network. Whether that reaches any server is another matter.
bool Connected();

// The start of the page, padded with zeros to 80 characters; empty on any failure. Waits for the answer: not
// for use in a frame.
std::string GetHtmlFromUri(std::string_view address);

}  // namespace InternetConnection
