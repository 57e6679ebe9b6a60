#include "services/content/document.h"

#include "base/data.h"
#include "base/log.h"
#include "base/text.h"
#include "online/services.h"

namespace {

// A document is parsed within one frame.
constexpr size_t largestDocument = 64 * 1024;

}  // namespace

std::shared_ptr<const online::Transfer> RequestDocument(std::string path) {
    return online::Services::Current().http.Send({.path = std::move(path), .largestAnswer = largestDocument},
                                                 [](const online::Transfer& transfer) {
                                                     if (!transfer.Succeeded())
                                                         LogDownloadError(transfer.error);
                                                 });
}

int WholeNumberOf(const Data& value) {
    const auto number = ParseInt(value.TextForm());
    if (!number) value.Fail("expected a whole number");
    return *number;
}

float NumberOf(const Data& value) {
    const auto number = ParseNumber(value.TextForm());
    if (!number) value.Fail("expected a number");
    return static_cast<float>(*number);
}

// Playing without a server is nothing to warn of.
void LogDownloadError(std::string_view error) {
    const bool expected = !online::Services::Current().http.HasServer();
    Log::Write(expected ? Log::Severity::Debug : Log::Severity::Warning, fmt::format("ERROR: {}", error));
}
