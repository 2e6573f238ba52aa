/*
 * Builds a tree of bones from named data and drives the animation that moves them. `init` looks up
 * the data, `buildBones` hangs each bone under its parent, and `bones_` keeps a retained pointer
 * to every one for lookup and colouring. The scheduler's `update` is passed on to the
 * `ArmatureAnimation`, which shares the data and moves the bones through the armature.
 */
#include "engine/Armature.h"

#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Bone.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {

Armature* Armature::create() {
    Armature* armature = new Armature;
    armature->init(std::string());
    armature->autorelease();
    return armature;
}

Armature* Armature::create(const std::string& name) {
    Armature* armature = new Armature;
    armature->init(name);
    armature->autorelease();
    return armature;
}

Armature::~Armature() {
    for (Bone* bone : bones_) {
        // A bone retained elsewhere can outlive the armature and must not keep a pointer to it.
        // The same goes for the animation below.
        bone->armature_ = nullptr;
        bone->release();
    }
    if (animation_) {
        animation_->armature_ = nullptr;
        animation_->release();
    }
}

bool Armature::init(const std::string& name) {
    // Clears what an earlier `init` built, so a second call does not leave two sets of bones.
    for (Bone* bone : bones_) {
        bone->armature_ = nullptr;
        if (bone->getParent()) bone->removeFromParentAndCleanup(true);
        bone->release();
    }
    bones_.clear();
    data_.reset();
    name_ = name;
    anchorPoint_ = Point(0.0f, 0.0f);
    if (!name.empty()) {
        data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
        if (!data_) log("[WARN] armature \"%s\": no armature data of that name; it has no bones and no movements", name.c_str());
    }
    if (data_) {
        setContentSize(data_->size);
        buildBones();
    }
    if (animation_) animation_->release();
    // Made even without data, so `getAnimation` answers an object after `init` and playing on it
    // only logs.
    animation_ = ArmatureAnimation::create(this, data_);
    animation_->retain();
    return true;
}

void Armature::buildBones() {
    for (const BoneData& boneData : data_->bones) {
        Bone* bone = Bone::create(boneData.name);
        bone->armature_ = this;
        // Kept apart from the current position, because `play` puts every bone back here first.
        bone->setRestPosition(boneData.position);
        bone->setPosition(boneData.position);
        if (boneData.hasDisplay) {
            Sprite* picture = Sprite::create();
            picture->setContentSize(boneData.displaySize);
            bone->addDisplay(picture, 0);
            bone->changeDisplayWithIndex(0, true);
        }
        // Searches only the bones built so far, so the data must list parents before children. A
        // bone that comes before its parent, or names an unknown one, becomes a top bone.
        Bone* parent = boneData.parent.empty() ? nullptr : getBone(boneData.parent);
        bone->parentBone_ = parent;
        if (parent) {
            parent->addChild(bone);
            // `setColor` and `setOpacity` reach only bones that exist at the time, so a new bone
            // picks up the present values here.
            bone->updateDisplayedColor(parent->getDisplayedColor());
            bone->updateDisplayedOpacity(parent->getDisplayedOpacity());
        } else {
            addChild(bone);
            bone->updateDisplayedColor(color_);
            bone->updateDisplayedOpacity(opacity_);
        }
        // A reference besides the tree's own, so the pointer in `bones_` stays valid if the bone
        // is taken out of the tree.
        bone->retain();
        bones_.push_back(bone);
    }
}

Bone* Armature::getBone(const std::string& name) const {
    for (Bone* bone : bones_) {
        if (bone->getName() == name) return bone;
    }
    return nullptr;
}

void Armature::setColor(const Color3B& color) {
    NodeRGBA::setColor(color);
    for (Bone* bone : bones_) {
        // Bones under another bone are left out, as they take their colour from that parent and
        // not from the armature.
        if (!bone->getParentBone()) bone->updateDisplayedColor(color);
    }
}

void Armature::setOpacity(uint8_t opacity) {
    NodeRGBA::setOpacity(opacity);
    for (Bone* bone : bones_) {
        if (!bone->getParentBone()) bone->updateDisplayedOpacity(opacity);
    }
}

void Armature::onEnter() {
    NodeRGBA::onEnter();
    scheduleUpdateWithPriority(kUpdatePriority);
}

void Armature::onExit() {
    // Unscheduled rather than paused, so the scheduler never keeps an
    // armature alive that has left the scene.
    unscheduleUpdate();
    NodeRGBA::onExit();
}

void Armature::update(float dt) {
    if (animation_) animation_->update(dt);
}

}  // namespace eng
