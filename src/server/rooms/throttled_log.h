#pragma once

#include <map>
#include <string>

namespace server {

// Warnings that outsiders can cause, at most one a second of each kind: the first at once, and then how many
// more there were.
class ThrottledLog {
public:
    void Warn(const std::string& kind, const std::string& line, double now);
    // Writes the counts whose second is over.
    void Flush(double now);

private:
    struct Kind {
        double writtenAt = 0;
        int left = 0;
    };

    std::map<std::string, Kind, std::less<>> kinds;
};

}  // namespace server
