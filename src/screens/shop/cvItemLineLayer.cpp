/*
 * The cell turns a kind and an id into a sprite frame name and a display name, taken from the pet
 * or the goods table, and puts them on its icon and label. Loading the layout only places the cell
 * and loads the head images; it stays as laid out until SetIcon is called.
 */
#include "screens/shop/cvItemLineLayer.h"

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/PetTable_s.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvItemLineLayer", cvItemLineLayerLoader)

cvItemLineLayer* cvItemLineLayer::create() { return kxNewScreen<cvItemLineLayer>(); }

cvItemLineLayer::~cvItemLineLayer() { kxReleaseMembers(mItemIcon, mItemName); }

bool cvItemLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mItemIcon) || KX_BIND(name, node, mItemName);
}

eng::MenuSelector cvItemLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvItemLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvItemLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    cvLoadCardResource::LoadHeadResource();
}

void cvItemLineLayer::SetIcon(int kind, int id) {
    std::string frame, name;
    // Both texts are worked out before either widget is touched, so a failed lookup cannot leave a
    // new icon beside an old name.
    if (kind == 0) {
        const PetTable_s* pet = CXmlReader::GetInstance()->GetPetTable(id);
        if (!pet) return;
        frame = cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait);
        name = pet->name;
    } else if (kind == 1) {
        const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(id);
        if (!goods) return;
        // A goods resource of "abc" gives the frame "abc.png".
        frame = goods->resource + ".png";
        name = goods->name;
    } else {
        return;
    }
    if (mItemIcon) cvLoadCardResource::ShowFrame(mItemIcon, frame);
    if (mItemName) mItemName->setString(name);
}
