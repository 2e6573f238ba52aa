// The server's replies reach the open bag, equipment and store screens: the
// loopback server sends the state updates and the generic results, the client
// dispatches them through the main-scene facade, and each screen redraws
// from the player's state.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protos/CltCombine.pb.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/ItemScreensFixture.h"
#include "screens/ServerReplies.h"
#include "screens/bag/cvBag40DataSource.h"
#include "screens/bag/cvBag40Layer.h"
#include "screens/bag/cvHechengGetLayer.h"
#include "screens/bag/cvSuipianHeChengLayer.h"
#include "screens/equipment/cvEquipmentInfoLayer.h"
#include "screens/equipment/cvEquipmentInlayLayer.h"
#include "screens/equipment/cvEquipmentLevelUpLayer.h"
#include "screens/shop/cvStoreLayer.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvMoneyLine2Layer.h"

namespace {

// Drives open screens purely by what arrives over the loopback connection. A test seeds the bag
// through the base fixture, opens a screen, lets it send its request, and then plays the server:
// first the update that changes the player's state, then the generic result that makes the screen
// react. Pumping runs until the change shows on screen. Where a refused request should change
// nothing, a marker message sent afterwards proves that the refusal has been handled.
class ItemRepliesTest : public ItemScreensTest {
protected:
    void SetUp() override {
        ItemScreensTest::SetUp();
        // The base set-up only writes the sheet files, so loading has to follow it. Tests that
        // create a popup directly, without opening the bag first, then find the icon frames in
        // place.
        cvLoadCardResource::LoadGoodsItemResource();
        cvLoadCardResource::LoadEquipmentResource();
    }
    void TearDown() override {
        ItemScreensTest::TearDown();
    }
    // The goods update that marks the end of what was sent before it.
    void serverSendsMarker() {
        // No test uses stack id 9999 itself, so finding it in the bag can only mean that this
        // message was handled.
        cl::CltGoodsUpdate update;
        cl::GoodsData* data = update.add_goods_data();
        data->set_id(9999);
        data->set_sys_id(3301);
        data->set_repeat_num(1);
        serverSends(1080, update);
    }
    // Messages on one connection arrive in order, so once the marker is in the bag everything sent
    // earlier has been dispatched. Use it at most once per test: a second call would be satisfied
    // by the first marker, which is still in the bag.
    bool pumpPastMarker() {
        serverSendsMarker();
        return pumpUntil([this] { return player->GetBag()->getGoodsItemById(4, 9999) != nullptr; });
    }
    // The count is the stack's new total, not a change to it; a count of 0 takes the stack out of
    // the bag.
    static cl::CltGoodsUpdate goods(uint32_t id, uint32_t sysId, uint32_t count) {
        cl::CltGoodsUpdate update;
        cl::GoodsData* data = update.add_goods_data();
        data->set_id(id);
        data->set_sys_id(sysId);
        data->set_repeat_num(count);
        return update;
    }
    // The update describes the whole piece, so a test repeats the values that stay the same. Jades
    // fill the sockets in order from the first, and none are set by default.
    static cl::CltEquipmentUpdate equipment(uint32_t id, uint32_t sysId, uint32_t grade, uint32_t klass,
                                            std::vector<uint32_t> jades = {}) {
        cl::CltEquipmentUpdate update;
        cl::EquipmentData* data = update.add_equipment_data();
        data->set_id(id);
        data->set_sys_id(sysId);
        data->set_grade(grade);
        data->set_class_(klass);
        data->set_lock(0);
        data->set_host_id(0);
        cl::CltItem* attr = data->add_base_attr();
        attr->set_label(1);
        attr->set_value(100);
        for (uint32_t jade : jades) data->add_soul_jade_sys_id(jade);
        return update;
    }
};

TEST_F(ItemRepliesTest, TheTidyAndUseResultsRedrawTheBag) {
    giveGoods({{11, 3001, 1}});
    cvBag40Layer* bag = open<cvBag40Layer>("cvBag40Layer");
    // Opening the bag has already sent this request. Left unread, it would be taken for the use
    // request checked further down.
    nextBody(1082);  // the tidy request
    serverSends(1080, goods(12, 3002, 4));
    serverResults(1082, 8, 0);
    ASSERT_TRUE(pumpUntil([bag] { return bag->GetItemDataSource()->GetItemArray()->count() == 2; }));

    bag->ShowItemInfo(1, 11);
    bag->OnBtnItemUse(nullptr);
    EXPECT_EQ(nextRequest<cl::CltRepositoryQue>(1082).id(), 11u);
    // Stack 11 leaves the bag and only stack 12 remains, so the list drops from 2 to 1. The
    // selected item no longer exists, which is why its name and icon must be cleared too.
    serverSends(1080, goods(11, 3001, 0));  // the last one used
    serverResults(1082, 7, 0);
    ASSERT_TRUE(pumpUntil([bag] { return bag->GetItemDataSource()->GetItemArray()->count() == 1; }));
    EXPECT_EQ(bag->mLabItemName->getString(), "");
    EXPECT_EQ(bag->mSprSelGrid->getChildByTag(cvBag40Layer::kIconTag), nullptr);
}

TEST_F(ItemRepliesTest, ASynthesisResultShowsWhatItGaveAndARefusalLeavesThePopupOpen) {
    // The recipe for 10903 takes 4 pieces and gives one 1006, so this stack is exactly enough.
    giveGoods({{21, 10903, 4}});
    cvBag40Layer* bag = open<cvBag40Layer>("cvBag40Layer");
    bag->OnBtnShowConsumables(nullptr);
    bag->ShowItemInfo(2, 21);
    bag->OnBtnItemUse(nullptr);
    ASSERT_NE(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), nullptr);

    serverResults(1100, 1, 1501);  // refused
    ASSERT_TRUE(pumpPastMarker());
    EXPECT_NE(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvHechengGetLayer>(), nullptr);

    // What was made and the used-up fragments are sent ahead of the success result, so both are
    // known when that result swaps the popups.
    cl::CltCombineRep combined;
    cl::CltItem* item = combined.add_combine_item();
    item->set_label(1);
    item->set_value(1006);
    serverSends(1101, combined);
    serverSends(1080, goods(21, 10903, 0));
    serverResults(1100, 1, 0);
    ASSERT_TRUE(pumpUntil([] { return kxUIMgr::FindUI<cvHechengGetLayer>() != nullptr; }));
    EXPECT_EQ(kxUIMgr::FindUI<cvSuipianHeChengLayer>(), nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvHechengGetLayer>()->mLabName->getString(),
              CXmlReader::GetInstance()->GetPetTable(1006)->name);
    EXPECT_EQ(bag->GetItemDataSource()->GetListMode(), cvBag40DataSource::MODE_SYNTHESIS_RESULT);
}

TEST_F(ItemRepliesTest, ASuccessfulEquipReplyClosesTheEquipmentPopupAndAFailedOneDoesNot) {
    giveEquipment({{61, 4101, 2, 4}});
    cvEquipmentInfoLayer* popup = cvEquipmentInfoLayer::CreateWithEid(61, 900);
    ASSERT_NE(popup, nullptr);
    popup->OnBtnTakeOn(nullptr);
    // Waits for the take-on request to reach the server, so the replies below answer a request
    // that was really made.
    nextBody(1040);
    serverResults(1040, 5, 1301);
    ASSERT_TRUE(pumpPastMarker());
    // Comparing with the original pointer also rules out a popup that was closed and opened again.
    EXPECT_EQ(kxUIMgr::FindUI<cvEquipmentInfoLayer>(), popup);
    serverResults(1040, 5, 0);
    ASSERT_TRUE(pumpUntil([] { return kxUIMgr::FindUI<cvEquipmentInfoLayer>() == nullptr; }));
}

TEST_F(ItemRepliesTest, ALevelUpResultRedrawsTheLevelUpScreenAndThePopupBeneath) {
    giveEquipment({{61, 4101, 2, 4}});
    cvEquipmentInfoLayer* popup = cvEquipmentInfoLayer::CreateWithEid(61, 900);
    popup->OnBtnLevelUp(nullptr);
    cvEquipmentLevelUpLayer* screen = kxUIMgr::FindUI<cvEquipmentLevelUpLayer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mLabelNeedMoney->getString(), "349");  // level 14
    screen->OnBtnLevelUp(nullptr);
    nextBody(1082);
    // Grade 2 with class 4 reads as level 14; raising the class to 5 makes it 15, and the price of
    // the next step goes from 349 to 400.
    serverSends(1081, equipment(61, 4101, 2, 5));
    serverResults(1082, 2, 0);
    ASSERT_TRUE(pumpUntil([popup] { return popup->mLabelLevel->getString() == "15"; }));
    EXPECT_EQ(screen->mLabelNeedMoney->getString(), "400");  // level 15
}

TEST_F(ItemRepliesTest, AnInlayResultRedrawsTheSocketsOfBothScreens) {
    giveGoods({{31, 3201, 2}});
    giveEquipment({{61, 4101, 2, 4}});
    cvEquipmentInfoLayer* popup = cvEquipmentInfoLayer::CreateWithEid(61, 900);
    cvEquipmentInlayLayer* inlay = cvEquipmentInlayLayer::CreateWithEid(61, 900);
    ASSERT_NE(inlay, nullptr);
    ASSERT_TRUE(inlay->GetDataSource()->GetJadeInSocket() == 0);
    serverSends(1081, equipment(61, 4101, 2, 4, {3201}));
    serverResults(1082, 5, 0);
    ASSERT_TRUE(pumpUntil([inlay] { return inlay->SocketContent(1) == 3201; }));
    EXPECT_EQ(inlay->GetTableView()->numberOfCells(), 1u);  // the selected socket now holds it
    // The same socket as above: SocketContent counts from 1, while the popup's grid array counts
    // from 0.
    eng::Node* socket = popup->mS9Spr_grid[0]->getChildByTag(cvEquipmentInfoLayer::kSocketContentTag);
    EXPECT_TRUE(shows(socket, "goods_jade_ruby_1.png"));
    // A failed removal still redraws, from the unchanged equipment.
    serverResults(1082, 6, 1421);
    ASSERT_TRUE(pumpPastMarker());
    // No equipment update came with the failure, so the jade must still be in its socket.
    EXPECT_EQ(inlay->SocketContent(1), 3201);
}

TEST_F(ItemRepliesTest, TheRoleInformationRefreshesTheFirstGenerationStoresWallet) {
    player->setGold(10);
    cvStoreLayer* store = cvStoreLayer::Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->mWallet->mTextCopper->getString(), "10");
    cl::CltAttrUpdate update;
    cl::CltItem* gold = update.add_attr_list();
    gold->set_label(6);
    gold->set_value(777);
    // This update alone must refresh the wallet, as no generic result follows. The value replaces
    // the old amount: 10 becomes 777, not 787.
    serverSends(1029, update);
    ASSERT_TRUE(pumpUntil([store] { return store->mWallet->mTextCopper->getString() == "777"; }));
}

}  // namespace
