#pragma once
// The first-generation pet detail screen: the pet's large card face and one
// of three pages, cycled by one button: a scrollable list of its attributes,
// its skills (up to five slots and the detail of the chosen one with its next
// level), and an equipment page. It shows nothing of a pet until it is given a
// record; from then on the player's pet updates keep it current (UpdateData).
#include <string>

#include "engine/ScrollView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
class Label;
class Sprite;
}
class CardIndoObject;
class cvCardLineLayer;
class cvPet;

class cvCardInfoMainLayer : public kxCcbControl, public eng::ScrollViewDelegate {
public:
    static constexpr int kSkillSlots = 5;
    static constexpr int kSkillStarTag = 1000;      // + k: star k of the shown skill, in mSkillNode
    static constexpr int kEquipmentSlotTag = 1000;  // + k: slot mark k, in mEquipmentNode
    static constexpr int kAttributeNodeTag = 101;   // the lines' node in the scroll container
    static constexpr float kLineX = 50.0f;
    static constexpr int kLineGap = 10;

    static cvCardInfoMainLayer* create();
    ~cvCardInfoMainLayer() override;
    // The plain initialisation; the screen claims touches at priority 0.
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Skill levels, then card face, description and attributes, then skill slot 1.
    void SetLineDataShow(CardIndoObject* record);
    // Shows the kept pet again (keeping the shown skill slot); nothing when
    // the pet has left the player's state.
    void UpdateData();
    // Keeps the record's pet and shows its skill slots with their levels.
    void UpdataSkillLev(CardIndoObject* record);
    // The skill of slot index + 1 with its next level; an index beyond the
    // pet's skills or a skill the table lacks changes nothing.
    void ShowSkill(int index);
    // Description, card face and attribute list of the record's pet.
    void SetNodeAttribut(CardIndoObject* record);
    // Advances the page flag (0 attributes, 1 skills, 2 equipment) and answers it.
    int GetCurrentFlage();
    // Slot marks 1 to 3 visible for a count of at least 1 to 3.
    void SetEquipment(int count);
    void ShowEquipment(int index);

    // The attribute list: rebuilt for the pet (emptied when there is none),
    // then laid out in the scroll view.
    void InitAttributeView(const cvPet* pet);
    void CreateLabelTTFAndAddToArray(const char* key, const std::string& valueText);
    void AttributeScrollverViewLoadData();
    void CreateAttributeScrollerView();

    void scrollViewDidScroll(eng::ScrollView* view) override;

    void OnBtnClose(eng::Ref* sender);
    void OnRoleValueBtn(eng::Ref* sender);
    void OnIgnoredMenu(eng::Ref* sender);
    void OnClickSkill1Btn(eng::Ref* sender, unsigned int event);
    void OnClickSkill2btn(eng::Ref* sender, unsigned int event);
    void OnClickSkill3Btn(eng::Ref* sender, unsigned int event);
    void OnClickSkill4btn(eng::Ref* sender, unsigned int event);
    void OnClickSkill5btn(eng::Ref* sender, unsigned int event);
    void OnIgnoredControl(eng::Ref* sender, unsigned int event);

    int GetPageFlag() const { return mPageFlag; }
    int GetPetThisId() const { return mPetThisId; }
    int GetShownSkill() const { return mShownSkill; }
    const std::string& GetLevelSuffix() const { return mLevelSuffix; }
    eng::Array* GetAttributeLines() const { return mAttributeLines; }
    eng::ScrollView* GetAttributeScrollView() const { return mAttributeScrollView; }

    cvCardLineLayer* mCarNode = nullptr;
    eng::Node* mNodeAttribute = nullptr;
    eng::Label* mTextDesc = nullptr;
    // The attribute labels of the layout; only mCardInfo_ArmorGrow is used, as
    // the style of the attribute lines.
    eng::Label* mCardInfo_hp = nullptr;
    eng::Label* mCardInfo_ArmorGrow = nullptr;
    eng::Label* mCardInfo_innerGrow = nullptr;
    eng::Label* mCardInfo_dexterousGrow = nullptr;
    eng::Label* mCardInfo_armPower = nullptr;
    eng::Label* mCardInfo_inner = nullptr;
    eng::Label* mCardInfo_dexterous = nullptr;
    eng::Label* mCardInfo_outPower = nullptr;
    eng::Label* mCardInfo_innerPower = nullptr;
    eng::Label* mCardInfo_out_armor = nullptr;
    eng::Label* mCardInfo_innerResistance = nullptr;
    eng::Label* mCardInfo_outCrit = nullptr;
    eng::Label* mCardInfo_begin_speed = nullptr;
    eng::Label* mCardInfo_innerCrit = nullptr;
    eng::Label* mCardInfo_parry = nullptr;
    eng::Label* mCardInfo_hitRate = nullptr;
    eng::Label* mCardInfo_dodge = nullptr;
    eng::Label* mCardInfo_suckblood = nullptr;
    eng::Label* mCardInfo_treatmentEffect = nullptr;
    eng::Label* mCardInfo_armorBreakPoint = nullptr;
    eng::Node* mSkillNode = nullptr;
    eng::Label* mSkillLvLabel = nullptr;
    eng::Label* mSkillName = nullptr;
    eng::Label* mRquestLv = nullptr;
    eng::Label* mDesc = nullptr;
    eng::Label* mNextDesc = nullptr;
    eng::Label* mNextRquestLv = nullptr;
    eng::Label* mNextLevLabel = nullptr;
    eng::Label* mNextLevNeedLabel = nullptr;
    eng::Sprite* mSkillIcon[kSkillSlots] = {};
    eng::Label* mSkillLevel[kSkillSlots] = {};
    eng::Node* mEquipmentNode = nullptr;
    eng::Label* mEquipmentName = nullptr;
    eng::Label* mEquipmentReuestLv = nullptr;
    eng::Label* mEquipmentRequestRace = nullptr;
    eng::Label* mEquipmentHp = nullptr;
    eng::Label* mEquipmentDisc = nullptr;
    eng::Sprite* mWeaponIcon = nullptr;
    eng::Sprite* mArmorIcon = nullptr;
    eng::Sprite* mShooesIcon = nullptr;
    eng::Sprite* mShowEquipmentIcon = nullptr;
    eng::Node* mControlNode = nullptr;
    eng::Node* mAttributeScrollNode = nullptr;
    eng::Node* mTextNode = nullptr;
    eng::Node* mDescNode = nullptr;

protected:
    cvCardInfoMainLayer() = default;
    // "%d%s" of a number and the level suffix.
    std::string WithSuffix(int value) const;

    int mPageFlag = 0;
    int mPetThisId = 0;
    int mShownSkill = 0;
    std::string mLevelSuffix;
    eng::Array* mAttributeLines = nullptr;         // text labels, owned for the screen's life
    eng::ScrollView* mAttributeScrollView = nullptr;  // a child of mAttributeScrollNode
};

class cvCardInfoMainLayerLoader : public kxScreenLoader<cvCardInfoMainLayer, cvCardInfoMainLayerLoader> {};
