/*
 * Downloads the settings document, stores its pairs as texts in the save, and decides whether a
 * dialog must open. Fetch waits for the transfer and passes the body to ParserVersion, which
 * stores the pairs, sets isDone and calls HandleData. After a failed transfer or a DataError,
 * isDone stays false and no prompt opens.
 */
#include "services/settings/load_json.h"

#include <fmt/ranges.h>

#include <set>

#include "base/data.h"
#include "base/log.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/game_wide.h"
#include "engine/storage/settings.h"
#include "services/content/document.h"
#include "services/settings/prompts.h"
#include "services/settings/remote_settings.h"
#include "wire/paths.h"

namespace {

// Names are logged once a run, and only so many, whatever the documents hold.
constexpr size_t mostNamesLogged = 32;

std::string TextOf(const Data& value) { return value.IsNull() ? "" : value.TextForm(); }

// The names that a document gave in vain, said in one line when it has been read, or has ended at a fault.
class Skipped {
public:
    void Add(const std::string& name) {
        // The size is tested first, so nothing is inserted once 32 names are in. The set lasts for
        // the run, while fresh belongs to one document.
        if (logged.size() < mostNamesLogged && logged.insert(name).second) fresh.push_back(Data(name).Json());
    }

    ~Skipped() {
        if (!fresh.empty())
            Log::Warning("The remote settings name what the game does not read: {}", fmt::join(fresh, ", "));
    }

private:
    static inline std::set<std::string>& logged = GameWide<std::set<std::string>>();
    std::vector<std::string> fresh;
};

void StorePair(const Data& pair, Skipped& skipped) {
    const std::string name = TextOf(pair["name"]);
    const std::string text = TextOf(pair["data"]);
    // Checked before the write, so a document cannot reach any other key of the save.
    if (!UtilsLocal::IsRemoteSetting(name)) return skipped.Add(name);
    Settings::SetText(name, text);
}

int NewestVersion() {
    const int code = RemoteSettings::Number(UtilsLocal::VersionCode);
    // With build 37, a code of 38 offers the update and 37 does not. 40000 is above 32767 and
    // counts as 0, as a missing code does, so neither offers anything.
    return code <= INT16_MAX ? code : 0;
}

template <class Prompt>
void Open() {
    if (const Prompt* prompt = Prompt::Existing()) ShowDialogOf(*prompt);
}

}  // namespace

Routine LoadJSON::Fetch() {
    const auto transfer = RequestDocument(wire::paths::settings);
    co_await WaitUntil([&] { return transfer->done; });
    if (transfer->Succeeded()) ParserVersion(transfer->body);
}

void LoadJSON::ParserVersion(std::string_view document) {
    try {
        const Data root = Data::Parse(document, "the remote settings");
        Skipped skipped;
        // Pairs are stored as they are read, so those before a fault stay in the save.
        for (const Data& pair : root["info"].Elements()) StorePair(pair, skipped);
    } catch (const DataError& error) {
        return LogDownloadError(error.what());
    }
    isDone = true;
    HandleData();
}

void LoadJSON::HandleData() {
    // Maintenance goes first, and then no update is offered.
    if (RemoteSettings::IsOn(UtilsLocal::Maintaining)) {
        Open<DialogMaintain>();
    } else if (!DialogUpdate::isFirstTime && currentVersion < NewestVersion()) {
        Open<DialogUpdate>();
    }
}

bool LoadJSON::isValid(std::string_view address) { return online::GetAndWait(address).Succeeded(); }
