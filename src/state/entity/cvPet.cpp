/*
 * Builds a pet from a server message and computes its fighting capacity from the attributes.
 * ParseCltPet fills ids, skill lists and attributes, then looks up the table record.
 * FreshFightingCapacity is a separate step: parsing does not call it, so the stored capacity stays
 * as it was until someone does.
 */
#include "state/entity/cvPet.h"

#include <cstdint>
#include <cstdio>

#include "base/table/CXmlReader.h"
#include "base/utils/MiscUtil.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "protos/CltPet.pb.h"

namespace {

// Appends the ids the skill table has; reports and skips the others.
void fillSkills(eng::Array* skills, const google::protobuf::RepeatedField<uint32_t>& ids, bool logEach) {
    // Emptied rather than replaced, so a second parse leaves no old ids and the array object stays
    // the same for anyone holding it.
    skills->removeAllObjects();
    CXmlReader* tables = CXmlReader::GetInstance();
    for (uint32_t raw : ids) {
        int id = static_cast<int>(raw);
        if (logEach) eng::log("--ParseCltPet pet-skills_size:%d--", id);
        // An id unknown to the table is left out, so the list can be shorter than the message and
        // positions in the two need not match.
        if (tables->GetSkillMapTable(id)) {
            skills->addObject(eng::Integer::create(id));
        } else {
            char text[64];
            std::snprintf(text, sizeof text, "can not find skillid %d", id);
            MiscUtil::DetailErrorMessageBox(text, "", __FILE__, __LINE__);
        }
    }
}

}  // namespace

cvPet* cvPet::Create() {
    cvPet* pet = new cvPet;
    if (!pet->init()) {
        // Deleted directly, since the pet has not been handed to the autorelease pool yet.
        delete pet;
        return nullptr;
    }
    pet->autorelease();
    return pet;
}

// Both lists are retained here and released in the destructor, which keeps them alive as long as
// the pet holds them.
cvPet::cvPet() : m_petSkills(eng::Array::create()), m_petUltimateSkills(eng::Array::create()) {
    m_petSkills->retain();
    m_petUltimateSkills->retain();
}

cvPet::~cvPet() {
    eng::releaseAndClear(m_petSkills);
    eng::releaseAndClear(m_petUltimateSkills);
}

void cvPet::setPetSkills(eng::Array* skills) { eng::assignRetained(m_petSkills, skills); }
void cvPet::setPetUltimateSkills(eng::Array* skills) { eng::assignRetained(m_petUltimateSkills, skills); }

bool cvPet::ParseCltPet(const cl::CltPet& pet) {
    m_roleId = static_cast<int>(pet.role_id());
    m_petThisId = static_cast<int>(pet.pet_id());
    m_petBaseId = static_cast<int>(pet.sys_id());
    // fillSkills uses the list without a null check, so a list that is null by now is created
    // anew.
    if (!m_petSkills) setPetSkills(eng::Array::create());
    if (!m_petUltimateSkills) setPetUltimateSkills(eng::Array::create());
    fillSkills(m_petSkills, pet.sys_skillid(), true);
    fillSkills(m_petUltimateSkills, pet.sys_inborn_skillid(), false);
    for (const cl::CltItem& item : pet.attr_list()) {
        // The label is tested while still unsigned, before the cast to int. A new attribute id
        // above 22 is dropped here until kCount grows with the enum.
        if (item.label() < 1 || item.label() > static_cast<uint32_t>(cvPetProperty_s::kCount)) continue;
        int label = static_cast<int>(item.label());
        int value = static_cast<int>(item.value());
        m_petProperty.Set(label, value);
        if (label == PET_ATTR_PROPERTY_XXLV && value != 0) eng::log("PET_ATTR_XXLV:%d", value);
    }
    LoadPetLocalData();
    return true;
}

bool cvPet::LoadPetLocalData() {
    // setPetBaseId does not refresh this record, so call this again after changing the base id.
    m_record = CXmlReader::GetInstance()->GetPetTable(m_petBaseId);
    return m_record != nullptr;
}

// The running sum is a float; each weighted term is formed in double and the
// sum is narrowed back to float after every step, so the result matches the
// figures the server and the pet screens expect to the unit.
int cvPet::FreshFightingCapacity() {
    // Worked example: level 10, HP 1000, BL 100 and all else 0 give 30 + 50 + 60 = 140.
    const cvPetProperty_s& p = m_petProperty;
    auto add = [](float s, double term) { return static_cast<float>(static_cast<double>(s) + term); };
    auto attr = [&p](PET_ATTR_PROPERTY id) { return static_cast<double>(p.Get(id)); };
    auto growth = [&p](PET_ATTR_PROPERTY id) { return static_cast<double>(p.Get(id) / 1000); };

    // The integer products are formed in 64 bits: a hostile level cannot overflow them.
    float s = static_cast<float>(static_cast<int64_t>(p.Get(PET_ATTR_PROPERTY_LV)) * 3) + 0.0f;
    // The division by 1000 inside growth is an integer one, so a stored 2500 counts as 2 and adds
    // 4.4.
    s = add(s, growth(PET_ATTR_PROPERTY_BLCZ) * 2.2);
    s = add(s, growth(PET_ATTR_PROPERTY_LQCZ) * 2.2);
    s = add(s, growth(PET_ATTR_PROPERTY_NXCZ) * 2.2);
    s = add(s, attr(PET_ATTR_PROPERTY_HP) * 0.05);
    s = add(s, attr(PET_ATTR_PROPERTY_BL) * 0.6);
    s = add(s, attr(PET_ATTR_PROPERTY_LQ) * 0.6);
    s = add(s, attr(PET_ATTR_PROPERTY_NX) * 0.6);
    s = add(s, attr(PET_ATTR_PROPERTY_WGQD) * 0.3);
    s = add(s, attr(PET_ATTR_PROPERTY_NGQD) * 0.3);
    s = add(s, attr(PET_ATTR_PROPERTY_WFHJ) * 0.5);
    s = add(s, attr(PET_ATTR_PROPERTY_NFKX) * 0.5);
    s = add(s, attr(PET_ATTR_PROPERTY_WGBJ) * 0.2);
    s = add(s, attr(PET_ATTR_PROPERTY_NBZ) * 0.2);
    // The weight is whole, so the product is an integer and the sum is made in float. Moving it
    // into add could round large values differently.
    s = s + static_cast<float>(static_cast<int64_t>(p.Get(PET_ATTR_PROPERTY_SB)) * 2);
    s = add(s, attr(PET_ATTR_PROPERTY_MZ) * 0.8);
    m_fightingCapacity = MiscUtil::TruncateToInt(s);
    return m_fightingCapacity;
}
