#include "network/kxMsgMgr.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageProcessor.h"
#include "network/MessageReceiver.h"
#include "network/NetClient.h"
#include "network/NetThread.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"

namespace {

kxMsgMgr* g_msgMgr = nullptr;

// The connect time-out of every ConnectServer, in seconds.
constexpr int kConnectTimeout = 2;

// A frame's elapsed time as whole milliseconds, truncated toward zero; a
// time that is not a number or does not fit counts nothing.
int frameMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000;
    if (!std::isfinite(milliseconds) || milliseconds <= static_cast<float>(INT_MIN) ||
        milliseconds >= static_cast<float>(INT_MAX)) {
        return 0;
    }
    return static_cast<int>(milliseconds);
}

}  // namespace

kxMsgMgr::kxMsgMgr() : m_receiver(new MessageReceiver), m_client(std::make_shared<NetClient>(m_receiver)) {}

kxMsgMgr::~kxMsgMgr() {
    NetClient::Dispose(m_client);
    delete m_receiver;
    m_receiver = nullptr;
    // The protocol library is shut down once, at the very end of the game's
    // tear-down, after everything that may still use a message.
}

kxMsgMgr* kxMsgMgr::GetInst() {
    if (g_msgMgr == nullptr) g_msgMgr = new kxMsgMgr;
    return g_msgMgr;
}

bool kxMsgMgr::HasInst() { return g_msgMgr != nullptr; }

void kxMsgMgr::DeleteInst() {
    delete g_msgMgr;
    g_msgMgr = nullptr;
}

bool kxMsgMgr::ConnectServer(const char* host, int port, bool wait) {
    if (host == nullptr || port == 0) return false;
    kxMsgMgr* manager = GetInst();
    NetClient& client = *manager->m_client;

    if (client.IsConnected()) {
        if (!client.GetHost().empty() && client.GetHost() == host && client.GetPort() == port) return true;
        // A server switch: this close must not send the game back to login.
        GameWorld* world = GameWorld::GetInst();
        world->setWaitForNetworkClosed(true);
        eng::log("[INFO] Close oldIp (%s:%d)", client.GetHost().c_str(), client.GetPort());
        client.CloseConnect();
        while (client.IsConnected()) NetThread::Sleep(1);
        // The connection reads down only once its close has been handled. A
        // flag still set means the old connection had closed already and no
        // close is left to clear it: the next real close must reach login.
        if (world->getWaitForNetworkClosed()) {
            eng::log("[INFO] Old connection (%s:%d) was already closed", client.GetHost().c_str(), client.GetPort());
            world->setWaitForNetworkClosed(false);
        }
    }

    manager->m_receiver->ResetIsConnectTimeout();
    AwaitedAnswers::ConnectionBegins();
    if (!client.Connect(host, port, kConnectTimeout)) return false;
    if (!wait) return true;
    for (;;) {
        if (client.IsConnected()) return true;
        NetThread::Sleep(1);
        if (manager->m_receiver->IsConnectTimeout()) return false;
        if (GameWorld::IsBeInStage(GAME_STAGE_NETWORK_ERROR)) return false;
    }
}

bool kxMsgMgr::SendPacket(const Packet* packet) {
    if (packet == nullptr || !IsServerConect()) return false;
    if (packet->GetLength() > static_cast<uint32_t>(INT_MAX)) return false;
    kxMsgMgr* manager = GetInst();
    if (!manager->m_client->Send(packet->GetData(), static_cast<int>(packet->GetLength()))) return false;
    if (packet->GetLength() >= PacketHeader::kSize) {
        const PacketHeader header = PacketHeader::FromWire(packet->GetData());
        AwaitedAnswers::Sent(static_cast<int>(header.msg_cmd), packet->GetSubCmd());
        if (manager->m_trafficWatcher) {
            manager->m_trafficWatcher(true, static_cast<int>(header.msg_cmd), nullptr,
                                      static_cast<int>(packet->GetLength() - PacketHeader::kSize));
        }
    }
    return true;
}

void kxMsgMgr::Update(float seconds) {
    AwaitedAnswers::Pumped();
    // A copy: a handler may replace the watcher while the messages are dispatched.
    const TrafficWatcher watcher = GetInst()->m_trafficWatcher;
    if (watcher) {
        MessageProcessor::ProcessMessage(
            [&watcher](int msgCmd, const void* body, int length) { watcher(false, msgCmd, body, length); });
    } else {
        MessageProcessor::ProcessMessage();
    }
    // Once what came before a close has been handed on, no answer comes.
    if (!IsServerConect() && MessageProcessor::Queued().messages == 0) AwaitedAnswers::ConnectionGone();
    UpdateSocketAlive(seconds);
}

void kxMsgMgr::SetTrafficWatcher(TrafficWatcher watcher) { GetInst()->m_trafficWatcher = std::move(watcher); }

void kxMsgMgr::UpdateSocketAlive(float seconds) {
    kxMsgMgr* manager = GetInst();
    if (!IsServerConect() || !manager->getOpenSocketAlive()) return;
    const long long elapsed = static_cast<long long>(manager->getElapsedTime()) + frameMilliseconds(seconds);
    manager->setElapsedTime(static_cast<int>(std::clamp<long long>(elapsed, INT_MIN, INT_MAX)));
    if (manager->getElapsedTime() < manager->getSockAliveTime()) return;
    manager->setElapsedTime(0);
    SendRequest([](Packet* heartbeat) { return heartbeat->SerializeMessage(nullptr, PACKET_ID_HEARTBEAT); });
}

void kxMsgMgr::OnOpenSocketAlive(bool on) {
    GetInst()->setOpenSocketAlive(on);
}

void kxMsgMgr::OnCloseNet() {
    GetInst()->m_client->CloseConnect();
    OnOpenSocketAlive(false);
}

bool kxMsgMgr::IsServerConect() {
    return GetInst()->m_client->IsConnected();
}

bool kxMsgMgr::CreateNewClient() {
    kxMsgMgr* manager = GetInst();
    NetClient::Dispose(manager->m_client);
    manager->m_client = std::make_shared<NetClient>(manager->m_receiver);
    return true;
}
