#pragma once

#include <thread>

#include "base/data.h"
#include "base/folders.h"
#include "online/http.h"
#include "online/score_board.h"
#include "online/services.h"
#include "support/scratch_folder.h"
#include "wire/allowance.h"

inline online::Configuration ShippedConfiguration() {
    return online::Configuration::From(Data::Load(ProgramFolder() / "resources/configuration.json"));
}

// Gives up after some seconds of real time.
inline bool Eventually(const std::function<bool()>& condition, double seconds = 20) {
    for (const double deadline = wire::SteadySeconds() + seconds; wire::SteadySeconds() < deadline;) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// The services of one device, without a game around them.
class TestDevice : private ScratchFolder, public online::Services {
public:
    explicit TestDevice(const std::string& server, const std::string& id = "device",
                        online::Configuration configuration = ShippedConfiguration())
        : Services(std::move(configuration), path, id, online::ServerAddress::Parse(server)) {}

    const std::filesystem::path& DataFolder() const { return path; }

    void PollUntil(const std::function<bool()>& condition) {
        const auto polled = [&] {
            Poll(1 / 60.0);
            return condition();
        };
        if (!Eventually(polled)) throw std::runtime_error("waited in vain");
    }

    template <class Work>
    Work Finish(std::shared_ptr<const Work> work) {
        PollUntil([&] { return work->done; });
        return *work;
    }

    online::Transfer Get(std::string path) { return Finish(http.Send({std::move(path)})); }

    // Asks the score board, and waits: device.Ask<Score>(&ScoreBoard::Edit, id, 1012).
    template <class T>
    online::Answer<T> Ask(auto operation, auto... arguments) {
        std::optional<online::Answer<T>> answer;
        (scores.*operation)(arguments..., [&](const online::Answer<T>& given) { answer.emplace(given); });
        PollUntil([&] { return answer.has_value(); });
        return *answer;
    }
};
