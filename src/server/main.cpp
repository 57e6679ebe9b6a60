/*
 * Turns the command line and a configuration file into one set of options, then runs the server
 * until SIGINT or SIGTERM. Defaults are filled in first, parsing overwrites them, and the keys and
 * the clock follow from the parsed values before the server is made. A signal only sets a flag,
 * which the loop reads between two calls of Serve. An exception ends in a logged error and exit
 * code 1.
 */
#include <fmt/format.h>

#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <csignal>

#include "base/data.h"
#include "base/folders.h"
#include "base/log.h"
#include "server/server.h"

namespace {

// A signal handler may touch little more than a flag of this type, and volatile makes the loop
// read it anew each time.
volatile std::sig_atomic_t stopping = false;

// CLI11 takes an empty answer as approval and any other as the error to show.
std::string CheckDateTime(const std::string& text) {
    return ParseDateTime(text) ? "" : "expected a time such as 2026-01-05T10:00:00";
}

// Every connection is a file, and the default limit is lower than a busy server needs.
void OpenAsManyFilesAsAllowed() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto beside = ProgramFolder();
    server::Options options{.dataFolder = UserDataFolder("quillbrook-server"),
                            .builtInContent = {beside / "resources/content", beside / "baked/content"}};
    std::string configuration = beside / "resources/configuration.json";
    std::string now;

    CLI::App app("Quillbrook's content server, score board and room relay");
    // Holds only for options added after it. Each captures its variable's present value as the
    // default for the help, so the defaults must already be in place.
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "HTTP on this TCP port, the relay on this UDP port; 0: any")
        ->check(CLI::Range(0, UINT16_MAX));
    app.add_option("--bind", options.bind, "The address to listen on; 0.0.0.0: all");
    app.add_option("--data-dir", options.dataFolder,
                   "For the scores, and content that replaces the built-in");
    app.add_option("--configuration", configuration, "The file with the two keys");
    app.add_option("--now", now, "Where the server's clock starts, in UTC")->check(CheckDateTime);
    // Every limit is a positive count that may be raised for a crowd behind one address.
    const auto limit = [&app](const char* name, int& value, const char* what) {
        app.add_option(name, value, what)->check(CLI::PositiveNumber);
    };
    limit("--connections-per-address", options.web.connectionsPerAddress,
          "Open HTTP connections that one address may hold");
    limit("--relay-connections-per-address", options.relay.connectionsPerAddress,
          "Relay connections that one address may hold");
    limit("--seats-per-address", options.relay.seatsPerAddress,
          "Seats in rooms that one address may hold, with those of players who dropped");
    limit("--relay-memory", options.relay.historyMiB, "MiB that the rooms may keep for players who are away");
    limit("--scores-per-device", options.scores.scoresPerDevice,
          "Scores that one device may have on one board");
    limit("--writes-per-minute", options.scores.writesPerMinute,
          "Score writes that one device may make in a minute");
    limit("--new-scores-per-hour", options.scores.newScoresPerHour,
          "New scores that may come from one address in an hour");
    limit("--score-requests-per-minute", options.scores.requestsPerMinute,
          "Score board requests that one address may make in a minute");
    app.add_option(
        "--proxy", options.web.proxies,
        "The address of a proxy in front, whose X-Forwarded-For names the client; may be repeated");
    // Fills the options and runs their checks. On --help or a bad argument it returns from main
    // with CLI11's exit code, and nothing below runs.
    CLI11_PARSE(app, argc, argv);
    options.keys = wire::Keys::From(Data::Load(configuration)["keys"]);
    options.now = ParseDateTime(now);

    OpenAsManyFilesAsAllowed();
    // Set before the server is made, so that a signal during its start still leads to an orderly
    // end: the loop is then never entered.
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopping = true; });
    server::Server server(options);
    // Scripts wait for this line, and read the port from it.
    fmt::print("Listening on {}:{}\n", options.bind, server.Port());
    // Into a pipe or file stdout is buffered in full, and a waiting script would not see the line.
    std::fflush(stdout);
    while (!stopping) server.Serve();
    return 0;
} catch (const std::exception& error) {
    // The locals of main, the server among them, are already destroyed here.
    Log::Error("{}", error.what());
    return 1;
}
