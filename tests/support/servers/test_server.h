#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "support/servers/process.h"

// The real server, as a process of its own on a free loopback port and a scratch data folder:
//     TestServer server({"--now", "2026-01-05T10:00:00"});
//     auto game = Launch({}, {.server = server.Address()});
class TestServer {
public:
    // Returns once it listens. Throws with what the server said when it does not start.
    explicit TestServer(std::vector<std::string> arguments = {});

    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    int Port() const { return port; }
    pid_t ProcessId() const { return process->Id(); }
    const std::filesystem::path& DataFolder() const { return folder.path; }

    // Replaces a file of the built-in content, such as "remote_settings.json" or "bundles/level3.zip".
    void Serve(const std::string& file, std::string_view contents) const;
    // Without warning, as a crash would.
    void Kill() { process.reset(); }
    // Kills it, and starts it again on the same port and data.
    void Restart(std::vector<std::string> arguments = {});
    std::string Log() const;

private:
    ScratchFolder folder;
    std::optional<Process> process;
    int port = 0;
};
