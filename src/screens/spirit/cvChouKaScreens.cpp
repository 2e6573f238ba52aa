/*
 * Builds the pieces the draw screens put together: AddOverlay places a card armature, Play starts
 * it, ShowPortrait gives it a face, and once IsEnd accepts a movement event the screen can add the
 * light ring. Nothing is stored here, so what is made lives by its parent node or by a reference
 * the caller takes.
 */
#include "screens/spirit/cvChouKaScreens.h"

#include "base/table/PetTable_s.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Bone.h"
#include "engine/GuiWidget.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "ui/kxCcbControl.h"
#include "ui/widget/cvLoadCardResource.h"

eng::LabelBMFont* cvChouKaScreens::ReplaceWithNameLabel(eng::Sprite* placeholder) {
    eng::Node* parent = placeholder ? placeholder->getParent() : nullptr;
    // A sprite without a parent also gives null, and the placeholder is not touched until the
    // label exists.
    eng::LabelBMFont* label = parent ? eng::LabelBMFont::create("", kNameFont) : nullptr;
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    label->setPosition(placeholder->getPosition());
    label->setScaleX(placeholder->getScaleX());
    label->setScaleY(placeholder->getScaleY());
    parent->addChild(label);
    // Comes last, since leaving the parent may drop the sprite's last reference and its position
    // and scales are read above.
    placeholder->removeFromParent();
    return label;
}

void cvChouKaScreens::AddOverlay(kxCcbControl* screen, eng::Node* parent, eng::Armature* armature) {
    eng::gui::TouchGroup* group = eng::gui::TouchGroup::create();
    // The offset is relative: a screen at priority 0 gets a group at -128.
    group->setTouchPriority(screen->getTouchPriority() - kOverlayPriorityAhead);
    eng::gui::Layout* panel = eng::gui::Layout::create();
    panel->setContentSize(eng::Size(3840.0f, 2160.0f));
    group->addWidget(panel);
    if (parent) parent->addChild(group, kOverlayZ, kOverlayTag);
    // Measured from the panel's corner, not its centre, which would be (1920, 1080).
    armature->setPosition(640.0f, 360.0f);
    panel->addChild(armature, kOverlayZ);
}

void cvChouKaScreens::ShowPortrait(eng::Armature* armature, const PetTable_s* record) {
    eng::Bone* bone = armature ? armature->getBone(kPortraitBone) : nullptr;
    if (!bone || !record) return;
    // The sheets must be loaded before the portrait sprite is created from them.
    cvLoadCardResource::LoadBigCarListResource();
    bone->addDisplay(cvLoadCardResource::CreateSprite(cvLoadCardResource::GetCarPortraitHalfImageByID(record->res_portrait)), 0);
    bone->changeDisplayWithIndex(0, true);
}

void cvChouKaScreens::AddLightRing(eng::Node* parent) {
    if (!parent) return;
    eng::Armature* ring = eng::Armature::create("guangquan");
    // The loop is asked for explicitly here, whereas Play leaves it to the animation data.
    ring->getAnimation()->play("Animation1", -1, -1, 1);
    ring->setScale(kRingScale);
    parent->addChild(ring);
}

void cvChouKaScreens::Play(eng::Armature* armature, const char* movement) {
    armature->getAnimation()->play(movement, eng::ArmatureAnimation::kDefault, eng::ArmatureAnimation::kDefault,
                                   eng::ArmatureAnimation::kDefault);
}

bool cvChouKaScreens::IsEnd(eng::MovementEventType type) {
    // Play leaves looping to the data, so the end may be reported as either event.
    return type == eng::MovementEventType::Complete || type == eng::MovementEventType::LoopComplete;
}
