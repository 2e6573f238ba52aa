/*
 * Prepares tables, icons, a bag and a server connection for the pet screens' cases. SetUp writes
 * each XML table and has CXmlReader read it at once, so the bag helpers can build items from
 * protocol data that refers to those rows. A case that looks at traffic calls connect first, acts
 * on a screen, and then takes the received frames one by one. The readers share framesRead, so
 * they must be called in the order of sending.
 */
#pragma once
// The pet workshop screens' fixture: the card fixture's player and sheets, the
// goods, equipment and pet-level tables of the cases (written into the
// resource root), the icon sheets the screens load, bag helpers, and a
// loopback game server that reads back what the screens send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/cards/CardsFixture.h"
#include "core/entity/cvBag.h"
#include "core/entity/cvEquipItem.h"
#include "core/entity/cvGoodsItem.h"
#include "core/table/CXmlReader.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltPet.pb.h"
#include "protos/CltRepository.pb.h"
#include "core/kxMainSys.h"
#include "ui/GuideManager.h"
#include "ui/kxFlowTipsView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

struct GoodsRow {
    int id;
    int type;
    int subType;
    int maxLevel;
    // Entries of three numbers, kind, attribute and value, each closed by a semicolon; empty for
    // goods without effects.
    std::string effect;
};
struct EquipRow {
    int id;
    int part;
    int colour;
    // Text, because it may be a list such as "1,2"; it is written to require_pet_job unchanged.
    std::string job;
};

class PetsTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        // A fresh client for each case, so that it doesn't begin on the previous case's
        // connection.
        kxMsgMgr::CreateNewClient();
        writeIconSheets();
        // The type follows from the thousands digit of the id less four: 7002 is of type 3.
        writeGoods({{5001, 1, 4, 1, ""}, {5002, 1, 5, 1, ""}, {5003, 1, 4, 1, ""}, {5004, 1, 1, 1, ""},
                    {6001, 2, 1, 1, "1,6,30;1,8,10;"}, {6002, 2, 2, 1, "1,6,35;1,7,12;"}, {6003, 2, 3, 1, "2,6,99;"},
                    {7001, 3, 1, 3, "5,9,15;"}, {7002, 3, 1, 4, "5,9,25;5,12,40;"}, {7003, 3, 1, 3, "5,10,5;"},
                    {8001, 4, 1, 1, ""}, {8002, 4, 2, 1, ""}});
        // The hundreds digit of the id is the colour: 4302 has colour 3.
        writeEquipment({{4101, 1, 1, "0"}, {4102, 2, 1, "1,2"}, {4201, 1, 2, "0"}, {4202, 2, 2, "2"},
                        {4501, 1, 5, "0"}, {4601, 1, 6, "0"}, {4301, 3, 3, "1"}, {4302, 3, 3, "2"}});
        writePetLevels();
        // The fusion screen's OK button plays sound 111.
        folders.writeResource("data/xml/sound.xml", "<root><sound><id>111</id><path>button</path></sound></root>");
        CXmlReader::GetInstance()->ReadSound();
        player->setGold(100000);
        // The level-up cases read this 5000 back from the screen before they lower it.
        player->setAnima(5000);
    }
    void TearDown() override {
        GuideManager::DeleteInst();
        // Replaces the client while the peer still exists; the peer is a member and is destroyed
        // only after TearDown.
        kxMsgMgr::CreateNewClient();
        CardsTest::TearDown();
    }

    // --- tables
    void writeGoods(const std::vector<GoodsRow>& rows) {
        std::string xml = "<root>";
        for (const GoodsRow& r : rows) {
            // The cases rely on the texts derived here: "Goods 5001", "About 5001", and "Needs
            // level 7" from the fixed role level. The resource "g5001" pairs with the frame
            // g5001.png in the icon sheet.
            xml += "<goods><id>" + std::to_string(r.id) + "</id><name>Goods " + std::to_string(r.id) + "</name><type>" +
                   std::to_string(r.type) + "</type><sub_type>" + std::to_string(r.subType) +
                   "</sub_type><star>1</star><max_level>" + std::to_string(r.maxLevel) +
                   "</max_level><max_repeat_num>99</max_repeat_num><require_role_level>7</require_role_level>"
                   "<require_pet_race>0</require_pet_race><require_pet_job>0</require_pet_job>"
                   "<require_pet_star>0</require_pet_star><host_type>0</host_type><useable>0</useable><effect>" +
                   r.effect + "</effect><resource>g" + std::to_string(r.id) + "</resource><description>About " +
                   std::to_string(r.id) + "</description></goods>";
        }
        // The file must be written before the reader runs, since the reader loads it from there.
        folders.writeResource("data/xml/goods.xml", xml + "</root>");
        CXmlReader::GetInstance()->ReadGoods();
    }
    void writeEquipment(const std::vector<EquipRow>& rows) {
        std::string xml = "<root>";
        for (const EquipRow& r : rows) {
            xml += "<equipment><id>" + std::to_string(r.id) + "</id><name>Gear " + std::to_string(r.id) +
                   "</name><type>" + std::to_string(r.part) +
                   "</type><init_grade>1</init_grade><init_class>1</init_class><max_grade>10</max_grade>"
                   "<equipment_color>" +
                   std::to_string(r.colour) + "</equipment_color><base_attr_val>1,1</base_attr_val><require_pet_job>" +
                   r.job + "</require_pet_job><resource>e" + std::to_string(r.id) +
                   "</resource><description>d</description></equipment>";
        }
        folders.writeResource("data/xml/equipment.xml", xml + "</root>");
        CXmlReader::GetInstance()->ReadEquipment();
    }
    // Levels 1 to 20; exp_minS of level L is S x 100 x L, except the rows of
    // the level-up example (star 3: level 10 900, 11 1000, 15 1600).
    void writePetLevels(int lastLevel = 20) {
        std::string xml = "<root>";
        for (int level = 1; level <= lastLevel; ++level) {
            xml += "<pet_level><id>" + std::to_string(level) + "</id>";
            for (int star = 1; star <= 5; ++star) {
                // A level-up costs the difference between two rows of the pet's star: star 1 from
                // level 2 to 3 is 300 - 200 = 100, and star 5 from 2 to 7 is 3500 - 1000 = 2500.
                int min = star * 100 * level;
                // These rows give 100 for +1 and 700 for +5 from level 10. They lie below their
                // neighbours (level 9 holds 2700), so a cost counted from level 9 into them would
                // be negative.
                if (star == 3 && level == 10) min = 900;
                if (star == 3 && level == 11) min = 1000;
                if (star == 3 && level == 15) min = 1600;
                xml += "<exp_min" + std::to_string(star) + ">" + std::to_string(min) + "</exp_min" + std::to_string(star) +
                       "><exp_max" + std::to_string(star) + ">0</exp_max" + std::to_string(star) + ">";
            }
            xml += "</pet_level>";
        }
        folders.writeResource("data/xml/pet_level.xml", xml + "</root>");
        CXmlReader::GetInstance()->ReadPetLevel();
    }
    void writeIconSheets() {
        // All frames share one rectangle, because the cases tell icons apart by frame name only.
        const eng::Rect r(0, 0, 40, 40);
        std::vector<std::pair<std::string, eng::Rect>> goods;
        for (int id : {5001, 5002, 5003, 5004, 6001, 6002, 6003, 7001, 7002, 7003, 8001, 8002}) {
            goods.push_back({"g" + std::to_string(id) + ".png", r});
        }
        goods.push_back({"5001.png", r});
        std::vector<std::pair<std::string, eng::Rect>> gear;
        for (int id : {4101, 4102, 4201, 4202, 4501, 4601, 4301, 4302}) gear.push_back({"e" + std::to_string(id) + ".png", r});
        for (const char* frame : {"40191252.png", "40191251.png", "40191254.png", "40191257.png", "40191256.png",
                                  "40191255.png"}) {
            gear.push_back({frame, r});
        }
        writeSheet("img/ui/daoju/daoju40.plist", goods);
        // The home head sheet is the pet chooser's.
        for (const char* sheet : {"img/ui/jinenghedaoju/jinengdaoju.plist", "img/ui/touxiang/zhandoutouxiang.plist",
                                  "img/ui/zhujiemian/zhutouxiang.plist",
                                  "img/ui/version40/hunyu40/hunyu40.plist",
                                  "img/ui/version40/jinengtubiao40/jinengtubiao40.plist"}) {
            // These sheets need only exist for the screens to load; their single frame has a
            // filler name.
            writeSheet(sheet, {{std::string("blank_") + std::to_string(std::string(sheet).size()) + ".png", r}});
        }
        writeSheet("img/ui/version40/zhuangbeitubiao40/zhuangbeitubiao40.plist", gear);
    }

    // --- the bag
    cvBag* bag() { return player->GetBag(); }
    cvGoodsItem* giveGoods(int uniqueId, int tableId, int count, int hostId = 0) {
        cl::GoodsData data;
        data.set_id(uniqueId);
        data.set_sys_id(tableId);
        data.set_repeat_num(count);
        data.set_host_id(hostId);
        cvGoodsItem* item = cvGoodsItem::Create();
        item->ParseCltGoods(data);
        bag()->AddGoods(item);
        // Hands back what the bag holds under this id. The lookup needs the goods type, which the
        // data doesn't carry: the item gets it from the table row, so tableId must be one of the
        // written rows.
        return bag()->getGoodsItemById(item->GetGoodsType(), uniqueId);
    }
    cvEquipItem* giveEquip(int uniqueId, int tableId, int hostId = 0) {
        cl::EquipmentData data;
        data.set_id(uniqueId);
        data.set_sys_id(tableId);
        // Every piece has the same grade, so differences in list order can't come from it. A host
        // other than 0 makes the piece worn.
        data.set_grade(3);
        data.set_class_(1);
        data.set_lock(0);
        data.set_host_id(hostId);
        cvEquipItem* item = cvEquipItem::Create();
        item->ParseCltEquips(data);
        bag()->AddEquipments(item);
        return bag()->getEquipmentById(uniqueId);
    }

    // --- the server
    bool connect() {
        // Counted before connecting, so that on a reconnect an earlier connection can't satisfy
        // the wait.
        const size_t accepted = peer.connectionCount() + 1;
        return kxMsgMgr::ConnectServer(peer.host(), peer.port(), true) && peer.waitForConnections(accepted);
    }
    // The next frame's body, checking its id.
    std::string nextBody(uint32_t msgCmd) {
        // When no frame arrives, this text comes back instead. It doesn't parse as a message, so
        // the typed readers below report a failure, and framesRead stays where it was.
        if (!peer.waitForFrames(framesRead + 1)) return "(no frame)";
        // The frame counts as read even if its id turns out wrong, so the next call moves on to
        // the following one.
        const testpeer::Frame frame = peer.frames()[framesRead++];
        EXPECT_EQ(frame.msgCmd, msgCmd);
        return frame.body;
    }
    cl::CltPetQue nextPetQue() {
        cl::CltPetQue q;
        EXPECT_TRUE(q.ParseFromString(nextBody(1040)));
        return q;
    }
    cl::CltRepositoryQue nextRepositoryQue() {
        cl::CltRepositoryQue q;
        EXPECT_TRUE(q.ParseFromString(nextBody(1082)));
        return q;
    }
    // Nothing was sent since the last frame read: a marker request is the next frame.
    void expectNothingSent() {
        // Relies on frames arriving in the order sent: a stray request would come before the
        // marker and show another pet id. It needs a connection, and it consumes the marker, so
        // later reads start after it.
        kxMainSys::OnRequestPetLevelUp(kMarkerPet, 1);
        const cl::CltPetQue q = nextPetQue();
        EXPECT_EQ(q.pet_id(), static_cast<uint32_t>(kMarkerPet)) << "a request was sent";
    }
    // Must differ from every pet id a case gives, or a real request could pass for the marker.
    static constexpr int kMarkerPet = 999999;

    // --- toasts
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        // Only the tips still attached to the UI layer are found, in child order, including those
        // raised earlier in the same case.
        for (eng::Ref* r : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* t = dynamic_cast<kxFlowTipsView*>(r)) out.push_back(t->getLabel()->getString());
        }
        return out;
    }

    testpeer::GameServerPeer peer;
    // Both the number of frames already taken and the index of the next one in the peer's list.
    size_t framesRead = 0;
};
