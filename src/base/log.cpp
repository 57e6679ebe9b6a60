/*
 * Writes lines to standard error through one spdlog logger, made at the first Write, and counts
 * the errors in an atomic.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<int> errors = 0;

spdlog::logger MakeLogger() {
    spdlog::logger logger("quillbrook", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %l: %v");
    // spdlog reads an unknown level name as off.
    if (const char* level = std::getenv("QUILLBROOK_LOG")) logger.set_level(spdlog::level::from_str(level));
    return logger;
}

}  // namespace

void Log::Write(Severity severity, std::string_view line) {
    using namespace spdlog::level;
    // In the order of Severity, whose value is the index.
    static constexpr level_enum levels[] = {debug, info, warn, err};
    static spdlog::logger logger = MakeLogger();
    logger.log(levels[static_cast<int>(severity)], line);
    if (severity == Severity::Error) ++errors;
}

int Log::ErrorCount() { return errors; }
