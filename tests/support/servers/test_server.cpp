/*
 * Runs the server as a child process and learns from the first line it prints on which port it
 * listens. The port, the data and the log outlast a restart, so a test can kill the server and go
 * on with the same address.
 */
#include "support/servers/test_server.h"

#include <algorithm>

#include "base/folders.h"
#include "base/text.h"

namespace {

constexpr auto logFile = "server.log";

}  // namespace

TestServer::TestServer(std::vector<std::string> arguments) { Restart(std::move(arguments)); }

void TestServer::Restart(std::vector<std::string> arguments) {
    Kill();
    if (std::ranges::count(arguments, "--port") == 0) {
        // The port is 0 before the first start, and afterwards the one that was read.
        arguments.insert(arguments.end(), {"--port", std::to_string(port)});
    }
    arguments.insert(arguments.begin(), {ProgramFolder() / "quillbrook-server", "--data-dir", folder.path});
    const std::string listening = process.emplace(std::move(arguments), folder.path / logFile).ReadLine();

    // Takes what follows the last colon, so a line that ends in ":8080" gives 8080. Anything that
    // is no number becomes 0 and counts as a failed start.
    port = ParseInt(Split(listening, ':').back()).value_or(0);
    if (port != 0) return;
    Kill();
    throw std::runtime_error("quillbrook-server did not start: " + Log());
}

void TestServer::Serve(const std::string& file, std::string_view contents) const {
    if (!ReplaceFile(folder.path / file, contents)) throw std::runtime_error("cannot write " + file);
}

std::string TestServer::Log() const { return ReadFile(folder.path / logFile).value_or(""); }
