#include "core/cvLoginSys.h"

#include "core/table/CXmlReader.h"
#include "core/table/ServerlistTable_s.h"
#include "core/utils/PlaceholderCalls.h"
#include "engine/Array.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

bool cvLoginSys::m_Quit_start = false;
bool cvLoginSys::m_IsDownRes = false;
int cvLoginSys::mCurrentSelectedSever = -1;
eng::Array* cvLoginSys::mSeverList = nullptr;
int cvLoginSys::mSelRoleId = 0;
int cvLoginSys::Xctiem = 0;

void cvLoginSys::initSeverList() {
    eng::Array* list = eng::Array::create();
    list->retain();
    eng::releaseAndClear(mSeverList);
    mSeverList = list;
    CXmlReader* tables = CXmlReader::GetInstance();
    int count = tables->GetServerlistTableCount();
    for (int id = 1; id <= count; ++id) {
        const ServerlistTable_s* record = tables->GetServerlistTable(id);
        if (!record) continue;
        ServerInfo* server = ServerInfo::create();
        server->setServerName(record->name);
        server->setServerId(record->id);
        server->setLoginIp(record->login_ip);
        server->setLoginPort(record->login_port);
        server->setServerIp(record->svr_ip);
        server->setServerPort(record->svr_port);
        server->setXmlId(record->id);
        mSeverList->addObject(server);
    }
}

ServerInfo* cvLoginSys::GetServerInfoById(int xmlId) {
    if (!mSeverList) return nullptr;
    for (eng::Ref* r : *mSeverList) {
        ServerInfo* server = static_cast<ServerInfo*>(r);
        if (server->getXmlId() == xmlId) return server;
    }
    return nullptr;
}

void cvLoginSys::doAcquireCharacterList() {
    RecordPlaceholderCall("cvLoginSys::doAcquireCharacterList");
    Packet packet;
    if (MessageBuilder::CreateAcquireCharacterRequest(&packet)) kxMsgMgr::SendPacket(&packet);
}
