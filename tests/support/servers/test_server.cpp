#include "support/servers/test_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "base/folders.h"
#include "base/text.h"

namespace {

constexpr auto logFile = "server.log";

std::string ReadLine(int pipe) {
    std::string line;
    for (char letter = 0; read(pipe, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

TestServer::TestServer(std::vector<std::string> arguments) { Restart(std::move(arguments)); }

void TestServer::Restart(std::vector<std::string> arguments) {
    Kill();
    if (std::ranges::count(arguments, "--port") == 0) {
        arguments.insert(arguments.end(), {"--port", std::to_string(port)});
    }
    arguments.insert(arguments.begin(), {ProgramFolder() / "quillbrook-server", "--data-dir", folder.path});
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    const int log = open((folder.path / logFile).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0) throw std::runtime_error("cannot fork");
    if (process == 0) {
        // A test that crashes leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(words[0], words.data());
        _exit(EXIT_FAILURE);
    }
    close(log);
    close(output[1]);
    const std::string listening = ReadLine(output[0]);
    close(output[0]);

    port = ParseInt(Split(listening, ':').back()).value_or(0);
    if (port != 0) return;
    Kill();
    throw std::runtime_error("quillbrook-server did not start: " + Log());
}

void TestServer::Kill() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
}

void TestServer::Serve(const std::string& file, std::string_view contents) const {
    if (!ReplaceFile(folder.path / file, contents)) throw std::runtime_error("cannot write " + file);
}

std::string TestServer::Log() const { return ReadFile(folder.path / logFile).value_or(""); }
