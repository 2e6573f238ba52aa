/*
 * Keeps the shared task store and sends the task request. `initTaskList` fills a new array before
 * `assignRetained` swaps it in, so a pointer taken from the old store should not be kept across
 * the call.
 */
#include "screens/tasks/kxTaskSys.h"

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "screens/tasks/TaskInfo.h"

eng::Array* kxTaskSys::mTaskList = nullptr;

void kxTaskSys::initTaskList() {
    eng::Array* list = eng::Array::create();
    const int count = CXmlReader::GetInstance()->GetTasklistTableCount();
    for (int i = 0; i < count; ++i) list->addObject(TaskInfo::create());
    eng::assignRetained(mTaskList, list);
}

void kxTaskSys::OnRequestCltTaskQue(int, int taskId, int) {
    kxMsgMgr::SendRequest([&](Packet* packet) { return MessageBuilder::RequestCltTaskQue(packet, taskId, 0); });
}
