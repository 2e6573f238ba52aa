#include "HeadlessPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/ServerInfo.h"
#include "core/cvLoginSys.h"
#include "core/flow/GameStage.h"
#include "core/flow/GameWorld.h"
#include "core/kxMainSys.h"
#include "core/table/ActorNameTable_s.h"
#include "core/table/CXmlReader.h"
#include "engine/Array.h"
#include "network/kxMsgMgr.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/account/cvInputNameLayer.h"
#include "screens/account/cvLoginLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

// The server list's id of the entry given on the command line (the table's ids start at 1).
constexpr int kCommandLineServer = 0;

}  // namespace

HeadlessPlayer::HeadlessPlayer(Road road, std::string account, std::string password, Output output)
    : mRoad(road), mAccount(std::move(account)), mPassword(std::move(password)), mOutput(std::move(output)) {
    if (!mOutput) {
        mOutput = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    }
}

void HeadlessPlayer::Say(unsigned long frame, const std::string& what) {
    mOutput("frame " + std::to_string(frame) + ": player: " + what);
}

void HeadlessPlayer::AfterFrame(unsigned long frame) {
    if (GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE)) mReachedMainScene = true;

    if (!mStarted && GameWorld::IsBeInStage(GAME_STAGE_LOGIN) && kxUIMgr::FindUI<cvLoginLayer>()) {
        mStarted = true;
        if (mRoad == Road::QuickStart) {
            Say(frame, "quick start (the login screen's quick-start button)");
            cvLoginSys::DoQuitStart();
        } else {
            Say(frame, "log in as " + mAccount + " (the login screen's login button)");
            cvLoginSys::doLogin(mAccount.c_str(), mPassword.c_str(), false);
            if (kxMsgMgr::IsServerConect()) kxLoadingControl::CreateMask();
        }
    }

    const bool nameScreen = kxUIMgr::FindUI<cvInputNameLayer>() != nullptr;
    if (nameScreen && !mNameScreenOpen) {
        const std::string name = RandomRoleName();
        Say(frame, "role name " + name + " (the name screen's enter button)");
        cvLoginSys::doCreateCharacter(0, 0, name.c_str());
    }
    mNameScreenOpen = nameScreen;

    const bool petScreen = kxUIMgr::FindUI<cvCreateActorLayer>() != nullptr;
    if (petScreen && !mPetScreenOpen) {
        Say(frame, "first pet " + std::to_string(kFirstPetCode) + " (the pet screen's enter button)");
        kxLoadingControl::CreateMask();
        kxMainSys::OnRequestPetBirth(kFirstPetCode, kFirstPetIndex);
    }
    mPetScreenOpen = petScreen;
}

void HeadlessPlayer::PointAt(const std::string& loginHost, int loginPort, const std::string& gameHost, int gamePort) {
    ServerInfo* server = cvLoginSys::GetServerInfoById(kCommandLineServer);
    if (!server) {
        server = ServerInfo::create();
        if (!cvLoginSys::mSeverList) return;
        cvLoginSys::mSeverList->addObject(server);
    }
    server->setServerName(loginHost + ":" + std::to_string(loginPort));
    server->setServerId(kCommandLineServer);
    server->setLoginIp(loginHost);
    server->setLoginPort(loginPort);
    server->setServerIp(gameHost);
    server->setServerPort(gamePort);
    server->setXml_Id(kCommandLineServer);
    cvLoginSys::mCurrentSelectedSever = kCommandLineServer;
}

std::string HeadlessPlayer::RandomRoleName() {
    CXmlReader* tables = CXmlReader::GetInstance();
    const int count = tables->GetActorNameMapTableCount();
    // Two digits follow, so the parts may take 14 bytes; a longer part is left out whole.
    constexpr size_t kPartsBytes = cvLoginSys::kMaxRoleNameBytes - 2;
    std::string name;
    if (count > 0) {
        const ActorNameTable_s* first = tables->GetActorNameMapTable(static_cast<int>(lrand48() % count) + 1);
        const ActorNameTable_s* second = tables->GetActorNameMapTable(static_cast<int>(lrand48() % count) + 1);
        if (first && first->first_name.size() <= kPartsBytes) name = first->first_name;
        if (second && name.size() + second->second_name.size() <= kPartsBytes) name += second->second_name;
    }
    if (name.empty()) name = "Hero";
    return name + std::to_string(10 + lrand48() % 90);
}
