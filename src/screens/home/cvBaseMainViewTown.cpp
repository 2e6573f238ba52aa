// The home screen's town view: the horizontal scroll view "bgScroll" with the
// town, an invisible touch area over each building, the buildings'
// animations and the parallax of the town's two land layers.
#include <cmath>
#include <string>

#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/cvMainScrollLayer.h"

namespace {

using BuildingHandler = void (cvMainScrollLayer::*)(eng::Ref*, eng::gui::TouchEventType);

// One building of the town: its touch area's name, its member in the town,
// its handler and its animation (armature name and file under kBuildingFolder).
struct Building {
    // The name is the key that ties an area to its row: it is set on the widget, searched for when
    // the areas are moved, and looked up again on a touch. It must therefore be unique within the
    // table.
    const char* area;
    // A pointer to the town's member, not the building itself, so the static table can be applied
    // to whichever town is open. The member may be null, and the loops below allow for that.
    eng::MenuItem* cvMainScrollLayer::*member;
    BuildingHandler handler;
    // Null for a building without an animation, which then has no click effect either.
    const char* armature;
    const char* file;
};

constexpr const char* kBuildingFolder = "img/ui/ui_effect/main_building/";

// In the order the touch areas are made.
const Building kBuildings[] = {
    {"Battle", &cvMainScrollLayer::mBtnBattle, &cvMainScrollLayer::TouchEventCallFunc_Battle, "zhandou",
     "zhandou/zhandou.ExportJson"},
    {"PvP", &cvMainScrollLayer::mBtnPvP, &cvMainScrollLayer::TouchEventCallFunc_Pvp, "jingjichang",
     "jingjichang/jingjichang.ExportJson"},
    {"Shilingge", &cvMainScrollLayer::mShilingge, &cvMainScrollLayer::TouchEventCallFunc_Shilingge, "shilinge",
     "shilinge/shilinge.ExportJson"},
    {"BangPai", &cvMainScrollLayer::mBangPai, &cvMainScrollLayer::TouchEventCallFunc_BangPai, "banghui",
     "banghui/banghui.ExportJson"},
    {"Yishi", &cvMainScrollLayer::mYishi, &cvMainScrollLayer::TouchEventCallFunc_YiShi, "yishi",
     "yishi/yishi.ExportJson"},
    {"HeCheng", &cvMainScrollLayer::mHeCheng, &cvMainScrollLayer::TouchEventCallFunc_HeCheng, "duanzaofang",
     "duanzaofang/duanzaofang.ExportJson"},
    {"Rank", &cvMainScrollLayer::mRank, &cvMainScrollLayer::TouchEventCallFunc_Rank, "rongling",
     "rongling/rongling.ExportJson"},
    {"Xiulian", &cvMainScrollLayer::mBtnToXiulian, &cvMainScrollLayer::TouchEventCallFunc_Xiulian, "xiulian",
     "xiulian/xiulian.ExportJson"},
    {"ShenmiShangren", &cvMainScrollLayer::mBtnShenmiShangren, &cvMainScrollLayer::TouchEventCallFunc_ShenMiShangRen,
     nullptr, nullptr},
    {"BeiBao", &cvMainScrollLayer::mBeiBao, &cvMainScrollLayer::TouchEventCallFunc_BeiBao, "cangku",
     "cangku/cangku.ExportJson"},
};

// An unknown name gives null, and the touch handler then does nothing more with the touch.
const Building* buildingOfArea(const std::string& area) {
    for (const Building& b : kBuildings) {
        if (area == b.area) return &b;
    }
    return nullptr;
}

// The "click_eff_layer" display of a building's animation shown or hidden.
void showClickEffect(eng::Node* building, bool visible) {
    // Each step passes null on, so a null building, one without an animation, or an animation
    // without the bone or its display is skipped quietly.
    eng::Armature* armature =
        building ? dynamic_cast<eng::Armature*>(building->getChildByTag(cvBaseMainViewLayer::kBuildingArmatureTag))
                 : nullptr;
    eng::Bone* bone = armature ? armature->getBone(cvBaseMainViewLayer::kClickBone) : nullptr;
    if (eng::Node* display = bone ? bone->getDisplayRenderNode() : nullptr) display->setVisible(visible);
}

}  // namespace

eng::gui::ScrollView* cvBaseMainViewLayer::GetTownScrollView() const {
    if (!mScrollLayer) return nullptr;
    // The view is found by name each time and not kept in a member. The result is null until
    // createBGScrollView has run.
    return dynamic_cast<eng::gui::ScrollView*>(mScrollLayer->getRootWidget()->getChildByName(kScrollViewName));
}

cvMainScrollLayer* cvBaseMainViewLayer::GetTown() const {
    eng::gui::ScrollView* view = GetTownScrollView();
    // The town is looked up in the inner container, the node that moves when the view scrolls and
    // that holds the view's added children.
    return view ? dynamic_cast<cvMainScrollLayer*>(view->getInnerContainer()->getChildByTag(cvMainScrollLayer::kTag))
                : nullptr;
}

void cvBaseMainViewLayer::createBGScrollView() {
    // Runs once per screen: the second condition keeps a later call from stacking another scroll
    // view on the first.
    if (!mScrollNode || mScrollLayer) return;
    mScrollLayer = eng::gui::TouchGroup::create();
    mScrollNode->addChild(mScrollLayer);
    eng::gui::ScrollView* view = eng::gui::ScrollView::create();
    view->setName(kScrollViewName);
    view->setDirection(eng::gui::SCROLLVIEW_DIR_HORIZONTAL);
    eng::Director* director = eng::Director::getInstance();
    view->setContentSize(director->getVisibleSize());
    mScrollLayer->addWidget(view);
    // The visible origin is a world position, while a child's position is relative to its parent,
    // so it is converted into the root widget's space first.
    view->setPosition(mScrollLayer->getRootWidget()->convertToNodeSpace(director->getVisibleOrigin()));
    // If the layout yields no town, the view stays empty, and the two creation calls at the end
    // find no town and return.
    if (cvMainScrollLayer* town = dynamic_cast<cvMainScrollLayer*>(ReadCcbNode(cvMainScrollLayer::kLayoutFile))) {
        view->addChild(town, 0, cvMainScrollLayer::kTag);
        const eng::Size townSize = town->getContentSize();
        view->setInnerContainerSize(eng::Size(townSize.width + kTownMargin, townSize.height));
        // The size is read back so that the centring follows what the view really took. For a town
        // 2000 wide in an inner width of 2250, the town starts at x 125, leaving half of the
        // margin on each side.
        const eng::Size inner = view->getInnerContainerSize();
        town->setPosition((inner.width - townSize.width) / 2.0f, (inner.height - townSize.height) / 2.0f);
    }
    // The jump comes before the listener is registered, so the scroll handler is not called for
    // it. The middle is also where the handler's land offsets are zero.
    view->jumpToPercentHorizontal(50.0f);
    view->setInertiaScrollEnabled(true);
    view->addEventListenerScrollView(this,
                                     eng::gui::scrollViewEventSelector(&cvBaseMainViewLayer::ScrollViewEventCallFunc));
    // Both calls reach the town through GetTown, so they must come after it has been added.
    // Placing it first also matters, as the touch areas are computed from the buildings' current
    // world positions.
    createScrollBtns();
    createBuildingBtnsAni();
}

void cvBaseMainViewLayer::createScrollBtns() {
    cvMainScrollLayer* town = GetTown();
    if (!town) return;
    for (const Building& b : kBuildings) createSingleScrollBtn(town->*b.member, b.area);
}

void cvBaseMainViewLayer::PlaceScrollBtn(eng::gui::Widget* area, eng::Node* building, bool mirrorAnchor) {
    eng::gui::ScrollView* view = GetTownScrollView();
    if (!view || !area || !building || !building->getParent()) return;
    const eng::Size& size = building->getContentSize();
    // A mirrored building has a negative horizontal scale, and a touch area needs a positive
    // width: scale -1 on a width of 200 still gives 200.
    const eng::Size areaSize(std::fabs(building->getScaleX()) * size.width, building->getScaleY() * size.height);
    // Going through world space makes the result independent of the building's parent, so a
    // building on a layer that has been shifted still gets the right place in the container.
    const eng::Point centre = view->getInnerContainer()->convertToNodeSpace(
        building->getParent()->convertToWorldSpace(building->getPosition()));
    area->setContentSize(areaSize);
    // The building's position is taken as its centre and the area is set by its corner. A centre
    // of (500, 300) with an area of 200 by 100 gives (400, 250).
    area->setPosition(eng::Point(centre.x - areaSize.width / 2.0f, centre.y - areaSize.height / 2.0f));
    if (mirrorAnchor && building->getScaleX() < 0.0f) area->setAnchorPoint(eng::Point(1.0f, 0.0f));
}

void cvBaseMainViewLayer::createSingleScrollBtn(eng::Node* building, const char* name) {
    eng::gui::ScrollView* view = GetTownScrollView();
    if (!view || !building) return;
    eng::gui::Layout* area = eng::gui::Layout::create();
    area->setName(name);
    area->setTouchEnabled(true);
    // The touch handler reads the building back from here to switch its click effect, while the
    // area's name leads it to the town handler.
    area->setUserObject(building);
    area->addTouchEventListener(this,
                                eng::gui::touchEventSelector(&cvBaseMainViewLayer::TouchEventCallFunc_BuildingBtns));
    view->addChild(area);
    PlaceScrollBtn(area, building, true);
}

void cvBaseMainViewLayer::createBuildingBtnsAni() {
    cvMainScrollLayer* town = GetTown();
    if (!town) return;
    for (const Building& b : kBuildings) {
        eng::MenuItem* building = town->*b.member;
        if (!b.armature || !building) continue;
        // The armature's data has to be registered before an armature can be created from it by
        // name.
        eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string(kBuildingFolder) + b.file);
        eng::Armature* armature = eng::Armature::create(b.armature);
        const eng::Size& size = building->getContentSize();
        building->addChild(armature, -1, kBuildingArmatureTag);
        armature->setPosition(size.width / 2.0f, size.height / 2.0f);
        const float sx = building->getScaleX(), sy = building->getScaleY();
        // Undoes the scale inherited from the building, so the animation appears at its own size:
        // 0.8 gives 1.25. The absolute value keeps a mirrored building's animation mirrored, as
        // -0.8 times 1.25 is -1. The zero tests avoid a division by zero.
        if (sx != 0.0f) armature->setScaleX(1.0f / std::fabs(sx));
        if (sy != 0.0f) armature->setScaleY(1.0f / sy);
        armature->getAnimation()->play("Animation1");
        // The effect stays hidden until a touch begins on the building's area.
        showClickEffect(building, false);
    }
}

void cvBaseMainViewLayer::ReSetScrollBtnPos() {
    eng::gui::ScrollView* view = GetTownScrollView();
    cvMainScrollLayer* town = GetTown();
    if (!view || !town) return;
    for (const Building& b : kBuildings) {
        // An area that was never made is not found, and PlaceScrollBtn ignores a null area or
        // building. The false leaves the anchor as it was set on creation.
        PlaceScrollBtn(view->getInnerContainer()->getChildByName(b.area), town->*b.member, false);
    }
}

void cvBaseMainViewLayer::ScrollViewEventCallFunc(eng::Ref*, eng::gui::ScrollViewEventType) {
    eng::gui::ScrollView* view = GetTownScrollView();
    cvMainScrollLayer* town = GetTown();
    if (!view || !town) return;
    // The distance the container can travel: an inner width of 2250 in a view 960 wide gives 1290.
    // At 0 or less there is nothing to scroll, and the division below is skipped.
    const float range = view->getInnerContainerSize().width - view->getContentSize().width;
    if (range > 0.0f) {
        // The container's x runs from 0 at the left end to -range at the right end, so p runs from
        // 0 to 1. With a range of 1290, x -645 gives 0.5.
        const float p = -view->getInnerContainer()->getPosition().x / range;
        // At the ends and when pulled past them the land layers keep their last offsets.
        if (p > 0.0f && p < 1.0f) {
            // Both layers are centred at p 0.5 and move at different rates, which gives the depth.
            // With a range of 1290 and p 0.75, mNodeLand2 goes to -80 and mNodeLand1 to -123.75.
            if (town->mNodeLand2) town->mNodeLand2->setPosition(-((range - 650.0f) * (p - 0.5f) * 0.5f), 0.0f);
            if (town->mNodeLand1) town->mNodeLand1->setPosition(-((range - 300.0f) * (p - 0.5f) * 0.5f), 0.0f);
        }
    }
    // Must follow the land offsets, because moving a layer also moves any building on it. It runs
    // even when the offsets were not changed.
    ReSetScrollBtnPos();
}

void cvBaseMainViewLayer::ScrollTownToRight() {
    eng::gui::ScrollView* view = GetTownScrollView();
    if (!view) return;
    view->jumpToRight();
    // Called directly so that the touch areas are placed again at once for the new position. The
    // handler ignores both arguments and reads the view itself.
    ScrollViewEventCallFunc(view, eng::gui::SCROLLVIEW_EVENT_SCROLLING);
}

void cvBaseMainViewLayer::TouchEventCallFunc_BuildingBtns(eng::Ref* sender, eng::gui::TouchEventType type) {
    eng::gui::Widget* area = dynamic_cast<eng::gui::Widget*>(sender);
    if (!area) return;
    eng::Node* building = dynamic_cast<eng::Node*>(area->getUserObject());
    switch (type) {
        case eng::gui::TOUCH_EVENT_BEGAN:
            // The effect lasts as long as the press: shown here and hidden on cancel or end. Other
            // events, such as a move, leave it as it is.
            showClickEffect(building, true);
            break;
        case eng::gui::TOUCH_EVENT_CANCELED:
            showClickEffect(building, false);
            break;
        case eng::gui::TOUCH_EVENT_ENDED: {
            showClickEffect(building, false);
            const Building* b = buildingOfArea(area->getName());
            // Only an ended touch reaches the town. Its handler gets the touch area as the sender,
            // whereas the tutorial's path below passes the building itself.
            if (cvMainScrollLayer* town = GetTown(); b && town) (town->*b->handler)(area, eng::gui::TOUCH_EVENT_ENDED);
            break;
        }
        default:
            break;
    }
}

void cvBaseMainViewLayer::GuideScrollBtnTouchCallFunc(eng::Ref* target) {
    cvMainScrollLayer* town = GetTown();
    // The null test on the target matters for the search: a null target would otherwise equal the
    // first building member that is not bound and run its handler.
    if (!town || !target) return;
    for (const Building& b : kBuildings) {
        // The match is by identity with the town's members, since the tutorial points at the
        // building and not at its touch area. A target that is no building does nothing.
        if (town->*b.member == target) {
            (town->*b.handler)(target, eng::gui::TOUCH_EVENT_ENDED);
            return;
        }
    }
}
