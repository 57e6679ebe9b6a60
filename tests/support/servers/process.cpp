/*
 * Runs a program with one end of a socket pair as both its standard input and its standard output,
 * and talks to it in lines over the other end. The child is tied to the test twice: the kernel
 * kills it when the thread that forked it ends, and the destructor kills and reaps it.
 */
#include "support/servers/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

Process::Process(std::vector<std::string> commandLine, const std::filesystem::path& log) {
    // These pointers lead into the strings of commandLine, which has to stay as it is until execv.
    // The closing null is how execv finds the end.
    std::vector<char*> words;
    for (std::string& word : commandLine) words.push_back(word.data());
    words.push_back(nullptr);

    // A socket, unlike a pipe, can be written to without a signal when the program is gone.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id = fork()) < 0)
        throw std::runtime_error("cannot start " + commandLine.front());
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 lack the close-on-exec flag, so they outlive execv while both
        // ends themselves close.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (!log.empty())
            dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
        execv(words[0], words.data());
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    channel = ends[0];
}

Process::~Process() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    close(channel);
}

void Process::WriteLine(std::string line) const {
    line += '\n';
    if (send(channel, line.data(), line.size(), MSG_NOSIGNAL) < 0)
        throw std::runtime_error("the program has ended");
}

std::string Process::ReadLine() const {
    std::string line;
    // Reading byte by byte leaves whatever follows the newline in the socket for the next call.
    for (char letter = 0; read(channel, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}
