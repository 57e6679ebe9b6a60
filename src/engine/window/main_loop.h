#pragma once

#include <functional>

class Window;

// Shows the current engine in the window, calling `step` sixty times a second, until the device wants to
// quit.
void RunInWindow(Window& window, const std::function<void()>& step);
