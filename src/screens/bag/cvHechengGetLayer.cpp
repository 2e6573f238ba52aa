/*
 * Presents the result of a synthesis as one icon and one name. Loading the layout also loads the
 * head pictures, so ShowInfo should be called after that. ShowInfo picks the table by result kind,
 * gathers name, frame and scale, and only then touches the widgets.
 */
#include "screens/bag/cvHechengGetLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvHechengGetLayer", cvHechengGetLayerLoader)

cvHechengGetLayer* cvHechengGetLayer::create() { return kxNewScreen<cvHechengGetLayer>(); }

cvHechengGetLayer::~cvHechengGetLayer() { kxReleaseMembers(mSprIcon, mLabName); }

bool cvHechengGetLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvHechengGetLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // The chain stops at the first bind that accepts the name; a name none of them accepts returns
    // false.
    return BindRootNode(name, node) || KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mLabName);
}

eng::MenuSelector cvHechengGetLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvHechengGetLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvHechengGetLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvLoadCardResource::LoadHeadResource();
}

void cvHechengGetLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

// The lookups return early before a widget is changed, so a failed call cannot leave a new name
// beside an old icon.
void cvHechengGetLayer::ShowInfo(int kind, int id) {
    std::string name, frame;
    float scale = 1.0f;
    if (kind == kResultPet) {
        const PetTable_s* pet = CXmlReader::GetInstance()->GetPetTable(id);
        if (!pet) return;
        name = pet->name;
        // Pets go through the portrait id to find their small head, while equipment names its
        // frame directly: resource "sword" gives "sword.png".
        frame = cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait);
        scale = 1.08f;
    } else if (kind == kResultEquipment) {
        const EquipmentTable_s* equipment = CXmlReader::GetInstance()->GetEquipmentTable(id);
        if (!equipment) return;
        name = equipment->name;
        frame = equipment->resource + ".png";
        scale = 1.25f;
    } else {
        return;
    }
    if (mLabName) mLabName->setString(name);
    if (mSprIcon) {
        cvLoadCardResource::ShowFrame(mSprIcon, frame);
        // The scale is set along with the frame on each successful call, so showing equipment
        // after a pet replaces 1.08 with 1.25 and does not multiply them.
        mSprIcon->setScale(scale);
    }
}
