#pragma once
// The shop's scene: the growth screens' scene (a logged-in player, the
// message manager connected to a loopback game server, tables written whole,
// the manual clock) with the shop's goods, products and draw kinds.
#include <string>
#include <vector>

#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protos/CltLottery.pb.h"
#include "screens/GrowthScreensFixture.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/shop/cvStoreDaojuLayer.h"
#include "screens/shop/kxStoreSys.h"
#include "state/entity/kxLottery.h"

namespace shop {

using growth::Field;

// One product record, every field in file order.
inline std::string Product(int id, int type, int price, int discount, int limit, int goodsId, int timeType = 1,
                           const std::string& begin = "", const std::string& end = "", int priceType = 0) {
    return "<product>" + Field("id", id) + Field("name", "Product " + std::to_string(id)) + Field("type", type) +
           Field("price_type", priceType) + Field("price", price) + Field("discount_price", discount) +
           Field("limit_role_attr", "1,1") + Field("limit_time_type", timeType) + Field("limit_begin_time", begin) +
           Field("limit_end_time", end) + Field("limit_num", limit) + Field("goods_id", goodsId) +
           Field("goods_stacks", 1) + Field("resource", "goods") + Field("description", "Sells it.") + "</product>\n";
}
inline std::string Lottery(int id, int type, int drawCount, int cooldown, int freeMax, int price) {
    return "<lottery>" + Field("id", id) + Field("type", type) + Field("draw_count", drawCount) +
           Field("cooldown_time", cooldown) + Field("free_max", freeMax) + Field("price", price) + "</lottery>\n";
}
// n products of type 0 from 149001, each selling the potion.
inline std::string Products(int n) {
    std::string records;
    for (int i = 0; i < n; ++i) records += Product(149001 + i, 0, 10 + i, 0, 0, 3001);
    return records;
}

}  // namespace shop

class ShopTest : public GrowthScreensTest {
protected:
    static constexpr long long kNow = 1700000000;

    void SetUp() override {
        GrowthScreensTest::SetUp();
        writeTable("goods", growth::TradeGoods());
        writeTable("lottery", shop::Lottery(100, 1, 1, 10, 5, 100) + shop::Lottery(101, 1, 5, 0, 0, 900) +
                                  shop::Lottery(102, 0, 1, 2880, 1, 280) + shop::Lottery(103, 0, 5, 0, 0, 2500));
        setProducts(shop::Products(8));
        writeOtherItemSheets();
        writeSheet(cvLoadCardResource::kGoodsSheet, {{"goods_potion.png", eng::Rect(0, 200, 50, 50)},
                                                     {"goods_fragment_fox.png", eng::Rect(50, 200, 50, 50)},
                                                     {"goods_ore.png", eng::Rect(100, 200, 40, 40)}});
    }
    void TearDown() override {
        kxStoreSys::Clear();
        GrowthScreensTest::TearDown();
    }
    // The home screen, from the layout the main scene opens it with.
    static cvBaseMainViewLayer* openHome() {
        auto* home = dynamic_cast<cvBaseMainViewLayer*>(kxUIMgr::CreateUI(kxMainSys::kHomeLayout, kxUIMgr::LAYOUT_CENTER));
        frame();
        return home;
    }
    // The product table of just these records (the reader adds to what it
    // has, so the tables are read anew: the shop's goods, the bundled pets, the
    // draw kinds and the products).
    void setProducts(const std::string& records) {
        writeTable("product", records);
        CXmlReader::DeleteInstance();
        CXmlReader* tables = CXmlReader::GetInstance();
        tables->ReadGoods();
        tables->ReadPet();
        tables->ReadLottery();
        tables->ReadProduct();
    }
    // The player's draw records: {sys id, last draw time, free draws used}.
    void setDraws(const std::vector<std::vector<long long>>& draws) {
        cl::CltLotteryUpdate update;
        for (const auto& d : draws) {
            cl::CltLotteryData* data = update.add_data();
            data->set_sys_id(static_cast<uint32_t>(d[0]));
            data->set_last_draw_time_sec(static_cast<uint32_t>(d[1]));
            data->set_free_count(static_cast<uint32_t>(d[2]));
        }
        player->ParseCltLotteryUpdata(update);
    }
    cvStore40Layer* openShop() { return open<cvStore40Layer>(cvStore40Layer::kClassName); }
    static std::vector<bool> cellsShown(const cvStore40Layer* shop) {
        std::vector<bool> shown;
        for (const cvStoreDaojuLayer* cell : shop->mCccbdaoju) shown.push_back(cell && cell->isVisible());
        return shown;
    }
};
