/*
 * Lets the player pick a pet and requests its birth through kxMainSys. A pet button sets mCode,
 * mIndex and mFlag together through Choose, and OnClickEnterGame sends mCode and mIndex. The
 * display methods read the same fields but are not called by Choose: SetBodyImg reads mFlag,
 * UpdateDescPanel reads mCode for the texts and mIndex for the info picture. The circle view is
 * set up in order, CreateCircleView then SetItems, after which CircleViewCallfunc can turn an
 * aligned item back into mIndex. Pet armatures are loaded and released as one set.
 */
#include "screens/account/cvCreateActorLayer.h"

#include <cstdint>

#include "base/table/BirthTable_s.h"
#include "base/table/CXmlReader.h"
#include "base/table/PetTable_s.h"
#include "core/cvLoginSys.h"
#include "core/kxMainSys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Array.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "screens/account/cvAccountScreens.h"
#include "ui/CreateVerticalTextNode.h"
#include "ui/UiText.h"
#include "ui/cvDialogCreater.h"
#include "ui/kxLoadingControl.h"
#include "ui/widget/cvCirCleView.h"

KX_REGISTER_LOADER("cvCreateActorLayer", cvCreateActorLayerLoader)

namespace {

constexpr const char* kPetArmatures[] = {
    "img/monster/fullimg/daji.ExportJson", "img/monster/fullimg/jifa.ExportJson",
    "img/monster/fullimg/jumang.ExportJson", "img/monster/fullimg/lasi.ExportJson",
    "img/monster/fullimg/magu.ExportJson", "img/monster/fullimg/yecha.ExportJson",
};
// The order matters: entry i is the picture for mActor1, mActor2 or mActor3 at i = 0, 1, 2, here
// when mFlag is 1.
constexpr const char* kBodyImagesFlag1[] = {"img/unpackimg/renwu/quanshenxiang/js.png",
                                            "img/unpackimg/renwu/quanshenxiang/yc.png",
                                            "img/unpackimg/renwu/quanshenxiang/jf.png"};
constexpr const char* kBodyImagesFlag0[] = {"img/unpackimg/renwu/quanshenxiang/ss.png",
                                            "img/unpackimg/renwu/quanshenxiang/dj.png",
                                            "img/unpackimg/renwu/quanshenxiang/bsz.png"};
constexpr const char* kVerticalFont = "黑体";
constexpr int kDescFontSize = 20;
constexpr int kItemTag = 101;

// The armature name of a description file: its file name without folder and extension.
std::string armatureName(const std::string& path) {
    // "img/monster/fullimg/daji.ExportJson" gives "daji". The folder goes first, so a dot in a
    // folder name cannot cut the result short; the first dot of the file name ends it.
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// A text of the characters counted by their UTF-8 lead bytes.
int characterCount(const std::string& text) {
    int count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "黑体" is six bytes and
    // counts as 2.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

cvCreateActorLayer::Choice cvCreateActorLayer::ChoiceOfButton(int button) {
    // Code 100 x n, index n - 1; odd buttons carry flag 1.
    return Choice{100 * button, button - 1, button % 2};
}

cvCreateActorLayer* cvCreateActorLayer::create() { return kxNewScreen<cvCreateActorLayer>(); }

cvCreateActorLayer::~cvCreateActorLayer() {
    kxReleaseMembers(mNameLabel, mSeverLabel, mLabelDesc, mLabelRace, mLabelJob, mControlRoot, mCircleViewNdoe, mMenu,
                     mNameNode, mNodeShowPlat, mSprInfoPanel, mActor1, mActor2, mActor3, mCircleView, mPetResources);
    for (eng::Sprite*& light : mSprActorLight) eng::releaseAndClear(light);
    for (eng::MenuItemImage*& item : mClickActor) eng::releaseAndClear(item);
}

bool cvCreateActorLayer::init() {
    if (!kxGuidedScreen::init()) return false;
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool cvCreateActorLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mNameLabel) || KX_BIND(name, node, mSeverLabel) ||
        KX_BIND(name, node, mLabelDesc) || KX_BIND(name, node, mLabelRace) || KX_BIND(name, node, mLabelJob) ||
        KX_BIND(name, node, mControlRoot) || KX_BIND(name, node, mCircleViewNdoe) || KX_BIND(name, node, mMenu) ||
        KX_BIND(name, node, mNameNode) || KX_BIND(name, node, mNodeShowPlat) || KX_BIND(name, node, mSprInfoPanel) ||
        KX_BIND(name, node, mActor1) || KX_BIND(name, node, mActor2) || KX_BIND(name, node, mActor3)) {
        return true;
    }
    for (int i = 0; i < kPetButtons; ++i) {
        // Members are numbered from 1 in the layout, so mSprActorLight1 fills mSprActorLight[0];
        // mClick1Actor and its siblings below work the same way.
        const std::string member = "mSprActorLight" + std::to_string(i + 1);
        if (KX_BIND_MEMBER(name, member.c_str(), node, mSprActorLight[i])) return true;
    }
    for (int i = 0; i < kHighlightItems; ++i) {
        const std::string member = "mClick" + std::to_string(i + 1) + "Actor";
        if (KX_BIND_MEMBER(name, member.c_str(), node, mClickActor[i])) return true;
    }
    return false;
}

eng::MenuSelector cvCreateActorLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickBoy", &cvCreateActorLayer::OnClickBoy);
    KX_MENU_SELECTOR(name, "OnClickGirl", &cvCreateActorLayer::OnClickGirl);
    KX_MENU_SELECTOR(name, "OnClickDice", &cvCreateActorLayer::OnClickDice);
    KX_MENU_SELECTOR(name, "OnClickInputName", &cvCreateActorLayer::OnClickInputName);
    KX_MENU_SELECTOR(name, "OnClickSelectSever", &cvCreateActorLayer::OnClickSelectSever);
    KX_MENU_SELECTOR(name, "OnClickBackToLogin", &cvCreateActorLayer::OnClickBackToLogin);
    KX_MENU_SELECTOR(name, "OnClickEnterGame", &cvCreateActorLayer::OnClickEnterGame);
    KX_MENU_SELECTOR(name, "OnClick1Actor", &cvCreateActorLayer::OnClick1Actor);
    KX_MENU_SELECTOR(name, "OnClick2Actor", &cvCreateActorLayer::OnClick2Actor);
    KX_MENU_SELECTOR(name, "OnClick3Actor", &cvCreateActorLayer::OnClick3Actor);
    KX_MENU_SELECTOR(name, "OnClick4Actor", &cvCreateActorLayer::OnClick4Actor);
    KX_MENU_SELECTOR(name, "OnClick5Actor", &cvCreateActorLayer::OnClick5Actor);
    KX_MENU_SELECTOR(name, "OnClick6Actor", &cvCreateActorLayer::OnClick6Actor);
    return nullptr;
}

eng::ControlSelector cvCreateActorLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvCreateActorLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // A loading mask raised on the way here would otherwise stay over the screen.
    kxLoadingControl::RemoveMask();
    if (mRootNode) SetToVisiblePos(mRootNode);
    // Lights the first button without going through Choose, so mCode, mIndex and mFlag keep their
    // values.
    SetBtnsLine(1);
    RegisterGuide(0);
}

void cvCreateActorLayer::GuideLoop(int step) {
    if (step != 0) return;
    eng::Node* host = mRootNode ? mRootNode : this;
    // The wait is an action on the node, so nothing blocks; OpenIntroDialog runs when kStepDelay
    // has passed.
    host->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kStepDelay),
         eng::CallFunc::create(this, eng::callfuncSelector(&cvCreateActorLayer::OpenIntroDialog))}));
}

void cvCreateActorLayer::OpenIntroDialog() { cvDialogCreater::CreateDialogs(nullptr, kDialogId, nullptr, nullptr); }

// Lights button n and puts out the others, so at most one is lit. n counts from 1; a number
// outside the range puts them all out.
void cvCreateActorLayer::SetBtnsLine(int n) {
    for (int k = 1; k <= kHighlightItems; ++k) {
        eng::MenuItemImage* item = mClickActor[k - 1];
        if (!item) continue;
        if (k == n) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}

// Sets the three fields together so that code and index name the same pet, then moves the light.
// Pictures and texts stay until SetBodyImg and UpdateDescPanel run.
void cvCreateActorLayer::Choose(int button) {
    const Choice choice = ChoiceOfButton(button);
    mCode = choice.code;
    mIndex = choice.index;
    mFlag = choice.flag;
    SetBtnsLine(button);
}

void cvCreateActorLayer::OnClick1Actor(eng::Ref*) {
    Choose(1);
}

void cvCreateActorLayer::OnClick2Actor(eng::Ref*) {
    Choose(2);
}

void cvCreateActorLayer::OnClick3Actor(eng::Ref*) {
    Choose(3);
}

void cvCreateActorLayer::OnClick4Actor(eng::Ref*) {
    Choose(4);
}

void cvCreateActorLayer::OnClick5Actor(eng::Ref*) {
    Choose(5);
}

void cvCreateActorLayer::OnClick6Actor(eng::Ref*) {
    Choose(6);
}


// Overrides the flag that the pet button set and leaves code, index and light alone; the picture
// set changes at the next SetBodyImg.
void cvCreateActorLayer::OnClickBoy(eng::Ref*) {
    mFlag = 0;
}

void cvCreateActorLayer::OnClickGirl(eng::Ref*) {
    mFlag = 1;
}

void cvCreateActorLayer::OnClickDice(eng::Ref*) {}

void cvCreateActorLayer::OnClickInputName(eng::Ref*) {
    // Without an edit box this does nothing; without a name label the box opens empty.
    cvAccountScreens::OpenInputBox(mEditBox, mNameLabel ? mNameLabel->getString() : std::string());
}

void cvCreateActorLayer::OnClickSelectSever(eng::Ref*) {
    cvAccountScreens::OpenLayout(cvAccountScreens::kServerListLayout);
}

void cvCreateActorLayer::OnClickBackToLogin(eng::Ref*) {
    cvAccountScreens::BackToLogin(this);
}

void cvCreateActorLayer::OnClickEnterGame(eng::Ref*) {
    // The mask is up before the request leaves and is not taken down here. The request carries
    // code and index; mFlag and the name in the label are not sent.
    kxLoadingControl::CreateMask();
    kxMainSys::OnRequestPetBirth(mCode, mIndex);
}

void cvCreateActorLayer::OnEnterGameDialogCallFun() { OnClickEnterGame(nullptr); }

void cvCreateActorLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    if (box != mEditBox || !mNameLabel) return;
    // The label is emptied first, so the box starts from an empty text too and the old name does
    // not show beneath the typing.
    mNameLabel->setString(std::string());
    box->setText(mNameLabel->getString());
}

void cvCreateActorLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    if (box != mEditBox) return;
    if (mNameLabel) mNameLabel->setString(box->getText());
    box->setText(std::string());
}

void cvCreateActorLayer::CreateCircleView() {
    // Runs once: a second call finds mCircleView and leaves. SetItems and SetBodyImg do nothing
    // until this has run.
    if (!mCircleViewNdoe || mCircleView) return;
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    mCircleViewNdoe->addChild(group);
    eng::assignRetained(mCircleView, cvCirCleView::create(eng::Size(700, 100)));
    mCircleView->SetCircleSize(700, 100);
    mCircleView->setPosition(eng::Point(0, 55));
    mCircleView->RegisterAlignCallBackFunc(this, eng::callfuncOSelector(&cvCreateActorLayer::CircleViewCallfunc));
    group->addWidget(mCircleView);
}

void cvCreateActorLayer::SetItems() {
    if (!mCircleView) return;
    eng::MenuItem* actors[] = {mActor1, mActor2, mActor3};
    for (int i = 0; i < 3; ++i) {
        eng::MenuItem* actor = actors[i];
        if (!actor) continue;
        const eng::Size size = actor->getContentSize();
        eng::gui::Layout* widget = eng::gui::Layout::create();
        widget->setContentSize(size);
        widget->setTag(kItemTag);
        widget->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // Places the items side by side about the centre: at width 200 they stand at -200, 0 and
        // 200. A missing actor leaves its place empty, since i still counts it.
        widget->setPosition(eng::Point(static_cast<float>(i - 1) * size.width, 0));
        // removeFromParent drops the old parent's reference, so this one keeps the actor alive
        // until the widget has taken it.
        actor->retain();
        actor->removeFromParent();
        actor->setPosition(eng::Point(size.width / 2.0f, size.height / 2.0f));
        widget->addChild(actor);
        actor->release();
        mCircleView->InsertItem(widget, i);
    }
}

void cvCreateActorLayer::SetBodyImg() {
    if (!mCircleView) return;
    const char* const* images = mFlag == 1 ? kBodyImagesFlag1 : kBodyImagesFlag0;
    eng::MenuItem* actors[] = {mActor1, mActor2, mActor3};
    for (int i = 0; i < 3; ++i) {
        auto* item = dynamic_cast<eng::MenuItemSprite*>(actors[i]);
        if (item) item->setNormalImage(eng::Sprite::create(images[i]));
    }
    mCircleView->RefreshView();
}

void cvCreateActorLayer::CircleViewCallfunc(eng::Ref* item) {
    eng::Node* node = dynamic_cast<eng::Node*>(item);
    eng::MenuItem* actors[] = {mActor1, mActor2, mActor3};
    for (int i = 0; i < 3; ++i) {
        // The item is the widget SetItems put around an actor, so the actor is known by its
        // parent. This yields 0 to 2 and leaves mCode as it is; an unknown item changes nothing.
        if (node && actors[i] && actors[i]->getParent() == node) mIndex = i;
    }
}

void cvCreateActorLayer::LoadPetResource() {
    if (!mPetResources) eng::assignRetained(mPetResources, eng::Array::create());
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    for (const char* file : kPetArmatures) {
        armatures->addArmatureFileInfo(file);
        // Each path is noted so that ReleasePetResource removes just what was registered.
        mPetResources->addObject(eng::String::create(file));
    }
}

void cvCreateActorLayer::ReleasePetResource() {
    if (!mPetResources) return;
    for (eng::Ref* r : *mPetResources) {
        eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo(static_cast<eng::String*>(r)->getCString());
    }
    // Emptied so a second release has nothing to remove; the array itself is kept for the next
    // load.
    mPetResources->removeAllObjects();
}

void cvCreateActorLayer::ShowUpPet(const std::string& name) {
    if (!mNodeShowPlat) return;
    // The old pet goes first, so a failed creation leaves the node empty. The armature's data must
    // be registered beforehand, as LoadPetResource does.
    mNodeShowPlat->removeAllChildren();
    eng::Armature* armature = eng::Armature::create(armatureName(name));
    if (!armature) return;
    mNodeShowPlat->addChild(armature);
    armature->getAnimation()->play("login", eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault, 1);
}

void cvCreateActorLayer::UpdateDescPanel() {
    for (eng::Label* label : {mLabelDesc, mLabelJob, mLabelRace}) {
        if (!label) continue;
        label->setString(std::string());
        // The texts are drawn as child columns, so emptying the string alone would not remove the
        // former ones.
        label->removeAllChildren();
    }
    CXmlReader* tables = CXmlReader::GetInstance();
    const BirthTable_s* birth = tables->GetBirthMapTable(mCode);
    // No birth row for mCode means no pet either, and the three texts stay empty.
    const PetTable_s* pet = birth ? tables->GetPetTable(birth->pet_id) : nullptr;
    if (birth && mLabelDesc) {
        const int characters = characterCount(birth->desc);
        eng::Node* column = eng::Node::create();
        // The column moves left with the length: 5 characters give x = -20 * 5 - 1 = -101.
        column->setPosition(eng::Point(static_cast<float>(-20 * characters - 1), 0));
        mLabelDesc->addChild(column);
        CreateVerticalTextNode::CreateVerticalTextToNode(column, birth->desc, kVerticalFont, kDescFontSize, characters, 0);
    }
    if (pet) {
        const struct {
            eng::Label* label;
            const char* prefix;
            int value;
        } lines[] = {{mLabelJob, "UI_CREATE_ACTOR_JOB_", pet->job}, {mLabelRace, "UI_CREATE_ACTOR_RACE_", pet->race}};
        for (const auto& line : lines) {
            // Values 1 to 4 have a text key: job 2 reads "UI_CREATE_ACTOR_JOB_2". Another value
            // leaves its label empty.
            if (!line.label || line.value < 1 || line.value > 4) continue;
            const std::string text = UiText((line.prefix + std::to_string(line.value)).c_str());
            eng::Node* column = eng::Node::create();
            column->setPosition(eng::Point(-10, 0));
            line.label->addChild(column);
            CreateVerticalTextNode::CreateVerticalTextToNode(column, text, kVerticalFont, kDescFontSize,
                                                             characterCount(text), 0);
        }
    }
    if (mSprInfoPanel) {
        for (int tag = kFirstInfoTag; tag < kFirstInfoTag + kPetButtons; ++tag) {
            // Tags follow the index: mIndex 2 shows the child tagged kFirstInfoTag + 2 and hides
            // the rest of the range. Missing children are skipped.
            if (eng::Node* child = mSprInfoPanel->getChildByTag(tag)) child->setVisible(tag == kFirstInfoTag + mIndex);
        }
    }
}
