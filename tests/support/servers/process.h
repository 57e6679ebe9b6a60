#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A program that runs beside a test, with its standard input and output. It never outlives the test.
class Process {
public:
    // Its standard error is appended to the log, or shared with the test's when there is none.
    explicit Process(std::vector<std::string> commandLine, const std::filesystem::path& log = {});
    Process(const Process&) = delete;
    // Without warning, as a crash would.
    ~Process();

    pid_t Id() const { return id; }
    void WriteLine(std::string line) const;
    // Empty once the program has ended.
    std::string ReadLine() const;

private:
    pid_t id = 0;
    int channel = -1;
};
