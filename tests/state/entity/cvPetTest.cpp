// The pet record: its parse from a pet message and its fighting capacity.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "EntityFixture.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "protos/CltPet.pb.h"
#include "state/entity/cvPet.h"

namespace {

class PetTest : public EntityTest {
protected:
    // Builds a pet message for role 77. The skills keep the order given, and each attribute is a
    // label with its value.
    static cl::CltPet petMessage(uint32_t petId, uint32_t sysId, std::initializer_list<uint32_t> skills,
                                 std::initializer_list<std::pair<uint32_t, uint32_t>> attrs) {
        cl::CltPet pet;
        pet.set_role_id(77);
        pet.set_pet_id(petId);
        pet.set_sys_id(sysId);
        for (uint32_t s : skills) pet.add_sys_skillid(s);
        for (const auto& a : attrs) {
            cl::CltItem* item = pet.add_attr_list();
            item->set_label(a.first);
            item->set_value(a.second);
        }
        return pet;
    }
    // Reads the skill arrays, whose elements are eng::Integer objects. The cast is not checked, so
    // other arrays must not be passed.
    static std::vector<int> ids(eng::Array* array) {
        std::vector<int> out;
        for (eng::Ref* r : *array) out.push_back(static_cast<eng::Integer*>(r)->getValue());
        return out;
    }
};

TEST_F(PetTest, AParseKeepsTheKnownSkillsInOrderAndTheListedAttributes) {
    // Skill 9999 has no record and is dropped, while 2005 before 2001 shows that the message order
    // is kept and not sorted. Labels 14 and 19 are real attributes; 0 and 23 lie outside the ones
    // the record stores.
    cl::CltPet message = petMessage(9, 1003, {2005, 9999, 2001}, {{14, 12}, {19, 4}, {0, 5}, {23, 6}});
    // Inborn skills fill a list of their own, the ultimate skills, under the same rule: the
    // unknown 8888 is left out.
    message.add_sys_inborn_skillid(8888);
    message.add_sys_inborn_skillid(2010);
    cvPet* pet = cvPet::Create();
    EXPECT_TRUE(pet->ParseCltPet(message));
    EXPECT_EQ(pet->getRoleId(), 77);
    EXPECT_EQ(pet->getPetThisId(), 9);
    EXPECT_EQ(pet->getPetBaseId(), 1003);
    EXPECT_EQ(ids(pet->getPetSkills()), (std::vector<int>{2005, 2001}));
    EXPECT_EQ(ids(pet->getPetUltimateSkills()), (std::vector<int>{2010}));
    EXPECT_EQ(pet->GetPetProperty(PET_ATTR_PROPERTY_LV), 12);
    EXPECT_EQ(pet->GetPetProperty(PET_ATTR_PROPERTY_WZ), 4);
    // The 5 and 6 sent under labels 0 and 23 were not stored, and reading such a label gives 0.
    EXPECT_EQ(pet->GetPetProperty(static_cast<PET_ATTR_PROPERTY>(0)), 0);
    EXPECT_EQ(pet->GetPetProperty(static_cast<PET_ATTR_PROPERTY>(23)), 0);
    // An ASSERT and not an EXPECT, because the next line reads through the pointer.
    ASSERT_NE(pet->GetPetLocalData(), nullptr);
    EXPECT_EQ(pet->GetPetLocalData()->name, "Gale Hawk");

    // A second parse replaces the skills and keeps what it does not list.
    EXPECT_TRUE(pet->ParseCltPet(petMessage(9, 1003, {2002}, {{1, 500}})));
    EXPECT_EQ(ids(pet->getPetSkills()), (std::vector<int>{2002}));
    // The second message names no inborn skills, and that empties the list instead of keeping the
    // old one.
    EXPECT_TRUE(ids(pet->getPetUltimateSkills()).empty());
    EXPECT_EQ(pet->GetPetProperty(PET_ATTR_PROPERTY_HP), 500);
    // Attributes are merged, unlike skills: the health sent now is added and the level 12 from the
    // first parse stays.
    EXPECT_EQ(pet->GetPetProperty(PET_ATTR_PROPERTY_LV), 12);
}

TEST_F(PetTest, AnUnknownPetIdLeavesTheRecordAbsent) {
    cvPet* pet = cvPet::Create();
    // The parse succeeds even when the pet id has no record, so its result says nothing about the
    // local data. A caller has to check that pointer for null before use.
    EXPECT_TRUE(pet->ParseCltPet(petMessage(1, 424242, {}, {})));
    EXPECT_EQ(pet->GetPetLocalData(), nullptr);
    EXPECT_FALSE(pet->LoadPetLocalData());
}

// One row of the capacity table: the attributes to set, the capacity expected and the reason,
// which is printed when the row fails.
struct CapacityCase {
    std::vector<std::pair<PET_ATTR_PROPERTY, int>> attributes;
    int capacity;
    const char* why;
};

TEST_F(PetTest, FightingCapacityMixesAFloatSumWithDoubleTerms) {
    // The total is cut to a whole number, so 4.4 gives 4 and a sum just under 783 gives 782. That
    // is why two rows depend on where values are narrowed to float: doing the same sum in double
    // lowers the result by one. Growth is taken in whole thousands before its weight applies, so
    // 999 adds nothing.
    const CapacityCase cases[] = {
        {{{PET_ATTR_PROPERTY_LV, 10}}, 30, "level x 3"},
        {{{PET_ATTR_PROPERTY_BLCZ, 2999}}, 4, "growth 2999 counts as 2: 2 x 2.2"},
        {{{PET_ATTR_PROPERTY_BLCZ, 999}}, 0, "growth 999 counts as 0"},
        {{{PET_ATTR_PROPERTY_HP, 100}, {PET_ATTR_PROPERTY_LV, 1}, {PET_ATTR_PROPERTY_SB, 5}}, 18, "3 + 5 + 10"},
        {{{PET_ATTR_PROPERTY_BL, 957}, {PET_ATTR_PROPERTY_LQ, 348}}, 783,
         "574.2 + 208.8 narrowed to float after each step (a double sum gives 782)"},
        {{{PET_ATTR_PROPERTY_NX, 1222}, {PET_ATTR_PROPERTY_NGQD, 656}}, 930, "a double sum gives 929"},
        {{{PET_ATTR_PROPERTY_XS, 1000}, {PET_ATTR_PROPERTY_GD, 1000}, {PET_ATTR_PROPERTY_WZ, 5},
          {PET_ATTR_PROPERTY_POWER, 1000}, {PET_ATTR_PROPERTY_ANIMA, 1000}, {PET_ATTR_PROPERTY_XXLV, 9}},
         0, "attributes that do not count"},
        {{{PET_ATTR_PROPERTY_WGQD, 10}, {PET_ATTR_PROPERTY_NGQD, 10}, {PET_ATTR_PROPERTY_WFHJ, 10},
          {PET_ATTR_PROPERTY_NFKX, 10}, {PET_ATTR_PROPERTY_WGBJ, 10}, {PET_ATTR_PROPERTY_NBZ, 10},
          {PET_ATTR_PROPERTY_MZ, 10}},
         28, "3 + 3 + 5 + 5 + 2 + 2 + 8"},
        {{{PET_ATTR_PROPERTY_LV, 2147483647}, {PET_ATTR_PROPERTY_SB, 2147483647}}, 2147483647,
         "hostile values saturate instead of overflowing"},
    };
    for (const CapacityCase& c : cases) {
        cvPet* pet = cvPet::Create();
        // A new pet and new attributes for each row keep one row's values out of the next. What a
        // row does not set adds nothing, which is why level 10 alone gives exactly 30.
        cvPet::cvPetProperty_s attributes;
        for (const auto& a : c.attributes) attributes.Set(a.first, a.second);
        pet->setPetProperty(attributes);
        // The call works out the capacity, stores it and returns it. The getter is read afterwards
        // to check the stored value, so the order of these two lines matters.
        EXPECT_EQ(pet->FreshFightingCapacity(), c.capacity) << c.why;
        EXPECT_EQ(pet->getFightingCapacity(), c.capacity) << c.why;
    }
}

}  // namespace
