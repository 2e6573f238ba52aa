#pragma once
// One row of the item picker: the item's icon, name, count or level, a soul
// jade's attribute bonus, and the put-in button, whose user data is the row's
// item id. The put-in hands the id to the open fusion screen and furnace,
// reserves the item there (one fewer in its shown count, or its select mark)
// and closes the open picker.
#include <string>

#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class MenuItemImage;
class Sprite;
}
class cvEquipItem;
class cvGoodsItem;

class cvDanyaoItemLayer : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/chongwu/hecheng/danyaotiao40.ccbi";
    static constexpr float kEquipIconScale = 0.624f;

    static cvDanyaoItemLayer* create();
    ~cvDanyaoItemLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    // The put-in enabled, the count area hidden.
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // A material row: count, name, icon.
    void ShowDanyaoList(cvGoodsItem* item);
    // A soul-jade row: count, name, icon and its attribute bonus.
    void ShowHunyuList(cvGoodsItem* item);
    // The jade's goods-table effect entries "kind,attribute,value;...": the
    // last entry's attribute label and value stay shown.
    void SetHunyuAttr(cvGoodsItem* item);
    // An equipment row: name, icon at 0.624, grade.
    void ShowEquipList(cvEquipItem* item);
    // The row's item id, kept on the put-in button.
    void SetDataInfo(int id);
    int GetDataInfo() const;

    void OnBtnPutIn(eng::Ref* sender);
    void OnBtnSprClick(eng::Ref* sender);

    // The UI text of "PET_ATTR_PROPERTY_" + the code of an attribute id 1 to
    // 22; the empty text for any other id.
    static std::string GetPetAttrLabelByTag_inlay(int id);

    eng::MenuItemImage* mBtnPutIn = nullptr;
    eng::MenuItemImage* mBtnSprClick = nullptr;
    eng::Sprite* mSprIcon = nullptr;
    eng::Label* mLabName = nullptr;
    eng::Label* mLabHunyuProperty = nullptr;
    eng::Label* mLabHunyuPropertyNum = nullptr;
    eng::Label* mLabEquipName = nullptr;
    eng::Label* mLabLv = nullptr;
    eng::Label* mLabItemNum = nullptr;
    eng::Node* mNodeHunyun = nullptr;
    eng::Node* mNodeEquip = nullptr;
    eng::Node* mNodeLabNum = nullptr;

protected:
    cvDanyaoItemLayer() = default;
    void ShowGoods(cvGoodsItem* item);
};

class cvDanyaoItemLayerLoader : public kxScreenLoader<cvDanyaoItemLayer, cvDanyaoItemLayerLoader> {};
