#pragma once

#include <fmt/format.h>

#include <string_view>

// The log of every program, on standard error. QUILLBROOK_LOG=debug shows the debug lines too.
namespace Log {

enum class Severity { Debug, Info, Warning, Error };

void Write(Severity severity, std::string_view line);
// Since the program started, shown or not.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
