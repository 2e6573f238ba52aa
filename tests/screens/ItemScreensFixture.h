#pragma once
// The scene of the item, equipment and shop screens: a logged-in player with a
// bag the test fills, small item tables of its own (the bundled ones plus the
// records a test needs), the icon sheets in the resource root, and the message
// manager connected to a loopback game server that records every request.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/table/CXmlReader.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltRepository.pb.h"
#include "protos/CltTask.pb.h"
#include "screens/ConnectedUiTest.h"
#include "screens/ServerReplies.h"
#include "state/entity/cvBag.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/widget/cvLoadCardResource.h"

namespace itemscreens {

// One goods record (every field of the goods table, in file order).
inline std::string Goods(int id, const std::string& name, int type, int subType, int star, int useable,
                         const std::string& effect, const std::string& resource) {
    return "  <goods><id>" + std::to_string(id) + "</id><name>" + name + "</name><type>" + std::to_string(type) +
           "</type><sub_type>" + std::to_string(subType) + "</sub_type><star>" + std::to_string(star) +
           "</star><max_level>1</max_level><max_repeat_num>99</max_repeat_num><require_role_level>1"
           "</require_role_level><require_pet_race>0</require_pet_race><require_pet_job>0</require_pet_job>"
           "<require_pet_star>0</require_pet_star><host_type>0</host_type><useable>" +
           std::to_string(useable) + "</useable><effect>" + effect + "</effect><resource>" + resource +
           "</resource><description>About " + name + ".</description></goods>\n";
}

// One equipment record.
inline std::string Equipment(int id, const std::string& name, int slot, int colour, const std::string& baseAttrs,
                             const std::string& jobs, const std::string& resource) {
    return "  <equipment><id>" + std::to_string(id) + "</id><name>" + name + "</name><type>" + std::to_string(slot) +
           "</type><init_grade>1</init_grade><init_class>1</init_class><max_grade>10</max_grade><equipment_color>" +
           std::to_string(colour) + "</equipment_color><base_attr_val>" + baseAttrs +
           "</base_attr_val><require_pet_job>" + jobs + "</require_pet_job><resource>" + resource +
           "</resource><description>About " + name + ".</description></equipment>\n";
}

// One shop product.
inline std::string Product(int id, const std::string& name, int type, int price, int discount, int limit, int goodsId) {
    return "  <product><id>" + std::to_string(id) + "</id><name>" + name + "</name><type>" + std::to_string(type) +
           "</type><price_type>0</price_type><price>" + std::to_string(price) + "</price><discount_price>" +
           std::to_string(discount) + "</discount_price><limit_role_attr>1,1</limit_role_attr><limit_time_type>1"
           "</limit_time_type><limit_begin_time/><limit_end_time/><limit_num>" + std::to_string(limit) +
           "</limit_num><goods_id>" + std::to_string(goodsId) + "</goods_id><goods_stacks>1</goods_stacks><resource>"
           "goods</resource><description>Sells " + name + ".</description></product>\n";
}

}  // namespace itemscreens

class ItemScreensTest : public ConnectedUiTest {
protected:
    // Goods a test adds to the bundled goods table (table id 10903 is the
    // tutorial's fragment).
    static std::string ExtraGoods() {
        using itemscreens::Goods;
        return Goods(10903, "Guide Fragment", 2, 1, 2, 0, "", "goods_fragment_guide") +
               Goods(3005, "Sealed Letter", 1, 4, 1, 0, "", "goods_letter") +
               Goods(3203, "Twin Jade", 3, 1, 4, 0, "5,9,12;5,11,30;", "goods_jade_twin") +
               Goods(3501, "Boar Fragment", 2, 2, 7, 0, "", "goods_fragment_boar") +
               Goods(3006, "Mixed Gift", 1, 6, 2, 1, "2,3001,1;3,1006,1;1,0,50;", "goods_gift_pack");
    }
    static std::string ExtraEquipment() {
        using itemscreens::Equipment;
        return Equipment(4101, "Rainbow Hood", 1, 7, "1,10,1000,1000;9,5,50,2000", "3;1", "equip_hood_rainbow");
    }
    // Products of type 0 after the bundled 1 and 2: one without a discount and
    // with a limit of 2, one whose goods the table lacks; and a gift of type 1.
    static std::string ExtraProducts() {
        using itemscreens::Product;
        return Product(5, "Potion Pair", 0, 70, 0, 2, 3001) + Product(6, "Lost Crate", 0, 30, 0, 0, 99999) +
               Product(7, "Mixed Gift Box", 1, 90, 0, 0, 3006);
    }
    static std::string ExtraCombine() {
        return "  <combine><id>10903</id><material>10903,4</material><result>1006,1</result></combine>\n"
               "  <combine><id>3501</id><material>3501</material><result>4001,2</result></combine>\n";
    }

    void SetUp() override {
        ConnectedUiTest::SetUp();
        extendTable("goods", ExtraGoods());
        extendTable("equipment", ExtraEquipment());
        extendTable("combine", ExtraCombine());
        extendTable("product", ExtraProducts());
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadGoods();
        tables->ReadEquipment();
        tables->ReadCombinelist();
        tables->ReadPet();
        tables->ReadProduct();
        writeSheets();
        player = kxPlayer::Create();
        kxActorMgr::GetInst()->AddPlayer(player);
        ASSERT_EQ(kxActorMgr::GetInst()->getOwnerPlayer(), player);
        ASSERT_TRUE(connectNow());
    }
    void TearDown() override {
        kxUIMgr::CloseAllUI();
        GuideManager::DeleteInst();
        cvGuideProcessChecker::DeleteInst();
        kxActorMgr::DeleteInst();
        ConnectedUiTest::TearDown();
    }
    // Connects and waits (in 1 ms steps, at most 5 s) until both ends see the
    // connection; the message manager's own wait sleeps whole seconds.
    bool connectNow() {
        const size_t accepted = peer.connectionCount() + 1;
        if (!kxMsgMgr::ConnectServer(peer.host(), peer.port(), false)) return false;
        for (int ms = 0; ms < 5000 && !kxMsgMgr::IsServerConect(); ++ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return kxMsgMgr::IsServerConect() && peer.waitForConnections(accepted);
    }

    // The bundled table with `records` added before its closing root tag,
    // written where the reader looks first.
    void extendTable(const std::string& table, const std::string& records) {
        std::string xml;
        ASSERT_TRUE(eng::testing::TempFolders::readFile(std::string(GAME_ASSETS_DIR) + "/data/xml/" + table + ".xml", xml));
        const size_t end = xml.rfind("</root>");
        ASSERT_NE(end, std::string::npos);
        xml.insert(end, records);
        folders.writeResource("data/xml/" + table + ".xml", xml);
    }
    // A sheet over a 1024 x 1024 picture with the frames, not loaded.
    void writeSheet(const std::string& plist, const std::vector<std::pair<std::string, eng::Rect>>& frames) {
        eng::testing::writePng(folders, plist.substr(0, plist.size() - 6) + ".png", 1024, 1024);
        eng::testing::SheetBuilder sheet;
        for (const auto& f : frames) sheet.frame(f.first, f.second);
        folders.writeResource(plist, sheet.plist());
    }
    // The screens load their sheets when they open.
    void writeSheets() {
        writeSheet(cvLoadCardResource::kGoodsSheet,
                   {{"40191291.png", eng::Rect(0, 0, 200, 200)},     // a grid slot, 94 points as drawn
                    {"40191252.png", eng::Rect(200, 0, 80, 80)},     // quality 1, also the slot's back
                    {"40191251.png", eng::Rect(280, 0, 80, 80)},     // quality 2
                    {"40191254.png", eng::Rect(360, 0, 80, 80)},     // quality 3
                    {"40191257.png", eng::Rect(440, 0, 80, 80)},     // quality 4
                    {"40191256.png", eng::Rect(520, 0, 80, 80)},     // quality 5
                    {"40191255.png", eng::Rect(600, 0, 80, 80)},     // quality 6
                    {"40192664.png", eng::Rect(680, 0, 60, 60)},     // the selection mark
                    {"40192640.png", eng::Rect(740, 0, 20, 20)},     // the fragment mark
                    {"40192651.png", eng::Rect(760, 0, 30, 20)},     // the level-up arrow
                    {"goods_potion_small.png", eng::Rect(0, 200, 50, 50)},
                    {"goods_stamina.png", eng::Rect(50, 200, 50, 50)},
                    {"goods_gift_pack.png", eng::Rect(100, 200, 50, 50)},
                    {"goods_fragment_fox.png", eng::Rect(150, 200, 50, 50)},
                    {"goods_fragment_guide.png", eng::Rect(200, 200, 50, 50)},
                    {"goods_fragment_boar.png", eng::Rect(250, 200, 50, 50)},
                    {"goods_iron_ore.png", eng::Rect(300, 200, 50, 50)},
                    {"goods_letter.png", eng::Rect(350, 200, 50, 50)}});
        writeSheet(cvLoadCardResource::kEquipmentSheet,
                   {{"equip_cap_white.png", eng::Rect(0, 0, 40, 40)},
                    {"equip_gloves_green.png", eng::Rect(40, 0, 40, 40)},
                    {"equip_armour_blue.png", eng::Rect(80, 0, 40, 40)},
                    {"equip_crown_red.png", eng::Rect(120, 0, 40, 40)},
                    {"equip_hood_rainbow.png", eng::Rect(160, 0, 40, 40)}});
        writeSheet(cvLoadCardResource::kSoulJadeSheet,
                   {{"goods_jade_ruby_1.png", eng::Rect(0, 0, 64, 64)},
                    {"goods_jade_ruby_2.png", eng::Rect(64, 0, 64, 64)},
                    {"goods_jade_twin.png", eng::Rect(128, 0, 64, 64)}});
        writeSheet(cvLoadCardResource::kSkillAndItemSheet, {});
        writeSheet(cvLoadCardResource::kBattleHeadSheet, {});
        writeSheet(cvLoadCardResource::kNewSkillSheet, {});
        writeSheet(cvLoadCardResource::kHomeHeadSheet, {{"ZT3_6.png", eng::Rect(0, 0, 70, 70)}});
        writeSheet(cvLoadCardResource::kSmallCardHeadSheet, {{"3_6.png", eng::Rect(0, 0, 80, 80)}});
        eng::testing::writePng(folders, "img/unpackimg/num/hit_frame_normal_num.png", 450, 65);
    }

    // Goods stacks (unique id, table id, count) as a goods update brings them.
    void giveGoods(const std::vector<std::vector<int>>& stacks) {
        cl::CltGoodsUpdate update;
        for (const std::vector<int>& s : stacks) {
            cl::GoodsData* data = update.add_goods_data();
            data->set_id(static_cast<uint32_t>(s[0]));
            data->set_sys_id(static_cast<uint32_t>(s[1]));
            data->set_repeat_num(static_cast<uint32_t>(s[2]));
        }
        player->ParseBagGoods(update);
    }
    struct EquipmentPiece {
        EquipmentPiece(int id, int tableId, int grade = 1, int klass = 1, int host = 0,
                       std::vector<std::pair<int, int>> attrs = {}, std::vector<int> jades = {})
            : id(id), tableId(tableId), grade(grade), klass(klass), host(host), attrs(std::move(attrs)),
              jades(std::move(jades)) {}
        int id;
        int tableId;
        int grade;
        int klass;
        int host;
        std::vector<std::pair<int, int>> attrs;  // attribute id, value
        std::vector<int> jades;                  // goods id per socket
    };
    void giveEquipment(const std::vector<EquipmentPiece>& pieces) {
        cl::CltEquipmentUpdate update;
        for (const EquipmentPiece& p : pieces) {
            cl::EquipmentData* data = update.add_equipment_data();
            data->set_id(static_cast<uint32_t>(p.id));
            data->set_sys_id(static_cast<uint32_t>(p.tableId));
            data->set_grade(static_cast<uint32_t>(p.grade));
            data->set_class_(static_cast<uint32_t>(p.klass));
            data->set_lock(0);
            data->set_host_id(static_cast<uint32_t>(p.host));
            for (const auto& a : p.attrs) {
                cl::CltItem* item = data->add_base_attr();
                item->set_label(static_cast<uint32_t>(a.first));
                item->set_value(static_cast<uint32_t>(a.second));
            }
            for (int jade : p.jades) data->add_soul_jade_sys_id(static_cast<uint32_t>(jade));
        }
        player->ParseBagEquipments(update);
    }
    // The player's tutorial task in its current state (2).
    void startTutorialTask(int taskId) {
        cl::CltTaskUpdate update;
        cl::CltTaskData* data = update.add_data();
        data->set_task_id(static_cast<uint32_t>(taskId));
        data->set_count(0);
        data->set_state_flag(2);
        player->OnParseCltTaskUpdate(update);
    }

    // Opens a screen by its class name, centred, and runs one frame (the touch
    // priorities are set then).
    template <class T>
    T* open(const char* className) {
        const char* path = cvCcbMgr::mCcbMgr->GetPath(className);
        T* screen = dynamic_cast<T*>(kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER));
        frame();
        return screen;
    }
    // The centre of a node in world space.
    static eng::Point centreOf(const eng::Node* node) { return eng::testing::centreOf(node); }
    static void tapOn(const eng::Node* node) { eng::testing::tap(centreOf(node)); }
    // Whether the sprite shows the named frame (a sheet loaded again makes new
    // frame objects of the same picture).
    static bool shows(const eng::Node* node, const char* frameName) {
        const eng::Sprite* sprite = dynamic_cast<const eng::Sprite*>(node);
        const eng::SpriteFrame* shown = sprite ? sprite->displayFrame() : nullptr;
        const eng::SpriteFrame* named = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        return shown && named && shown->getTexture() == named->getTexture() && shown->getRect() == named->getRect();
    }
    // The next request's body parsed as a message of type M, checking its id.
    template <class M>
    M nextRequest(uint32_t msgCmd) {
        M message;
        EXPECT_TRUE(message.ParseFromString(nextBody(msgCmd)));
        return message;
    }
    // The server sends a message; the client's message pump takes it in.
    template <class M>
    void serverSends(uint32_t msgCmd, const M& message) {
        serverreplies::Send(peer, msgCmd, message);
    }
    // The server sends the generic result of a request.
    void serverResults(uint32_t msgCmd, uint32_t subCmd, uint32_t result, uint32_t append1 = 0) {
        serverreplies::SendResult(peer, msgCmd, subCmd, result, append1);
    }
    // Runs the client's message pump (at most 5 s) until `done` holds.
    static bool pumpUntil(const std::function<bool()>& done) { return serverreplies::PumpUntil(done); }
    // No frame arrives after those read (the peer waits a little for one).
    bool noMoreRequests() { return !peer.waitForFrames(framesRead + 1, std::chrono::milliseconds(100)); }

    kxPlayer* player = nullptr;
};
