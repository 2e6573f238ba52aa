#pragma once
// The scene of the spirit hall and its pet screens: the item screens' scene
// (a logged-in player, a bag, the loopback game server) with pets the test
// gives, their skills and talents, and the pet and skill sheets loaded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "protos/CltPet.pb.h"
#include "screens/ItemScreensFixture.h"
#include "state/entity/cvPet.h"
#include "ui/kxFlowTipsView.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

class SpiritScreensTest : public ItemScreensTest {
protected:
    struct PetSpec {
        int id;
        int tableId;
        int level = 1;
        std::vector<std::pair<int, int>> attrs = {};  // attribute id, value
        std::vector<int> skills = {};
        std::vector<int> ultimates = {};
    };

    void SetUp() override {
        ItemScreensTest::SetUp();
        // Level 60 holds a span of 20 for every star (the bundled table ends at 10).
        std::string level60 = "  <pet_level><id>60</id>";
        for (int q = 1; q <= 5; ++q) {
            level60 += "<exp_min" + std::to_string(q) + ">1000</exp_min" + std::to_string(q) + "><exp_max" +
                       std::to_string(q) + ">1020</exp_max" + std::to_string(q) + ">";
        }
        extendTable("pet_level", level60 + "</pet_level>\n");
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadPetLevel();
        tables->ReadSkill();
        player->setLevel(80);
    }

    // Adds the pets to the player's list, in order (bundled pet table: 1001
    // star 3 job 1, 1002 star 2 job 2, 1003 star 4 job 3, 1004 star 3 job 4,
    // 1005 star 5 job 3, 1006 star 1 job 2).
    std::vector<cvPet*> givePets(const std::vector<PetSpec>& pets) {
        std::vector<cvPet*> out;
        for (const PetSpec& spec : pets) {
            cvPet* pet = cvPet::Create();
            pet->setPetThisId(spec.id);
            pet->setPetBaseId(spec.tableId);
            pet->LoadPetLocalData();
            cvPet::cvPetProperty_s property;
            property.Set(PET_ATTR_PROPERTY_LV, spec.level);
            for (const auto& a : spec.attrs) property.Set(a.first, a.second);
            pet->setPetProperty(property);
            pet->setPetSkills(ids(spec.skills));
            pet->setPetUltimateSkills(ids(spec.ultimates));
            player->AddPet(pet);
            out.push_back(pet);
        }
        return out;
    }
    static eng::Array* ids(const std::vector<int>& values) {
        eng::Array* array = eng::Array::create();
        for (int v : values) array->addObject(eng::Integer::create(v));
        return array;
    }

    // The next request, a pet request (1040).
    cl::CltPetQue nextPetRequest() { return nextRequest<cl::CltPetQue>(1040); }

    // The texts of the toasts on screen.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (eng::Ref* r : *kxUILayer::GetInst()->getChildren()) {
            if (auto* t = dynamic_cast<kxFlowTipsView*>(r)) out.push_back(t->getLabel()->getString());
        }
        return out;
    }

    static std::string text(const eng::Label* label) { return label ? label->getString() : "(none)"; }
    static std::string text(const eng::LabelBMFont* label) { return label ? label->getString() : "(none)"; }
};
