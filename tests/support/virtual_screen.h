#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "support/scratch_folder.h"

// A shell command that runs until it is stopped.
class Program {
public:
    explicit Program(const std::string& command);
    Program(const Program&) = delete;
    ~Program() { Stop(); }

    pid_t Id() const { return id; }
    // Its wait status: 0 when it ends in good order.
    int Stop();

private:
    pid_t id = 0;
};

// A display of 1280x720 without a graphics card, for the real window. While it lives, this process and the
// programs that it starts open their windows there, and their sound goes nowhere.
class VirtualScreen {
public:
    VirtualScreen();

    // The real game, on that data folder.
    static std::string GameCommand(const std::filesystem::path& dataFolder);
    // An xdotool command, such as "key Return".
    void Do(const std::string& action) const;

    // Four bytes a pixel.
    std::string Picture() const;
    float ShareChangedSince(std::string_view picture) const;
    // Tells whether another screen took its place within a minute.
    bool AwaitChangeFrom(std::string_view picture) const;

private:
    ScratchFolder folder;
    Program server;
};
