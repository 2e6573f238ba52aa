#include "battle/view/ClientBattleHost.h"

#include "core/flow/GameWorld.h"
#include "core/table/CXmlReader.h"
#include "core/utils/PlaceholderCalls.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"

namespace {
const bool kRegistered = (ai::BattleHost::Register(ClientBattleHost::Instance()), true);
}  // namespace

ClientBattleHost* ClientBattleHost::Instance() {
    static ClientBattleHost* instance = new ClientBattleHost;
    return instance;
}

int ClientBattleHost::GetBattleMode() { return GameWorld::GetInst()->getBattleMode(); }

int ClientBattleHost::GetBattleRound() { return GameWorld::GetInst()->getBattleRound(); }

bool ClientBattleHost::GetBattlePause() { return GameWorld::GetInst()->getBattlePause(); }

int ClientBattleHost::GetFrameWidth() { return GameWorld::GetInst()->getFrameWidth(); }

int ClientBattleHost::GetTotalAnger() { return GameWorld::g_battelTotalAnger; }

void ClientBattleHost::SetTotalAnger(int anger) { GameWorld::g_battelTotalAnger = anger; }

void ClientBattleHost::refreshBattleMain() { RecordPlaceholderCall("kxGameMap::refreshBattleMain"); }

void ClientBattleHost::ShowBiShaPreAni(int petThisId) {
    (void)petThisId;
    RecordPlaceholderCall("kxGameMap::ShowBiShaPreAni");
}

void ClientBattleHost::UseBiShaJi(int petThisId) {
    (void)petThisId;
    RecordPlaceholderCall("kxGameMap::UseBiShaJi");
}

void ClientBattleHost::ComboUpdate() { RecordPlaceholderCall("kxGameMap::ComboUpdate"); }

void ClientBattleHost::SetUltimateSkillHitCount(float damage, float bonus) {
    (void)damage;
    (void)bonus;
    RecordPlaceholderCall("kxGameMap::SetUltimateSkillHitCount");
}

void ClientBattleHost::ShowDialog(int step) {
    (void)step;
    RecordPlaceholderCall("kxGameMap::ShowDialog");
}

void ClientBattleHost::PauseAllAnimations(int uid, int kind) {
    (void)uid;
    (void)kind;
    RecordPlaceholderCall("kxActor::PauseAllAnimations");
}

void ClientBattleHost::ResumeAllAnimations(int uid, int kind) {
    (void)uid;
    (void)kind;
    RecordPlaceholderCall("kxActor::ResumeAllAnimations");
}

void ClientBattleHost::SetDark(int uid, int kind) {
    (void)uid;
    (void)kind;
    RecordPlaceholderCall("kxActor::SetDark");
}

void ClientBattleHost::SetUnDark(int uid, int kind) {
    (void)uid;
    (void)kind;
    RecordPlaceholderCall("kxActor::SetUnDark");
}

const ai::SkillRecord* ClientBattleHost::GetSkillMapTable(int id) {
    const SkillTable_s* table = CXmlReader::GetInstance()->GetSkillMapTable(id);
    if (!table) {
        mSkills.erase(id);
        return nullptr;
    }
    auto it = mSkills.find(id);
    if (it != mSkills.end() && it->second.first == table) return &it->second.second;
    ai::SkillRecord record;
    record.id = table->id;
    record.name = table->name;
    record.level = table->level;
    record.type = table->type;
    record.target = table->target;
    record.mode = table->mode;
    record.harm = table->harm;
    record.state = table->state;
    record.state_own = table->state_own;
    record.state_mode = table->state_mode;
    record.passive_skill_activated_condition = table->passive_skill_activated_condition;
    record.cooltime = table->cooltime;
    record.ani = table->ani;
    record.case_type = table->case_type;
    record.action = table->action;
    record.ratio = table->ratio;
    auto& entry = mSkills[id];
    entry = std::make_pair(table, record);
    return &entry.second;
}

void ClientBattleHost::ShowMessageBox(const std::string& text, const std::string& title) { eng::MessageBox(text, title); }

void ClientBattleHost::Log(const std::string& text) { eng::log("[INFO] %s", text.c_str()); }
