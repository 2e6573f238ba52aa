#pragma once
// The UI test scene with the message manager connected to a loopback game
// server, so that what a facade sends can be read back as the peer got it.
#include <string>

#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "ui/UiFixture.h"

class ConnectedUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        kxMsgMgr::CreateNewClient();
    }
    void TearDown() override {
        kxMsgMgr::CreateNewClient();
        UiTest::TearDown();
    }
    // Connects and waits until the peer has accepted.
    bool connect() {
        const size_t accepted = peer.connectionCount() + 1;
        return kxMsgMgr::ConnectServer(peer.host(), peer.port(), true) && peer.waitForConnections(accepted);
    }
    // Waits for the frame after those already read and answers its body,
    // checking its id.
    std::string nextBody(uint32_t msgCmd) {
        if (!peer.waitForFrames(framesRead + 1)) return "(no frame)";
        const testpeer::Frame frame = peer.frames()[framesRead++];
        EXPECT_EQ(frame.msgCmd, msgCmd);
        return frame.body;
    }

    testpeer::GameServerPeer peer;
    size_t framesRead = 0;
};
