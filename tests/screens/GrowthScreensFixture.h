#pragma once
// The scene of the cultivation, player information, merchant and market
// screens: the item screens' scene (a logged-in player, the icon sheets, the
// message manager connected to a loopback game server that records every
// request), data tables the test writes whole, a manual clock, and readers of
// the toasts and the yes/no box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cvLoginSys.h"
#include "engine/Label.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/ManualClock.h"
#include "protos/CltMall.pb.h"
#include "screens/ItemScreensFixture.h"
#include "ui/ConfirmBox.h"
#include "ui/kxFlowTipsView.h"
#include "ui/widget/cvLoadCardResource.h"

namespace growth {

inline std::string Field(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + value + "</" + name + ">";
}
inline std::string Field(const char* name, int value) { return Field(name, std::to_string(value)); }

// Records of the tables the screens read, every field in file order.
inline std::string RoleSkill(int id, int type, int maxLevel, const std::string& points) {
    return "<roleskills>" + Field("id", id) + Field("name", "Skill " + std::to_string(id)) + Field("type", type) +
           Field("max_level", maxLevel) + Field("practice_points", points) + Field("role_lv_req", 1) +
           Field("effect", 1) + Field("description", "About it.") + "</roleskills>\n";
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
    using itemscreens::Goods;
    return Goods(3001, "Potion", 1, 1, 2, 0, "", "goods_potion") +
           Goods(3501, "Fox Fragment", 2, 1, 3, 0, "", "goods_fragment_fox") +
           Goods(3601, "Iron Ore", 4, 2, 1, 0, "", "goods_ore");
}
// One equipment record of the shops' tests.
inline std::string ShopEquipment(int id, const std::string& name, int colour, const std::string& resource) {
    return itemscreens::Equipment(id, name, 1, colour, "1,10,100,1000", "0", resource);
}

}  // namespace growth

class GrowthScreensTest : public ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        cvLoginSys::Xctiem = 0;
    }
    void TearDown() override {
        cvLoginSys::Xctiem = 0;
        ItemScreensTest::TearDown();
    }

    // A table of just the given records where the reader looks first.
    void writeTable(const std::string& table, const std::string& records) {
        folders.writeResource("data/xml/" + table + ".xml",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n" + records + "</root>\n");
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
    // Offers as the server's product update brings them: entry id, product id, bought count.
    void giveOffers(const std::vector<std::vector<int>>& offers) {
        cl::CltOtherProductUpdate update;
        for (const std::vector<int>& o : offers) {
            cl::OtherProductData* data = update.add_data();
            data->set_id(static_cast<uint32_t>(o[0]));
            data->set_sys_id(static_cast<uint32_t>(o[1]));
            data->set_buys(static_cast<uint32_t>(o[2]));
        }
        player->ParseCltMysteriousProductUpdate(update);
    }
    // A tap, then a frame (the screens' touch priorities follow what opened).
    static void tapOn(const eng::Node* node) {
        ItemScreensTest::tapOn(node);
        frame();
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

    eng::testing::ManualClock clock{1700000000};
};
