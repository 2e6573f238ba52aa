#include "screens/home/cvBaseMainViewLayer.h"

#include "core/utils/PlaceholderCalls.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxAssistantButtonPort.h"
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

eng::MenuSelector cvBaseMainViewLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickStore", &cvBaseMainViewLayer::OnClickStore);
    return nullptr;
}

void cvBaseMainViewLayer::OnClickStore(eng::Ref* sender) {
    (void)sender;
    kxUIMgr::CreateUI(cvCcbMgr::PathOf("cvStore40Layer"), kxUIMgr::LAYOUT_CENTER);
}

void cvBaseMainViewLayer::ShowAniTip(eng::Node* node) {
    if (!node || node->getChildByTag(kTipTag)) return;
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    if (!armatures->isFileAdded(kTipArmatureFile) && !armatures->addArmatureFileInfo(kTipArmatureFile)) return;
    eng::Armature* tip = eng::Armature::create("tip");
    if (!tip) return;
    tip->getAnimation()->play("Animation1");
    bool onThisScreen = false;
    for (eng::Node* up = node; up; up = up->getParent()) onThisScreen = onThisScreen || up == this;
    if (!onThisScreen) {
        const eng::Size& size = node->getContentSize();
        tip->setPosition(size.width - 100.0f, size.height + 30.0f);
    }
    node->addChild(tip, 0, kTipTag);
}
