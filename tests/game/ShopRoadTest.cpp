// A draw and a purchase end to end, as a player goes through them: the game
// started as the phone would and logged in by quick start against the real
// loopback test server, then the home screen's store button, the summon tab
// and a draw button, the draw's result screen, the goods tab, a goods cell's
// buy button and the quantity dialog, all by injected touches.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameFixture.h"
#include "HeadlessPlayer.h"
#include "TestServer.h"
#include "core/config/GameStore.h"
#include "core/entity/cvBag.h"
#include "core/entity/cvGoodsItem.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameStage.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Array.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/testing/TouchInjector.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/shop/cvDaojuBuyTipLayer.h"
#include "screens/shop/cvStore40Layer.h"
#include "screens/shop/cvStoreDaojuLayer.h"
#include "screens/spirit/cvChouKaLayer.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

namespace {

class ShopRoadTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testserver::TestServerOptions options;
        options.dataFolder = GAME_ASSETS_DIR;
        options.gamePort = 0;
        options.log = [](const std::string&) {};
        server = std::make_unique<testserver::TestServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        launch();
        GameStore::GetInst()->LoadRMS();
        HeadlessPlayer::PointAt(server->Host(), server->LoginPort(), server->Host(), server->GamePort());
        player = std::make_unique<HeadlessPlayer>(HeadlessPlayer::Road::QuickStart, "", "", [](const std::string&) {});
    }
    void TearDown() override {
        player.reset();
        GameTest::TearDown();
        if (server) server->Stop();
    }
    // Frames (with the headless player's turn after each) until `done`, for at
    // most ten seconds of real time; replies come from the server's thread.
    bool playUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!frame()) return false;
            player->AfterFrame(++frames);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // A tap on the centre of the node, then a frame.
    void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(eng::testing::tapCentreOf(node));
        frame();
    }
    // The first menu item below the node, depth first.
    static eng::MenuItem* firstMenuItem(eng::Node* node) {
        for (eng::Ref* r : *node->getChildren()) {
            eng::Node* child = static_cast<eng::Node*>(r);
            if (auto* item = dynamic_cast<eng::MenuItem*>(child)) return item;
            if (eng::MenuItem* deeper = firstMenuItem(child)) return deeper;
        }
        return nullptr;
    }
    static kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

    std::unique_ptr<testserver::TestServer> server;
    std::unique_ptr<HeadlessPlayer> player;
    unsigned long frames = 0;
};

TEST_F(ShopRoadTest, AFreeDrawAndAPurchaseFromTheHomeScreensStore) {
    ASSERT_TRUE(playUntil([] { return GameWorld::IsBeInStage(GAME_STAGE_MAIN_SCENE); }));
    cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(playUntil([] { return owner() && owner()->getChoukaArray() && owner()->getChoukaArray()->count() == 4; }));
    const unsigned int petsBefore = owner()->getPetsArray()->count();
    const int moneyBefore = owner()->getMoney();

    // The home screen's store button opens the shop on its goods tab.
    frame();
    tap(home->mBtnStore);
    cvStore40Layer* shop = kxUIMgr::FindUI<cvStore40Layer>();
    ASSERT_NE(shop, nullptr);
    frame();
    EXPECT_EQ(shop->mTextGold->getString(), std::to_string(moneyBefore));

    // The summon tab: the ordinary single draw is free; it goes out under the mask.
    tap(shop->mBtnCallUp);
    shop->ShowFreeTime();
    EXPECT_EQ(shop->mLabCishu->getString(), "5");
    // The mask is looked for before the next frame, which may already take the reply.
    ASSERT_TRUE(eng::testing::tapCentreOf(shop->mBtnChouKa[0]));
    EXPECT_NE(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    ASSERT_TRUE(playUntil([] { return kxUIMgr::FindUI<cvChouKaLayer>() != nullptr; }));
    EXPECT_EQ(kxUIMgr::FindUI<kxLoadingControl>(), nullptr);
    EXPECT_EQ(owner()->getPetsArray()->count(), petsBefore + 1);
    EXPECT_TRUE(shop->GetChoukaPetIds().empty());
    EXPECT_EQ(shop->mLabCishu->getString(), "4");  // one free draw used

    // Once the card has turned, the result's confirm button (the first of the
    // content's own menu) closes it; the shop is there again.
    cvChouKaLayer* result = kxUIMgr::FindUI<cvChouKaLayer>();
    ASSERT_TRUE(playUntil([&] { return result->mNodeContent->isVisible(); }));
    eng::Menu* menu = nullptr;
    for (eng::Ref* r : *result->mNodeContent->getChildren()) {
        if (auto* m = dynamic_cast<eng::Menu*>(r)) menu = m;
    }
    ASSERT_NE(menu, nullptr);
    tap(firstMenuItem(menu));
    ASSERT_TRUE(playUntil([] { return kxUIMgr::FindUI<cvChouKaLayer>() == nullptr; }));

    // The goods tab: the second cell sells product 2 (limit 5, 400 each).
    tap(shop->mBtnProperty);
    cvStoreDaojuLayer* cell = shop->mCccbdaoju[1];
    ASSERT_EQ(cell->GetProductId(), 2);
    EXPECT_EQ(cell->mLabXiangouNum->getString(), "5");
    tap(cell->mBtnBuy);
    cvDaojuBuyTipLayer* dialog = kxUIMgr::FindUI<cvDaojuBuyTipLayer>();
    ASSERT_NE(dialog, nullptr);
    frame();
    EXPECT_EQ(dialog->mLabDayCanBuyNum->getString(), "5");
    tap(dialog->mBtnAdd);
    EXPECT_EQ(dialog->mLabDaojuPrice->getString(), "800");
    tap(dialog->mBtnBuy);
    ASSERT_TRUE(playUntil([&] { return dialog->mLabDayCanBuyNum->getString() == "3"; }));
    EXPECT_EQ(owner()->getMoney(), moneyBefore - 800);
    const cvGoodsItem* potion = owner()->GetBag()->getGoodsItemByLocalId(1, 3001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->GetCount(), 20);  // two bundles of ten
    EXPECT_EQ(shop->mTextGold->getString(), std::to_string(moneyBefore - 800));

    // Three more cannot be bought past the limit: the server says so.
    tap(dialog->mBtnAdd);
    tap(dialog->mBtnAdd);
    tap(dialog->mBtnAdd);
    EXPECT_EQ(dialog->GetQuantity(), 3);  // the dialog stops at what remains
    tap(dialog->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvDaojuBuyTipLayer>(), nullptr);
}

}  // namespace
