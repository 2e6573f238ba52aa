#include "screens/home/cvBaseMainViewLayer.h"

#include "core/utils/PlaceholderCalls.h"
#include "ui/kxAssistantButtonPort.h"
#include "ui/kxFriendInvitePort.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvBaseMainViewLayer", cvBaseMainViewLayerLoader)

namespace {

// The story dialog hides the open home screen's assistant button while it runs.
class AssistantButton : public kxAssistantButtonPort {
public:
    void SetAssistantButtonVisible(bool visible) override {
        if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->Set_XZS_Visibled(visible);
    }
};

const bool kAssistantButtonRegistered = (kxAssistantButtonPort::Register(new AssistantButton), true);

// The friend facade shows the pending invitations on the open home screen's friend button.
class FriendInvites : public kxFriendInvitePort {
public:
    void ShowOfflineNum() override {
        if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->ShowOfflineNum();
    }
};

const bool kFriendInvitesRegistered = (kxFriendInvitePort::Register(new FriendInvites), true);

}  // namespace

cvBaseMainViewLayer* cvBaseMainViewLayer::create() { return createScreen<cvBaseMainViewLayer>(); }

void cvBaseMainViewLayer::RefreshUI() { RecordPlaceholderCall("cvBaseMainViewLayer::RefreshUI"); }

void cvBaseMainViewLayer::OnResponceToBuyStanima() {
    RecordPlaceholderCall("cvBaseMainViewLayer::OnResponceToBuyStanima");
}

void cvBaseMainViewLayer::GuideLoop(int) { RecordPlaceholderCall("cvBaseMainViewLayer::GuideLoop"); }

void cvBaseMainViewLayer::Set_XZS_Visibled(bool) { RecordPlaceholderCall("cvBaseMainViewLayer::Set_XZS_Visibled"); }

void cvBaseMainViewLayer::CheckActivityTip(long) { RecordPlaceholderCall("cvBaseMainViewLayer::CheckActivityTip"); }

void cvBaseMainViewLayer::IsStoreChouKaFree(long) { RecordPlaceholderCall("cvBaseMainViewLayer::IsStoreChouKaFree"); }

void cvBaseMainViewLayer::SetShlinggeTipsTag(bool) { RecordPlaceholderCall("cvBaseMainViewLayer::SetShlinggeTipsTag"); }

void cvBaseMainViewLayer::SetStoreTipsTag(bool) { RecordPlaceholderCall("cvBaseMainViewLayer::SetStoreTipsTag"); }

void cvBaseMainViewLayer::CheckTaksIsComplete() { RecordPlaceholderCall("cvBaseMainViewLayer::CheckTaksIsComplete"); }

void cvBaseMainViewLayer::ShowOfflineNum() { RecordPlaceholderCall("cvBaseMainViewLayer::ShowOfflineNum"); }
