/*
 * Builds a text panel sized by its number of lines and shows it in a node until a timed action
 * removes it. Create leaves the panel autoreleased, so ShowInNode, or a retain by the caller, has
 * to follow before the pool is drained; once shown, the parent node holds it.
 */
#include "ui/widget/kxTipsView.h"

#include "base/utils/MiscUtil.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/SpriteFrameCache.h"

kxTipsView* kxTipsView::Create(std::string title, std::vector<std::string> lines) {
    kxTipsView* view = new kxTipsView;
    if (!view->InitWithTitle(title, lines)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool kxTipsView::InitWithTitle(std::string title, std::vector<std::string> lines) {
    if (!eng::Layer::init()) return false;
    // Three lines give 180, which puts the top of the first line at 110; no lines give 90.
    mPanelHeight = static_cast<int>(lines.size()) * 30 + 90;
    const float height = static_cast<float>(mPanelHeight);
    setContentSize(eng::Size(kWidth, height));
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName("bk.png");
    if (!frame) {
        // A missing picture is reported but does not fail the panel, which then shows its text
        // alone.
        MiscUtil::DetailErrorMessageBox("sprite frame \"bk.png\" not found", "kxTipsView", __FILE__, __LINE__);
    } else if (eng::NineSliceSprite* background = eng::NineSliceSprite::createWithSpriteFrame(frame)) {
        background->setAnchorPoint(eng::Point(0.0f, 0.0f));
        background->setPreferredSize(eng::Size(kWidth, height));
        background->setPosition(0.0f, 0.0f);
        addChild(background);
    }
    eng::Label* titleLabel =
        eng::Label::create(title, kFontName, kFontSize, eng::Size(300, 0), eng::TextHAlignment::Center);
    titleLabel->setAnchorPoint(eng::Point(0.5f, 1.0f));
    titleLabel->setColor(eng::Color3B(255, 243, 162));
    titleLabel->setPosition(222.0f, height - 25.0f);
    addChild(titleLabel, 0);
    LayOutLabels(lines, eng::Point(0.0f, height - 70.0f));
    return true;
}

int kxTipsView::LayOutLabels(std::vector<std::string>& lines, eng::Point origin) {
    int used = 0;
    for (const std::string& line : lines) {
        eng::Label* label =
            eng::Label::create(line, kFontName, kFontSize, eng::Size(kWidth, 0), eng::TextHAlignment::Left);
        label->setAnchorPoint(eng::Point(0.0f, 1.0f));
        label->setPosition(50.0f, origin.y - static_cast<float>(used));
        addChild(label, 1);
        // The label's real height moves the next line down, cut to whole points each time: two
        // labels 36.5 high give 36 and then 72.
        used = static_cast<int>(static_cast<float>(used) + label->getContentSize().height);
    }
    return used;
}

bool kxTipsView::ShowInNode(eng::Node* node, float seconds) {
    if (!node) return false;
    eng::Size size = node->getContentSize();
    // In a node of 960 x 640 a panel 180 high goes to (258, 230). 222 is half of kWidth, and the
    // panel height is even for every line count, so halving it loses nothing.
    setPosition(size.width / 2.0f - 222.0f, size.height / 2.0f - static_cast<float>(mPanelHeight / 2));
    node->addChild(this, 100);
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(seconds), eng::CallFuncN::create(this, eng::callfuncNSelector(&kxTipsView::Hide))}));
    return true;
}

// The argument only serves the selector's signature. Removal drops the parent's reference, so the
// panel goes away unless something else retains it.
void kxTipsView::Hide(eng::Node*) {
    removeFromParent();
}
