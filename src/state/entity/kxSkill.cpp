/*
 * Fills a skill from two separate messages and turns its table row into text. The two parsers
 * write different fields, so either can run without disturbing what the other stored. The
 * role-skill record is looked up here from the system id, while the CSV row behind the level,
 * activity and description methods has to be set from outside. Until it is set, those methods
 * answer with 0, false or a placeholder text.
 */
#include "state/entity/kxSkill.h"

#include <cstdio>
#include <set>
#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/csvSkill_s.h"
#include "base/table/kxCsvMgr.h"
#include "base/table/kxCsvSkill.h"
#include "base/table/kxCsvUiText.h"
#include "engine/String.h"
#include "protos/CltOther.pb.h"
#include "svcommon/protos/skill_info.pb.h"

namespace {

constexpr unsigned int kTitleColor = 0xFFF5B3;  // (255, 245, 179)
constexpr int kTitleSize = 26;
constexpr const char* kTitleFont = "Thonburi";
constexpr const char* kNoRecord = "(null)";

std::string uiText(const char* key) { return kxCsvMgr::GetInst()->GetCsvUiText()->GetByID(key)->text; }

// Whether the printf conversions of a text are exactly `expected` ("sd": one
// %s, then one %d); "%%" is plain text. A table text is then safe to use as
// the format of those arguments.
bool conversionsAre(const std::string& format, const std::string& expected) {
    // Collects the character right after each percent sign: "%s Lv%d" gives "sd" and passes. A
    // width or flag is collected as well, so "%5d" gives "5" and is refused.
    std::string found;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // A lone percent sign at the end is an incomplete conversion, so the text is refused.
        if (i + 1 >= format.size()) return false;
        char c = format[++i];
        if (c != '%') found += c;
    }
    return found == expected;
}

// A text section of the rich-text label: colour, size, font and style, then the text.
std::string richTextSection(const std::string& text, unsigned int color, int size, const char* font, int style) {
    char head[96];
    // Only the head is formatted, so the text may have any length and may contain percent signs.
    // The title's values give "<t|c:fff5b3|s:26|f:Thonburi|t:0|".
    std::snprintf(head, sizeof head, "<t|c:%x|s:%d|f:%s|t:%d|", color, size, font, style);
    return head + text + ">";
}

}  // namespace

// The caller must retain the skill to keep it beyond the current autorelease pool.
kxSkill* kxSkill::Create() {
    kxSkill* skill = new kxSkill;
    skill->init();
    skill->autorelease();
    return skill;
}

// Both levels and both open types restart from the server's values, overwriting any that were set
// separately. The system id is stored before the lookup that uses it, and an unknown id leaves the
// record null without changing the result.
bool kxSkill::ParseCltRoleSkillData(const cl::CltRoleSkillData& data) {
    m_skillSysId = static_cast<int>(data.sys_id());
    m_skillType = static_cast<int>(data.type());
    m_skillCurLV = static_cast<int>(data.cur_level());
    m_skillNewCurLV = m_skillCurLV;
    m_skillEffect = static_cast<int>(data.effect());
    m_skillOpenType = static_cast<int>(data.open_flag());
    m_skillSetOpenType = m_skillOpenType;
    LoadSkillLocalData();
    return true;
}

// Leaves the system id, the levels and both table records alone, so this does not choose a CSV row
// for the skill id.
bool kxSkill::FromBasicMessage(const solvane::CSkill& skill) {
    m_skillId = skill.skill_id();
    m_treeSlot = skill.tree_slot();
    m_panelSlot = skill.panel_slot();
    m_learnNext = skill.can_learn_next();
    m_opened = skill.is_get();
    m_using = skill.is_using();
    return true;
}

bool kxSkill::LoadSkillLocalData() {
    m_roleSkillRecord = CXmlReader::GetInstance()->GetRoleSkillMapTable(m_skillSysId);
    return m_roleSkillRecord != nullptr;
}

int kxSkill::GetLvByID(int) const {
    return m_skillNewCurLV;
}

bool kxSkill::IsActive() const { return m_csvSkill && m_csvSkill->active == 1; }

int kxSkill::GetLevel() const { return m_csvSkill ? m_csvSkill->level : 0; }

// A chain of next-level ids that comes back to a row it passed ends there, so
// a table with a loop cannot hang the caller.
int kxSkill::GetMaxLevel() const {
    const csvSkill_s* record = m_csvSkill;
    if (!record) return 0;
    const kxCsvSkill* table = kxCsvMgr::GetInst()->GetCsvSkill();
    // The starting row counts as passed, so a row naming itself as next ends the walk at once.
    // With rows 1 to 2 to 3 and back to 1, the result is the level of row 3.
    std::set<const csvSkill_s*> seen{record};
    while (const csvSkill_s* next = table->GetByID(record->nextId)) {
        if (!seen.insert(next).second) break;
        record = next;
    }
    return record->level;
}

eng::String* kxSkill::GetDescription() const {
    return m_csvSkill ? GetCsvDescription(m_csvSkill, false) : eng::String::create(kNoRecord);
}

eng::String* kxSkill::GetCsvDescription(const csvSkill_s* record, bool withTitle) {
    if (!record) return eng::String::create(kNoRecord);
    std::string title;
    if (withTitle) {
        std::string format = uiText("UI_Skill_NameLevel");
        // The format comes from a table, and a wrong conversion would make snprintf read arguments
        // of the wrong type. A text that fails the check becomes the title as it stands, without
        // name and level.
        if (conversionsAre(format, "sd")) {
            char text[512];
            // A title longer than the buffer is cut, not written past its end.
            std::snprintf(text, sizeof text, format.c_str(), record->name.c_str(), record->level);
            title = text;
        } else {
            title = format;
        }
        title = richTextSection(title, kTitleColor, kTitleSize, kTitleFont, 0);
    }
    std::string mana = uiText("UI_Skill_CostMana") + std::to_string(record->costMana);
    // The table value is in thousandths of a second, so 3000 is shown as 3.
    std::string cool = uiText("UI_Skill_ColdTime") + std::to_string(record->coolTime / 1000) + uiText("UI_Sec");
    // The first line break is added even without a title, which keeps the description on the
    // second line.
    return eng::String::create(title + "\n" + record->desc + "\n" + mana + "\n" + cool);
}

eng::String* kxSkill::ToString() const {
    char text[2048];
    // Without a CSV row the name is printed as the placeholder; text beyond the buffer is cut.
    std::snprintf(text, sizeof text, "Skill:[ID:[%d], Name:[%s], Tree:[%d], Panel:[%d], Opened:[%s], Using:[%s]]",
                  m_skillId, m_csvSkill ? m_csvSkill->name.c_str() : kNoRecord, m_treeSlot, m_panelSlot,
                  m_opened ? "true" : "false", m_using ? "true" : "false");
    return eng::String::create(text);
}
