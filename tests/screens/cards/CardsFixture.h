#pragma once
// The card screens' fixture: the bundled pet and skill tables and UI texts,
// the card sprite sheets written into the resource root, a logged-in player
// with helpers to give it pets, taps at points of a node, and a check that
// nothing wrote an error, assertion or layout warning to the log.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/table/CXmlReader.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TouchInjector.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/widget/WidgetFixture.h"
#include "ui/widget/cvLoadCardResource.h"

class CardsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        CXmlReader::GetInstance()->ReadPet();
        CXmlReader::GetInstance()->ReadSkill();
        writeCardSheets();
        player = kxPlayer::Create();
        kxActorMgr::GetInst()->AddPlayer(player);
    }
    void TearDown() override {
        if (checkLog) expectNoProblemsLogged(log);
        kxActorMgr::DeleteInst();
        WidgetTest::TearDown();
    }

    // The six full-body sheets and the small head sheet, with the frames the
    // bundled pets use: half portraits, name plates, race and job pictures.
    void writeCardSheets() {
        std::vector<std::pair<std::string, eng::Rect>> big[cvLoadCardResource::kBigCardSheets];
        std::vector<std::pair<std::string, eng::Rect>> small;
        const eng::Rect r(0, 0, 40, 40);
        for (int n = 1; n <= 6; ++n) {
            big[0].push_back({cvLoadCardResource::GetCarPortraitHalfImageByID(n), r});
            big[1].push_back({cvLoadCardResource::GetBigNameIcon(n), r});
            small.push_back({cvLoadCardResource::GetCarHeadImageByID(n), r});
            small.push_back({cvLoadCardResource::GetSmallNameIcon(n), r});
        }
        for (int kind = 1; kind <= 4; ++kind) {
            big[2].push_back({cvLoadCardResource::GetBigRaceImageNameByID(kind), r});
            big[3].push_back({cvLoadCardResource::GetBigJobImageNameByID(kind), r});
            small.push_back({cvLoadCardResource::GetSmallRaceImageNameByID(kind), r});
            small.push_back({cvLoadCardResource::GetSmallJobImageNameByID(kind), r});
        }
        for (int i = 0; i < cvLoadCardResource::kBigCardSheets; ++i) {
            writeSheet("img/ui/chongwukapaijiemian/quanshenxiangda" + std::to_string(i) + ".plist", big[i]);
        }
        writeSheet(cvLoadCardResource::kSmallCardHeadSheet, small);
    }

    // A pet of the player with its pet-table record, level, attributes
    // (id, value) and skills.
    cvPet* givePet(int thisId, int tableId, int level, std::initializer_list<std::pair<int, int>> attributes = {},
                   std::initializer_list<int> skills = {}) {
        cvPet* pet = cvPet::Create();
        pet->setPetThisId(thisId);
        pet->setPetBaseId(tableId);
        pet->LoadPetLocalData();
        cvPet::cvPetProperty_s property;
        property.Set(PET_ATTR_PROPERTY_LV, level);
        for (const auto& a : attributes) property.Set(a.first, a.second);
        pet->setPetProperty(property);
        eng::Array* ids = eng::Array::create();
        for (int id : skills) ids->addObject(eng::Integer::create(id));
        pet->setPetSkills(ids);
        player->AddPet(pet);
        return pet;
    }
    void setLevel(cvPet* pet, int level) {
        cvPet::cvPetProperty_s property = pet->getPetProperty();
        property.Set(PET_ATTR_PROPERTY_LV, level);
        pet->setPetProperty(property);
    }

    // Opens a screen from its layout, centred, as its openers do; lets the UI
    // layer sort the touch priorities.
    template <class T>
    T* openLayout(const char* path) {
        T* screen = dynamic_cast<T*>(kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER));
        frame();
        return screen;
    }
    // A tap at a point of a node's own space, in world points.
    static void tapIn(const eng::Node* node, const eng::Point& point) {
        eng::testing::tap(node->convertToWorldSpace(point));
        frame();
    }
    // A tap on the middle of a node.
    static void tapOn(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        tapIn(node, eng::Point(size.width / 2.0f, size.height / 2.0f));
    }

    eng::testing::LogCapture log;
    bool checkLog = true;
    kxPlayer* player = nullptr;
};
