/*
 * Builds a scrolling text area inside a placeholder node of the layout and fills it with one
 * level's text. Loading creates the view and its label; SetLevelDesc then lets the label wrap the
 * text and sizes the scrolled container to the result. Text set before loading is dropped, since
 * there is no view yet.
 */
#include "screens/vip/VipPowerLayer.h"

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "screens/vip/VipLevelNumber.h"

KX_REGISTER_LOADER("VipLine2", VipPowerLayerLoader)

VipPowerLayer* VipPowerLayer::create() { return eng::initAndAutorelease(new VipPowerLayer); }

VipPowerLayer::~VipPowerLayer() {
    eng::releaseAndClear(mPowerDesc);
    eng::releaseAndClear(VipLevel);
}

bool VipPowerLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mPowerDesc) || KX_BIND(name, node, VipLevel);
}

eng::MenuSelector VipPowerLayer::resolveMenuSelector(eng::Ref*, const char*) { return nullptr; }

eng::ControlSelector VipPowerLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void VipPowerLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The second test keeps a repeated load from stacking another view on the first.
    if (!mPowerDesc || mDescView) return;
    const eng::Size& size = mPowerDesc->getContentSize();
    mDescView = eng::ScrollView::create(size);
    mDescView->setDirection(eng::ScrollViewDirection::Vertical);
    mDescLabel = eng::Label::create("", "Helvetica", kDescFontSize, eng::Size(size.width, 0.0f),
                                    eng::TextHAlignment::Left);
    mDescLabel->setAnchorPoint(eng::Point(0.0f, 0.0f));
    mDescView->getContainer()->addChild(mDescLabel);
    mPowerDesc->addChild(mDescView);
}

void VipPowerLayer::SetVipLevel(int level) {
    if (VipLevel) VipLevel->SetLevel(level);
}

void VipPowerLayer::SetLevelDesc(const std::string& text) {
    if (!mDescView || !mDescLabel) return;
    mDescLabel->setDimensions(eng::Size(mPowerDesc->getContentSize().width, 0.0f));
    mDescLabel->setString(text);
    // This has to follow setString: measured earlier, the container would keep the previous text's
    // height and the offset below would be wrong.
    mDescView->getContainer()->setContentSize(mDescLabel->getContentSize());
    // Offsets count from the bottom, so the lowest one shows the top: a view 200 high over text
    // 500 high gives 200 - 500 = -300.
    mDescView->setContentOffset(mDescView->minContainerOffset(), false);
}
