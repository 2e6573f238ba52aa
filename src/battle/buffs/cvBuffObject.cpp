/*
 * Shared life of all buffs: init reads the skill record, RunBuffAni shows the armature, and
 * CountDown or RoundStep uses up the counter until the buff has the controller remove it.
 * Attribute changes are noted as they are applied so that Dismiss can reverse them. Dismiss is the
 * single way out, reached from the controller or the destructor.
 */
#include "battle/buffs/cvBuffObject.h"

#include "ai/Actor.h"
#include "ai/BattleEngine.h"
#include "ai/Monster.h"
#include "base/table/CXmlReader.h"
#include "base/table/SkillTable_s.h"
#include "base/table/StringParsing.h"
#include "battle/buffs/cvBuffController.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Sprite.h"
#include "state/entity/kxActor.h"
#include "state/mgr/kxActorMgr.h"

namespace {
constexpr int kMonsterTroop = 6;
}

cvBuffObject::cvBuffObject(cvBuffController* controller, buffstate kind) : m_controller(controller), m_kind(kind) {}

// Qualified because the derived part is already gone here; it does nothing if the controller
// dismissed the buff earlier.
cvBuffObject::~cvBuffObject() { cvBuffObject::Dismiss(); }

bool cvBuffObject::init(int skillId) {
    m_skillId = skillId;
    m_record = CXmlReader::GetInstance()->GetSkillMapTable(skillId);
    if (!m_record) return false;
    // The unit depends on the step a buff uses: CountDown spends it as milliseconds, RoundStep as
    // rounds.
    m_counter = m_record->round;
    m_armatureName = m_record->buff_ani;
    return true;
}

ai::Actor* cvBuffObject::GetActor() const { return m_controller ? m_controller->GetActor() : nullptr; }

kxActor* cvBuffObject::Sprite() const {
    ai::Actor* actor = GetActor();
    if (!actor || !kxActorMgr::HasInst()) return nullptr;
    return kxActorMgr::GetInst()->GetActorByID(actor->GetUid(), kMonsterTroop);
}

// 0 can also be a real tag, which is why m_hasRoundTag separately records whether one was stored.
int cvBuffObject::RoundTag() const {
    ai::Actor* actor = GetActor();
    ai::BattleEngine* engine = actor ? actor->GetEngine() : nullptr;
    return engine ? engine->GetRoundTag() : 0;
}

void cvBuffObject::AddArmatureFile(const std::string& file) {
    eng::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
}

void cvBuffObject::RunBuffAni() {
    kxActor* sprite = Sprite();
    // A buff without a sprite or armature name still works, just unseen.
    if (!sprite || !sprite->getSpr() || m_armatureName.empty()) return;
    AddArmatureFile("img/monster/buff/" + m_armatureName + "/" + m_armatureName + ".ExportJson");
    // The previous armature has to leave first, or the assignment below would lose track of it
    // while it stays on the sprite.
    StopBuffAni();
    eng::Armature* armature = eng::Armature::create(m_armatureName);
    eng::assignRetained(m_armature, armature);
    sprite->getSpr()->addChild(armature, 10, kArmatureTagBase + m_kind);
    armature->getAnimation()->play("hit");
    armature->getAnimation()->setMovementEventCallFunc(this, eng::movementEventSelector(&cvBuffObject::changeAni));
}

void cvBuffObject::changeAni(eng::Armature* armature, eng::MovementEventType type, const std::string& movement) {
    // Once the "hit" has played, "buff" loops for as long as the buff lasts.
    bool ended = type == eng::MovementEventType::Complete || type == eng::MovementEventType::LoopComplete;
    if (armature && ended && movement == "hit") armature->getAnimation()->play("buff", -1, -1, 1);
}

void cvBuffObject::StopBuffAni() {
    if (!m_armature) return;
    // The callback points at this buff, so it is cut before the armature goes; otherwise an
    // armature kept alive elsewhere could call a destroyed buff.
    m_armature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    m_armature->removeFromParent();
    eng::releaseAndClear(m_armature);
}

void cvBuffObject::Dismiss() {
    if (m_dismissed) return;
    // Set before the work, so repeated calls cannot give attributes back twice.
    m_dismissed = true;
    StopBuffAni();
    GiveBackAttributes();
}

bool cvBuffObject::CountDown(float ms) {
    // The test comes before the subtraction, so the step that reaches zero still counts. With 30
    // left and steps of 16, the counter goes to 14, then -2, and the third call removes the buff.
    if (m_counter < 1) {
        RemoveSelf();
        return false;
    }
    m_counter = static_cast<int>(static_cast<float>(m_counter) - ms);
    return true;
}

bool cvBuffObject::RoundStep() {
    int tag = RoundTag();
    // Further calls within the same round change nothing and return false, which therefore does
    // not by itself mean the buff ended.
    if (m_hasRoundTag && tag == m_roundTag) return false;
    m_roundTag = tag;
    m_hasRoundTag = true;
    int before = m_counter--;
    // A counter of 2 survives the first round and ends in the second.
    if (before >= 2) return true;
    StopBuffAni();
    RemoveSelf();
    return false;
}

void cvBuffObject::RemoveSelf() {
    // This may drop the last reference, so callers outside a retained walk should not touch the
    // buff afterwards.
    if (m_controller) m_controller->RemoveBuff(m_kind);
}

void cvBuffObject::AddBonus(int attribute, int amount) {
    ai::Monster* monster = dynamic_cast<ai::Monster*>(GetActor());
    if (!monster) return;
    monster->AddMonsterExtraProperty(amount, attribute);
    // Noted only when a Monster received it, and summed for repeated attributes, so the amount
    // given back matches the amount applied.
    m_bonuses[attribute] += amount;
}

void cvBuffObject::AddPenalty(int attribute, int amount) {
    ai::Monster* monster = dynamic_cast<ai::Monster*>(GetActor());
    if (!monster) return;
    monster->AddMonsterExtraProperty(-amount, attribute);
    // Stored with its sign turned, so giving it back adds the value as it stands.
    m_penalties[attribute] += amount;
}

int cvBuffObject::AttributeChange(int attribute) const {
    auto bonus = m_bonuses.find(attribute);
    auto penalty = m_penalties.find(attribute);
    return (bonus != m_bonuses.end() ? bonus->second : 0) + (penalty != m_penalties.end() ? penalty->second : 0);
}

void cvBuffObject::GiveBackAttributes() {
    ai::Monster* monster = dynamic_cast<ai::Monster*>(GetActor());
    if (monster) {
        for (const auto& bonus : m_bonuses) monster->AddMonsterExtraProperty(-bonus.second, bonus.first);
        for (const auto& penalty : m_penalties) monster->AddMonsterExtraProperty(penalty.second, penalty.first);
    }
    // Cleared even without a Monster, so nothing remains to be given back later.
    m_bonuses.clear();
    m_penalties.clear();
}

// "1,50;2,30" becomes {1,50} and {2,30}; empty text and "0" both mean no entries.
std::vector<std::vector<int>> cvBuffObject::Entries(const std::string& text) {
    std::vector<std::vector<int>> entries;
    if (text.empty() || text == "0") return entries;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        // Empty pieces are skipped, so a trailing semicolon adds no entry.
        if (!piece.empty()) {
            std::vector<int> numbers;
            size_t from = 0;
            while (from <= piece.size()) {
                size_t comma = piece.find(',', from);
                if (comma == std::string::npos) comma = piece.size();
                numbers.push_back(StringToInt(piece.substr(from, comma - from)));
                from = comma + 1;
            }
            entries.push_back(numbers);
        }
        // After the last piece this passes the text's size and ends the loop.
        start = end + 1;
    }
    return entries;
}
