/*
 * Carries encoded messages between the caller and a packet host on a thread of its own. Send and
 * Receive touch only two queues under one mutex, while Run connects and then, in beats of at most
 * 2 ms, sends what is queued and takes in what arrives. Destroying the link asks Run to stop; it
 * then sends the rest and closes, unless the link was cut.
 */
#include "online/relay_link.h"

#include <future>

#include "base/log.h"
#include "wire/allowance.h"
#include "wire/codec.h"
#include "wire/packet_host.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using wire::PacketHost;

constexpr auto beat = 2ms;
constexpr size_t mostWaiting = 100'000;

// A name server cannot be interrupted, so the question is left behind when the link is closed first.
std::optional<PacketHost::Address> Resolve(const std::stop_token& stop, const std::string& host) {
    // The host name is captured by value because the detached thread may outlive the link. Unlike
    // a future from std::async, this one does not wait when it is destroyed.
    std::packaged_task question([host] { return PacketHost::Resolve(host); });
    auto answer = question.get_future();
    std::thread(std::move(question)).detach();
    while (answer.wait_for(beat) != std::future_status::ready) {
        if (stop.stop_requested()) return std::nullopt;
    }
    // Rethrows what the lookup threw, so that the handler in the constructor gets it.
    return answer.get();
}

}  // namespace

// The thread is the last member: it starts when the queues and flags exist, and is stopped and
// joined before they are destroyed.
RelayLink::RelayLink(const wire::ServerAddress& server)
    : thread([this, server](const std::stop_token& stop) {
          try {
              Run(stop, server);
          } catch (const std::runtime_error& error) {
              Log::Warning("No connection to the arena: {}", error.what());
          }
          // Set after the last arrival has been queued. HasEnded reads it before it looks at the
          // queue, so it cannot overlook that arrival.
          ended = true;
      }) {}

void RelayLink::Send(const wire::Request& request, wire::Delivery delivery) {
    const std::scoped_lock lock(mutex);
    outgoing.emplace_back(wire::Encode(request), delivery);
}

std::optional<RelayLink::Arrival> RelayLink::Receive() {
    const std::scoped_lock lock(mutex);
    if (incoming.empty()) return std::nullopt;
    Arrival arrival = std::move(incoming.front());
    incoming.pop_front();
    return arrival;
}

bool RelayLink::HasArrivals() const {
    const std::scoped_lock lock(mutex);
    return !incoming.empty();
}

void RelayLink::Run(const std::stop_token& stop, const wire::ServerAddress& server) {
    const auto address = Resolve(stop, server.host);
    if (!address) return;
    PacketHost host(1);
    const PacketHost::Peer relay = host.Connect(*address, server.port);

    bool connected = false;
    while (!stop.stop_requested()) {
        // Requests that are sent before the connection stands stay queued until the first arrival.
        if (connected) SendQueued(host, relay);
        const auto arrival = host.Await(beat);
        if (!arrival) continue;
        if (arrival->kind == PacketHost::Arrival::Kind::Disconnected) return;
        connected = true;
        if (arrival->kind == PacketHost::Arrival::Kind::Packet && !Accept(arrival->packet)) break;
    }
    if (cut) return;
    SendQueued(host, relay);
    host.Close(relay);
}

void RelayLink::SendQueued(PacketHost& host, PacketHost::Peer relay) {
    const std::scoped_lock lock(mutex);
    for (const auto& [packet, delivery] : outgoing) host.Send(relay, packet, delivery);
    outgoing.clear();
}

bool RelayLink::Accept(std::string_view packet) {
    auto reply = wire::Decode<wire::Reply>(packet);
    const std::scoped_lock lock(mutex);
    // This thread goes on receiving while no frames empty the queue, so the queue needs a ceiling.
    if (!reply || incoming.size() >= mostWaiting) {
        Log::Warning("The relay sent something unreadable, or far too much");
        return false;
    }
    // Stamped on this thread, so that a measured round trip leaves out the wait for the next
    // frame.
    incoming.push_back({std::move(*reply), wire::SteadySeconds()});
    return true;
}

}  // namespace online
