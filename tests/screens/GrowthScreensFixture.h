#pragma once
// The scene of the cultivation, player information, merchant and market
// screens: a logged-in player, data tables the test writes (they replace the
// bundled ones), the icon sheets in the resource root, a manual clock, and
// the message manager connected to a loopback game server that records every
// request.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/cvLoginSys.h"
#include "core/entity/kxPlayer.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "engine/Label.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/Frames.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/ManualClock.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TouchInjector.h"
#include "protos/CltRepository.pb.h"
#include "screens/ConnectedUiTest.h"
#include "ui/ConfirmBox.h"
#include "ui/GuideManager.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxFlowTipsView.h"
#include "ui/widget/cvLoadCardResource.h"

namespace growth {

inline std::string Field(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + value + "</" + name + ">";
}
inline std::string Field(const char* name, int value) { return Field(name, std::to_string(value)); }

// One record of each table the screens read, every field in file order.
inline std::string RoleSkill(int id, int type, int maxLevel, const std::string& points) {
    return "<roleskills>" + Field("id", id) + Field("name", "Skill " + std::to_string(id)) + Field("type", type) +
           Field("max_level", maxLevel) + Field("practice_points", points) + Field("role_lv_req", 1) +
           Field("effect", 1) + Field("description", "About it.") + "</roleskills>\n";
}
inline std::string Goods(int id, const std::string& name, int type, int subType, int star, const std::string& resource) {
    return "<goods>" + Field("id", id) + Field("name", name) + Field("type", type) + Field("sub_type", subType) +
           Field("star", star) + Field("max_level", 1) + Field("max_repeat_num", 99) + Field("require_role_level", 1) +
           Field("require_pet_race", 0) + Field("require_pet_job", 0) + Field("require_pet_star", 0) +
           Field("host_type", 0) + Field("useable", 0) + Field("effect", "") + Field("resource", resource) +
           Field("description", "About " + name + ".") + "</goods>\n";
}
inline std::string Equipment(int id, const std::string& name, int colour, const std::string& resource) {
    return "<equipment>" + Field("id", id) + Field("name", name) + Field("type", 1) + Field("init_grade", 1) +
           Field("init_class", 1) + Field("max_grade", 10) + Field("equipment_color", colour) +
           Field("base_attr_val", "1,10,100,1000") + Field("require_pet_job", "0") + Field("resource", resource) +
           Field("description", "About " + name + ".") + "</equipment>\n";
}
inline std::string MysteriousProduct(int id, int type, int priceType, int price, int limit, const std::string& content) {
    return "<mysterious_product>" + Field("id", id) + Field("type", type) + Field("price_type", priceType) +
           Field("price", price) + Field("limit_num", limit) + Field("limit_role_attr", "1,1") +
           Field("content", content) + "</mysterious_product>\n";
}
inline std::string TradeMarket(int id, int type, int tag, int sysId, int typePrice, int basePrice) {
    return "<trade_market>" + Field("id", id) + Field("type", type) + Field("tag", tag) + Field("sys_id", sysId) +
           Field("type_price", typePrice) + Field("base_price", basePrice) + Field("buy_stop", 0) +
           Field("buy_open", 0) + Field("buy_limit", 0) + Field("sell_limit", 0) + "</trade_market>\n";
}

// The goods both shops trade: a potion, a fragment and an ore.
inline std::string TradeGoods() {
    return Goods(3001, "Potion", 1, 1, 2, "goods_potion") + Goods(3501, "Fox Fragment", 2, 1, 3, "goods_fragment_fox") +
           Goods(3601, "Iron Ore", 4, 2, 1, "goods_ore");
}

}  // namespace growth

class GrowthScreensTest : public ConnectedUiTest {
protected:
    void SetUp() override {
        ConnectedUiTest::SetUp();
        cvLoginSys::Xctiem = 0;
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
        cvLoginSys::Xctiem = 0;
        ConnectedUiTest::TearDown();
    }
    // Connects and waits (in 1 ms steps, at most 5 s) until both ends see the connection.
    bool connectNow() {
        const size_t accepted = peer.connectionCount() + 1;
        if (!kxMsgMgr::ConnectServer(peer.host(), peer.port(), false)) return false;
        for (int ms = 0; ms < 5000 && !kxMsgMgr::IsServerConect(); ++ms) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return kxMsgMgr::IsServerConect() && peer.waitForConnections(accepted);
    }

    // A table of the given records where the reader looks first.
    void writeTable(const std::string& table, const std::string& records) {
        folders.writeResource("data/xml/" + table + ".xml",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" + records + "</root>\n");
    }
    // A sheet over a 1024 x 1024 picture with the frames, not loaded.
    void writeSheet(const std::string& plist, const std::vector<std::pair<std::string, eng::Rect>>& frames) {
        eng::testing::writePng(folders, plist.substr(0, plist.size() - 6) + ".png", 1024, 1024);
        eng::testing::SheetBuilder sheet;
        for (const auto& f : frames) sheet.frame(f.first, f.second);
        folders.writeResource(plist, sheet.plist());
    }

    // Goods stacks as the goods update brings them: unique id, table id, count.
    void giveGoods(const std::vector<std::array<uint32_t, 3>>& stacks) {
        cl::CltGoodsUpdate update;
        for (const auto& s : stacks) {
            cl::GoodsData* data = update.add_goods_data();
            data->set_id(s[0]);
            data->set_sys_id(s[1]);
            data->set_repeat_num(s[2]);
        }
        player->ParseBagGoods(update);
    }
    // The icon sheets the item screens load besides the goods and equipment
    // sheets, without frames, and the count digits.
    void writeOtherItemSheets() {
        writeSheet(cvLoadCardResource::kSoulJadeSheet, {});
        writeSheet(cvLoadCardResource::kSkillAndItemSheet, {});
        writeSheet(cvLoadCardResource::kBattleHeadSheet, {});
        writeSheet(cvLoadCardResource::kNewSkillSheet, {});
        eng::testing::writePng(folders, "img/unpackimg/num/hit_frame_normal_num.png", 450, 65);
    }
    // Opens a screen by its class name, centred, and runs one frame (the
    // touch priorities are set then).
    template <class T>
    T* open(const char* className) {
        T* screen = dynamic_cast<T*>(kxUIMgr::CreateUI(cvCcbMgr::PathOf(className), kxUIMgr::LAYOUT_CENTER));
        frame();
        return screen;
    }
    // The centre of a node in world space.
    static eng::Point centreOf(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        return node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f));
    }
    static void tapOn(const eng::Node* node) {
        eng::testing::tap(centreOf(node));
        frame();
    }
    // Whether the sprite shows the named frame.
    static bool shows(const eng::Node* node, const char* frameName) {
        const eng::Sprite* sprite = dynamic_cast<const eng::Sprite*>(node);
        const eng::SpriteFrame* shown = sprite ? sprite->displayFrame() : nullptr;
        const eng::SpriteFrame* named = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        return shown && named && shown->getTexture() == named->getTexture() && shown->getRect() == named->getRect();
    }
    static std::string textOf(const eng::Node* node) {
        const eng::Label* label = dynamic_cast<const eng::Label*>(node);
        return label ? label->getString() : "(no label)";
    }
    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (eng::Ref* r : *kxUIMgr::GetUILayer()->getChildren()) {
            if (auto* t = dynamic_cast<kxFlowTipsView*>(r)) out.push_back(t->getLabel() ? t->getLabel()->getString() : "");
        }
        return out;
    }
    static std::string lastToast() {
        std::vector<std::string> all = toasts();
        return all.empty() ? std::string() : all.back();
    }
    // Answers the open yes/no box (it runs its callback, then closes).
    static bool answerConfirm(bool yes) {
        ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
        if (!box) return false;
        if (yes) {
            box->onYesClick(nullptr);
        } else {
            box->onNoClick(nullptr);
        }
        return true;
    }
    static std::string confirmText() {
        ConfirmBox* box = kxUIMgr::FindUI<ConfirmBox>();
        return box && box->mLabelMsg ? box->mLabelMsg->getString() : "(no box)";
    }
    // The next request's body parsed as a message of type M, checking its id.
    template <class M>
    M nextRequest(uint32_t msgCmd) {
        M message;
        EXPECT_TRUE(message.ParseFromString(nextBody(msgCmd)));
        return message;
    }
    // No frame arrives after those read (the peer waits a little for one).
    bool noMoreRequests() { return !peer.waitForFrames(framesRead + 1, std::chrono::milliseconds(100)); }

    eng::testing::ManualClock clock{1700000000};
    kxPlayer* player = nullptr;
};
