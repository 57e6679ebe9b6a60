#include "wire/packet_host.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "base/owned.h"
#include "wire/room_messages.h"

namespace wire {
namespace {

constexpr size_t channels = 1;
constexpr size_t sparePlaces = 128;
constexpr size_t largestPacket = 16 * 1024;
constexpr size_t mostWaitingBytes = 512 * 1024;
// A relay reads what has come every round, so what waits longer is a flood.
constexpr size_t mostWaitingBytesAtRelay = 64 * 1024;
// What arrives while the thread is held up waits here.
constexpr int crowdBufferBytes = 8 << 20;
// A peer that stays silent is given up after this long: the lower time on a fast line, the upper on any.
constexpr enet_uint32 shortestSilenceMs = 3000;
constexpr enet_uint32 longestSilenceMs = 5000;
// On a fast line the library would repeat a packet after a millisecond, and bury a relay that is only busy.
constexpr enet_uint32 leastJitterMs = 20;
// Longer than the pause between the game's own pings, which makes the library's unneeded.
constexpr enet_uint32 idlePingMs = 1500;
constexpr auto longestFarewell = std::chrono::milliseconds(200);

void LimitSilence(ENetPeer* peer) { enet_peer_timeout(peer, 0, shortestSilenceMs, longestSilenceMs); }

// Not before the handshake, in which both sides must name the same throttle.
void Tune(ENetPeer* peer) {
    LimitSilence(peer);
    enet_peer_ping_interval(peer, idlePingMs);
    // Or light packets would be dropped on purpose whenever a round trip takes longer than the last.
    peer->packetThrottleDeceleration = 0;
}

}  // namespace

struct PacketHost::Socket {
    Socket(const ENetAddress* address, size_t peers)
        : host(enet_host_create(address, peers, channels, 0, 0)) {
        if (!host) {
            throw std::runtime_error(fmt::format("cannot open UDP port {}: {}", address ? address->port : 0,
                                                 std::strerror(errno)));
        }
        host->maximumPacketSize = largestPacket;
        host->maximumWaitingData = mostWaitingBytes;
        if (peers > 1) enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, crowdBufferBytes);
    }

    // The library looks at all of its places several times a round, and fills them from the first. So it is
    // shown those that have been needed so far, and some to spare.
    void KeepPlacesSpare() {
        if (host->peers[host->peerCount - sparePlaces].state != ENET_PEER_STATE_DISCONNECTED) {
            host->peerCount = std::min(host->peerCount + sparePlaces, mostPeers);
        }
    }

    std::optional<Arrival> Translate(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_NONE) return std::nullopt;
        const Peer peer = event.peer - host->peers;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            received.reset(event.packet);
            return Arrival{
                Arrival::Kind::Packet, peer, {reinterpret_cast<char*>(received->data), received->dataLength}};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Arrival{Arrival::Kind::Disconnected, peer};
        if (listens && event.data != relayProtocol) {
            enet_peer_disconnect_now(event.peer, 0);
            return Arrival{Arrival::Kind::Disconnected, peer};
        }
        Tune(event.peer);
        return Arrival{Arrival::Kind::Connected, peer};
    }

    Owned<ENetHost, enet_host_destroy> host;
    Owned<ENetPacket, enet_packet_destroy> received;
    bool listens = false;
};

std::optional<PacketHost::Address> PacketHost::Resolve(const std::string& host) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return std::nullopt;
    return address.host;
}

PacketHost::PacketHost(size_t peers) : socket(std::make_unique<Socket>(nullptr, peers)) {}

PacketHost::PacketHost(size_t peers, Address from) {
    const ENetAddress own{from, 0};
    socket = std::make_unique<Socket>(&own, peers);
}

PacketHost::PacketHost(Address address, int port) {
    const ENetAddress own{address, static_cast<enet_uint16>(port)};
    socket = std::make_unique<Socket>(&own, mostPeers);
    socket->listens = true;
    socket->host->peerCount = 2 * sparePlaces;
    socket->host->maximumWaitingData = mostWaitingBytesAtRelay;
}

PacketHost::~PacketHost() = default;

PacketHost::Peer PacketHost::Connect(Address address, int port) {
    const ENetAddress remote{address, static_cast<enet_uint16>(port)};
    ENetPeer* peer = enet_host_connect(socket->host.get(), &remote, channels, relayProtocol);
    if (!peer) throw std::runtime_error("no room for another connection");
    LimitSilence(peer);
    return peer - socket->host->peers;
}

PacketHost::Address PacketHost::AddressOf(Peer peer) const { return socket->host->peers[peer].address.host; }

void PacketHost::Send(Peer peer, std::string_view bytes, Delivery delivery) {
    const enet_uint32 flags = delivery == Delivery::Sure ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    ENetPeer& remote = socket->host->peers[peer];
    remote.roundTripTimeVariance = std::max(remote.roundTripTimeVariance, leastJitterMs);
    if (enet_peer_send(&remote, 0, packet) != 0) enet_packet_destroy(packet);
}

void PacketHost::Disconnect(Peer peer) { enet_peer_disconnect_now(&socket->host->peers[peer], 0); }

// A peer that hears of the end together with the last packets throws them away, so those go first.
void PacketHost::Close(Peer peer) {
    ENetPeer* remote = &socket->host->peers[peer];
    enet_peer_disconnect_later(remote, 0);
    const auto deadline = std::chrono::steady_clock::now() + longestFarewell;
    while (remote->state != ENET_PEER_STATE_DISCONNECTED && std::chrono::steady_clock::now() < deadline) {
        Await(std::chrono::milliseconds(1));
    }
    Disconnect(peer);
}

void PacketHost::Flush() { enet_host_flush(socket->host.get()); }

std::optional<PacketHost::Arrival> PacketHost::Await(std::chrono::milliseconds longest) {
    ENetEvent event{};
    // No bandwidth is limited here, yet after any connect the library would say so to every peer at once.
    socket->host->recalculateBandwidthLimits = 0;
    if (socket->listens) socket->KeepPlacesSpare();
    enet_host_service(socket->host.get(), &event, longest.count());
    return socket->Translate(event);
}

std::optional<PacketHost::Arrival> PacketHost::Next() {
    ENetEvent event{};
    enet_host_check_events(socket->host.get(), &event);
    return socket->Translate(event);
}

}  // namespace wire
