/*
 * Ties each flying skill object and dropped treasure of the battle to a retained holder, stored in
 * one of two maps by the object's uid. Adding creates the holder, links it to its battle object,
 * passes it to the effect player and then stores it; removing looks the uid up and checks that the
 * holder belongs to the same object. UpdateEffect copies positions from the flyers to their
 * sprites, so it reads flyer pointers that must still be alive. The blood flash at the end is
 * independent of both maps.
 */
#include "battle/view/kxEffectMgr.h"

#include "ai/Aerobat.h"
#include "ai/Supplier.h"
#include "battle/view/kxEffectPlayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "state/entity/kxAeroBat.h"
#include "state/entity/kxSupplier.h"
#include "ui/kxUILayer.h"

namespace {

// Gives up the map's reference. The sprite comes off first, because the release may destroy the
// holder through which it is reached.
template <class Holder>
void dropHolder(Holder* holder) {
    if (eng::Sprite* sprite = holder->getJnSprite()) sprite->removeFromParent();
    holder->release();
}

// Stores a holder with one reference owned by the map; a null holder changes nothing, so an
// earlier entry stays.
template <class Holder>
void keep(std::map<int, Holder*>& holders, int uid, Holder* holder) {
    if (!holder) return;
    // Retained before the old entry is released: if the same holder is stored again under its uid,
    // releasing first could destroy it.
    holder->retain();
    auto it = holders.find(uid);
    if (it != holders.end()) {
        it->second->release();
        holders.erase(it);
    }
    holders[uid] = holder;
}

}  // namespace

kxEffectMgr* kxEffectMgr::GetInst() {
    static kxEffectMgr* instance = new kxEffectMgr;
    return instance;
}

void kxEffectMgr::AddEffect(ai::Aerobat* flyer) {
    if (!flyer) return;
    kxAeroBat* holder = kxAeroBat::create();
    // The flyer is set before the player runs, so the player receives a holder that already knows
    // its battle object.
    holder->setFlyer(flyer);
    kxEffectPlayer::GetInstance()->RunFlyGxAnimation(holder);
    AddAerobatToMap(flyer->GetUid(), holder);
}

void kxEffectMgr::AddAerobatToMap(int uid, kxAeroBat* holder) { keep(m_aerobats, uid, holder); }

void kxEffectMgr::RemoveEffect(ai::Aerobat* flyer) {
    if (!flyer) return;
    auto it = m_aerobats.find(flyer->GetUid());
    // Flyers of one skill share the uid: only this flyer's holder goes.
    if (it == m_aerobats.end() || it->second->getFlyer() != flyer) return;
    kxAeroBat* holder = it->second;
    m_aerobats.erase(it);
    dropHolder(holder);
}

void kxEffectMgr::AddTreasure(ai::Supplier* treasure) {
    if (!treasure) return;
    kxSupplier* holder = kxSupplier::create();
    holder->setLostTreasure(treasure);
    kxEffectPlayer::GetInstance()->RunLostTreasureAnimation(holder);
    AddSupplierToMap(treasure->GetUid(), holder);
}

void kxEffectMgr::AddSupplierToMap(int uid, kxSupplier* holder) { keep(m_suppliers, uid, holder); }

void kxEffectMgr::RemoveTreasure(ai::Supplier* treasure) {
    if (!treasure) return;
    auto it = m_suppliers.find(treasure->GetUid());
    // A uid match is not enough. If treasures A and B both had uid 7 and B was added last, the
    // entry is B's, and removing A must leave it.
    if (it == m_suppliers.end() || it->second->getLostTreasure() != treasure) return;
    kxSupplier* holder = it->second;
    m_suppliers.erase(it);
    dropHolder(holder);
}

void kxEffectMgr::UpdateEffect() {
    for (const auto& entry : m_aerobats) {
        kxAeroBat* holder = entry.second;
        ai::Aerobat* flyer = holder->getFlyer();
        // A holder may have no flyer or no sprite yet; it is skipped and stays in the map.
        if (!flyer || !holder->getJnSprite()) continue;
        holder->getJnSprite()->setPosition(flyer->get_moving_position_x(), flyer->get_moving_position_y());
    }
}

// The maps are swapped into locals first, so anything that asks the manager while sprites are
// being removed finds both maps empty, and the loops never walk a map that is changing.
void kxEffectMgr::CleanupAllEffect() {
    std::map<int, kxAeroBat*> aerobats;
    std::map<int, kxSupplier*> suppliers;
    aerobats.swap(m_aerobats);
    suppliers.swap(m_suppliers);
    for (const auto& entry : aerobats) dropHolder(entry.second);
    for (const auto& entry : suppliers) dropHolder(entry.second);
}

kxAeroBat* kxEffectMgr::GetAeroBat(int uid) const {
    auto it = m_aerobats.find(uid);
    return it == m_aerobats.end() ? nullptr : it->second;
}

kxSupplier* kxEffectMgr::GetSupplier(int uid) const {
    auto it = m_suppliers.find(uid);
    return it == m_suppliers.end() ? nullptr : it->second;
}

eng::Node* kxEffectMgr::GetFlowBloodNode() {
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;
    eng::Node* node = eng::Node::create();
    node->setContentSize(visible);
    struct Quarter {
        float x, y;
        bool flipX, flipY;
    };
    // The picture is used unflipped in the upper left quarter and mirrored into the other three.
    // On a 1280 x 720 view the lower right quarter starts at (640, 0); its flip in x moves the
    // sprite to x = 1280, from where it grows back to 640.
    const Quarter quarters[] = {
        {0.0f, 0.0f, false, true}, {w / 2.0f, 0.0f, true, true}, {w / 2.0f, h / 2.0f, true, false}, {0.0f, h / 2.0f, false, false}};
    for (const Quarter& q : quarters) {
        eng::Sprite* sprite = eng::Sprite::create("img/unpackimg/blood.png");
        if (!sprite) continue;
        const eng::Size& size = sprite->getContentSize();
        // The size is a divisor below, so a picture without an area is left out.
        if (size.width <= 0.0f || size.height <= 0.0f) continue;
        sprite->setAnchorPoint(eng::Point(0.0f, 0.0f));
        // A flip is a negative scale, which grows from the anchor the other
        // way: the flipped quarter starts at its far edge to cover its place.
        sprite->setPosition(q.x + (q.flipX ? w / 2.0f : 0.0f), q.y + (q.flipY ? h / 2.0f : 0.0f));
        float sx = (w / 2.0f) / size.width;
        float sy = (h / 2.0f) / size.height;
        sprite->setScaleX(q.flipX ? -sx : sx);
        sprite->setScaleY(q.flipY ? -sy : sy);
        // The flash lasts 0.4 seconds in all, but the node stays until onFlowBloodEnd is called
        // with it.
        sprite->runAction(eng::Sequence::create({eng::FadeIn::create(0.2f), eng::FadeOut::create(0.2f)}));
        node->addChild(sprite);
    }
    return node;
}

void kxEffectMgr::onFlowBloodEnd(eng::Node* node) {
    if (node) kxUILayer::GetInst()->removeChild(node);
    m_strike = false;
}
