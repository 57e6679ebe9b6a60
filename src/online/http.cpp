/*
 * Runs HTTP requests side by side on one curl multi handle. Send starts a job and hands out its
 * Transfer, Advance moves the bytes and ends finished jobs, and Poll takes the ended jobs out,
 * fills in their Transfer and calls their handlers. A job without an easy handle counts as ended,
 * so even a request that fails inside Send is reported by the next Poll. GetAndWait repeats Poll
 * until its single request is done.
 */
#include "online/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <thread>

#include "base/owned.h"
#include "online/patience.h"
#include "wire/allowance.h"

namespace online {
namespace {

constexpr long longestStallSeconds = 5;
constexpr long slowestBytesASecond = 64;

// Only blanks are replaced: "a b" becomes "a%20b". Anything else that a URL cannot hold must come
// escaped already.
std::string EscapeBlanks(std::string_view path) {
    std::string escaped;
    for (char letter : path) escaped += letter == ' ' ? "%20" : std::string(1, letter);
    return escaped;
}

}  // namespace

struct Http::Job {
    ~Job() { Stop(); }

    void Start(CURLM* owner, const wire::ServerAddress& server, const std::filesystem::path& authorities) {
        multi = owner;
        easy.reset(curl_easy_init());
        // curl_easy_setopt is variadic and reads its numbers as long, hence the long constants and
        // casts below.
        const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, server.Url(EscapeBlanks(request.path)).c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Job::Append);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.longestSeconds * 1000));
        set(CURLOPT_CONNECTTIMEOUT, longestStallSeconds);
        set(CURLOPT_LOW_SPEED_TIME, longestStallSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, slowestBytesASecond);
        set(CURLOPT_NOSIGNAL, 1L);
        // Giving up on a request must not wait for a name server.
        set(CURLOPT_QUICK_EXIT, 1L);
        if (server.OnLoopback()) set(CURLOPT_PROXY, "");
        if (!authorities.empty()) set(CURLOPT_CAINFO, authorities.c_str());
        // curl copies neither the body nor the header list, so both stay members of the job while
        // it runs. The size is given because a binary body may contain zero bytes.
        if (request.body) {
            headers.reset(curl_slist_append(nullptr, "Content-Type: application/octet-stream"));
            set(CURLOPT_HTTPHEADER, headers.get());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
        }
        curl_multi_add_handle(multi, easy.get());
    }

    static size_t Append(char* bytes, size_t, size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        // With 262,000 bytes held and a limit of 262,144, a piece of 144 still fits and one of 145
        // ends the transfer. Finish then sees CURLE_WRITE_ERROR.
        if (job.received.size() + count > job.request.largestAnswer) return CURL_WRITEFUNC_ERROR;
        job.received.append(bytes, count);
        curl_off_t length = 0;
        curl_easy_getinfo(job.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 while curl does not know it, and progress then stays at 0 until Report
        // sets it to 1.
        if (length > 0) job.transfer->progress = static_cast<float>(job.received.size()) / length;
        return count;
    }

    void Finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // curl counts any complete answer as a success, so the status is judged here: 204 / 100 is
        // 2 and passes, 404 / 100 is 4 and fails.
        if (status / 100 != 2) return Fail(fmt::format("the server answered {}", status));
        Stop();
    }

    void Fail(std::string_view reason) {
        error = fmt::format("{}: {}", request.path, reason);
        Stop();
    }

    // Also breaks off a transfer that is still running. The handle must leave the multi before it
    // is cleaned up; a second call finds no handle and does nothing.
    void Stop() {
        if (easy) curl_multi_remove_handle(multi, easy.get());
        easy.reset();
    }

    void Report() {
        transfer->done = true;
        transfer->status = static_cast<int>(status);
        transfer->error = error;
        // After a failure the body stays empty, and the part that was received goes away with the
        // job.
        if (error.empty()) {
            transfer->progress = 1;
            transfer->body = std::move(received);
        }
        if (onDone) onDone(*transfer);
    }

    HttpRequest request;
    Handler onDone;
    std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
    double sentAt = wire::SteadySeconds();
    std::string received;
    std::string error;
    long status = 0;
    CURLM* multi = nullptr;
    Owned<curl_slist, curl_slist_free_all> headers;
    // Missing once the job has ended.
    Owned<CURL, curl_easy_cleanup> easy;
};

struct Http::Session {
    // Declared before the jobs and so destroyed after them, because each running job still takes
    // its handle out of it.
    Owned<CURLM, curl_multi_cleanup> multi;
    // curl holds the address of each running job. A list never moves its elements, neither when it
    // grows nor in a splice.
    std::list<Job> jobs;
};

Http::Http(std::optional<wire::ServerAddress> server, std::filesystem::path authorities)
    : server(std::move(server)), authorities(std::move(authorities)), session(std::make_unique<Session>()) {
    // Without a server curl is not set up at all; Send fails each job and Advance returns early.
    if (!this->server) return;
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    session->multi.reset(curl_multi_init());
}

Http::~Http() = default;

std::shared_ptr<const Transfer> Http::Send(HttpRequest request, Handler onDone) {
    ++requestsMade;
    Job& job = session->jobs.emplace_back();
    job.request = std::move(request);
    job.onDone = std::move(onDone);
    if (server && network) {
        job.Start(session->multi.get(), *server, authorities);
    } else {
        job.Fail(network ? "no server is set" : "no network");
    }
    return job.transfer;
}

void Http::Advance() {
    if (session->jobs.empty() || !session->multi) return;
    int count = 0;
    curl_multi_perform(session->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &count)) {
        Job* job = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
        // The result is passed by value, since Finish removes the handle and curl's message must
        // not be read after that.
        job->Finish(message->data.result);
    }
}

void Http::Poll() {
    Advance();
    // Handlers may send new requests, so those that have ended are taken out first.
    std::list<Job> ended;
    for (auto next = session->jobs.begin(); next != session->jobs.end();) {
        // The iterator moves on before the splice, which would otherwise take it along into the
        // other list.
        if (const auto job = next++; !job->easy) ended.splice(ended.end(), session->jobs, job);
    }
    for (Job& job : ended) job.Report();
}

// Going offline ends the running jobs at once, but their handlers still wait for the next Poll.
void Http::SetNetwork(bool on) {
    network = on;
    for (Job& job : session->jobs) {
        if (!on && job.easy) job.Fail("no network");
    }
}

bool Http::ExpectsAnswer() const {
    const double now = wire::SteadySeconds();
    return std::ranges::any_of(session->jobs,
                               [&](const Job& job) { return job.easy && now - job.sentAt < promptAnswer; });
}

Transfer GetAndWait(std::string_view url) {
    constexpr std::string_view afterScheme = "://";
    const size_t pathAt = std::min(url.size(), url.find('/', url.find(afterScheme) + afterScheme.size()));
    Http http(wire::ServerAddress::Parse(url.substr(0, pathAt)));
    const auto transfer = http.Send({std::string(url.substr(pathAt))});
    for (http.Poll(); !transfer->done; http.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *transfer;
}

}  // namespace online
