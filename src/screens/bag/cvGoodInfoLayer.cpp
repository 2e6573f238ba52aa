/*
 * Shows texts handed in by the caller in a small popup and does no table lookup of its own. The
 * loader binds the labels, onLayoutLoaded adjusts the description box, and ShoGoodswInfo then
 * writes the texts.
 */
#include "screens/bag/cvGoodInfoLayer.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

KX_REGISTER_LOADER("cvGoodInfoLayer", cvGoodInfoLayerLoader)

cvGoodInfoLayer* cvGoodInfoLayer::create() { return kxNewScreen<cvGoodInfoLayer>(); }

cvGoodInfoLayer::~cvGoodInfoLayer() { kxReleaseMembers(mGoodsIcon, mNameLabel, mHaveCount, mDescribeLabel); }

// Touch is enabled only once the base class is set up; onTouchEnded relies on it to close the
// popup.
bool cvGoodInfoLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvGoodInfoLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mGoodsIcon) || KX_BIND(name, node, mNameLabel) ||
           KX_BIND(name, node, mHaveCount) || KX_BIND(name, node, mDescribeLabel);
}

eng::MenuSelector cvGoodInfoLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvGoodInfoLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvGoodInfoLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mDescribeLabel) {
        // The label keeps the height drawn in the layout and gets a fixed width 3 units smaller,
        // so a 200 by 80 label becomes 197 by 80. This has to be done on the layout's own size,
        // before ShoGoodswInfo changes the text.
        const eng::Size size = mDescribeLabel->getContentSize();
        mDescribeLabel->setDimensions(eng::Size(size.width - 3.0f, size.height));
    }
    SetToVisiblePos(this);
}

void cvGoodInfoLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvGoodInfoLayer::ShoGoodswInfo(const std::string&, const std::string& name, int count,
                                    const std::string& description) {
    // A label the layout does not provide is skipped, and the others are still filled.
    if (mNameLabel) mNameLabel->setString(name);
    if (mHaveCount) mHaveCount->setString(std::to_string(count));
    if (mDescribeLabel) mDescribeLabel->setString(description);
}
