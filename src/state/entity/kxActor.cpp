/*
 * Owns the nodes that show an actor and turns motion vectors into animation directions. The
 * setters go through assignRetained, so the actor holds its own reference to each node until the
 * destructor releases it; DisableActor only takes the nodes off their parents.
 * BuildHandleAndSprite creates the handle node with the sprite under it, and the position and
 * visibility methods then work on that handle and tolerate its absence.
 */
#include "state/entity/kxActor.h"

#include <cmath>

#include "ai/FightPoint.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "state/entity/kxHealthBar.h"

namespace {

constexpr const char* kShadowImage = "img/yinzi.png";
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;

// A row steps by 3 from its first number in both grids: first = 2 matches 2, 5, 8 and 22, 25, 28.
bool inRow(int id, int first) {
    for (int base : {0, 20}) {
        for (int step = 0; step < 3; ++step) {
            if (id == base + first + 3 * step) return true;
        }
    }
    return false;
}

void removeFromParent(eng::Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace

kxActor::kxActor() : m_taskList(eng::Array::create()) { m_taskList->retain(); }

kxActor::~kxActor() {
    // A derived override can no longer run during destruction, hence the qualified call. The
    // callbacks are cleared before the references go, because the search for the armatures starts
    // from the sprite and the handle node.
    kxActor::DisableActor();
    ClearArmatureCallbacks();
    eng::releaseAndClear(m_handleNode);
    eng::releaseAndClear(m_sprite);
    eng::releaseAndClear(m_shadow);
    eng::releaseAndClear(m_playerName);
    eng::releaseAndClear(m_healthBar);
    eng::releaseAndClear(m_taskList);
}

void kxActor::setHandleNode(eng::Node* node) { eng::assignRetained(m_handleNode, node); }
void kxActor::setSpr(eng::Sprite* sprite) { eng::assignRetained(m_sprite, sprite); }
void kxActor::setShadow(eng::Sprite* shadow) { eng::assignRetained(m_shadow, shadow); }
void kxActor::setPlayerName(eng::Label* label) { eng::assignRetained(m_playerName, label); }
void kxActor::setHealthBar(kxHealthBar* bar) { eng::assignRetained(m_healthBar, bar); }
void kxActor::setTaskList(eng::Array* tasks) { eng::assignRetained(m_taskList, tasks); }

void kxActor::DisableActor() {
    StopAttackWatchdog();
    m_attackPending = false;
    removeFromParent(m_shadow);
    if (m_sprite) {
        m_sprite->stopAllActions();
        m_sprite->removeFromParent();
        // A delegate that names another object is left in place.
        if (m_sprite->GetDelegate() == this) m_sprite->SetDelegate(nullptr);
    }
    removeFromParent(m_handleNode);
    removeFromParent(m_playerName);
}

eng::Node* kxActor::BuildHandleAndSprite(eng::Node* layer) {
    if (m_handleNode) return nullptr;
    eng::Node* handle = eng::Node::create();
    handle->setPosition(m_bornPosition);
    handle->setAnchorPoint(eng::Point(0.0f, 0.0f));
    if (layer) layer->addChild(handle);
    setHandleNode(handle);
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setAnchorPoint(eng::Point(0.5f, 0.3f));
    sprite->SetDelegate(this);
    handle->addChild(sprite);
    setSpr(sprite);
    return handle;
}

void kxActor::EnableShadow(eng::Node* layer) {
    eng::Sprite* shadow = eng::Sprite::create(kShadowImage);
    if (!shadow) return;
    shadow->setAnchorPoint(eng::Point(0.5f, 0.5f));
    shadow->setPosition(eng::Point(0.0f, 0.0f));
    setShadow(shadow);
    if (layer) layer->addChild(shadow);
}

void kxActor::SetHandleNodePosition(const eng::Point& position) {
    if (m_handleNode) m_handleNode->setPosition(position);
    // Kept even without a handle node, so getDisplayPosition can differ from
    // GetHandleNodePosition, which then answers the zero point.
    m_displayPosition = position;
}

eng::Point kxActor::GetHandleNodePosition() const {
    return m_handleNode ? m_handleNode->getPosition() : eng::Point();
}

void kxActor::SetHandleNodeVisible(bool visible) {
    if (m_handleNode) m_handleNode->setVisible(visible);
}

eng::Point kxActor::GetFootPointToPeopleLD() const {
    eng::Size size = GetResPicSize();
    return eng::Point(0.5f * size.width, 0.3f * size.height);
}

eng::Point kxActor::GetHeadPosition() const {
    return m_actorType == kBattleCreature ? eng::Point(0.0f, 170.0f) : eng::Point();
}

bool kxActor::IsAboveRow() const { return inRow(m_actorId, 1); }
bool kxActor::IsMiddleRow() const { return inRow(m_actorId, 2); }
bool kxActor::IsBelowRow() const { return inRow(m_actorId, 3); }
bool kxActor::IsMyPet() const { return ai::FightPoint::IsOwnSide(m_actorId); }

std::string kxActor::CalActionTid(actorState_t state) const {
    return state == m_state ? m_actionTid : std::string();
}

void kxActor::SetDirection(actorDir_t direction) {
    m_animDirection = direction;
    if (m_sprite) m_sprite->setScaleX(direction >= 5 && direction <= 11 ? -1.0f : 1.0f);
}

int kxActor::CalMoveDirection(const eng::Point& motion) {
    double theta = std::atan2(static_cast<double>(motion.y), static_cast<double>(motion.x));
    // atan2 answers -pi to pi; the lower half is moved up so that sectors count on from 1.
    // Straight up gives pi/2, so 8 + 1 = sector 9; a zero vector gives sector 1.
    if (theta < 0.0) theta += kTwoPi;
    return static_cast<int>(theta * 32.0 / kTwoPi + 1.0);
}

actorDir_t kxActor::CalAnimationDirection(const eng::Point& motion, int directionCount) {
    int s = CalMoveDirection(motion);
    switch (directionCount) {
        case 16:
            // Sectors pair up around each direction, with 32 and 1 both meaning right: sector 9
            // gives 4 (up), sector 17 gives 8 (left).
            return (s == 1 || s > 31) ? 0 : s / 2;
        case 8:
            // Four sectors share each even direction: 7 to 10 give 4, and 31, 32, 1 and 2 wrap
            // around to 0.
            return (s == 1 || s == 2 || s > 30) ? 0 : ((s - 3) / 4 + 1) * 2;
        case 4:
            // Only the diagonals 2, 6, 10 and 14 come out: sector 9 gives 6, sector 17 gives 10.
            return (s == 1 || s > 31) ? 2 : (s / 8) * 4 + 2;
        default:
            return 4;
    }
}
