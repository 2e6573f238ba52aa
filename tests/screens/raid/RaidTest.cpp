// The grain-cart raid: the caches of both modes from a seeded generator, the
// carts on the map points with their kill marks, the caches rebuilt at each
// opening through the activity and only their kill marks after a fight, the
// mode switch, the reward panel and its parse, the single and team attacks
// with their requests, and the team's matching screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/Array.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "protos/CltBattle.pb.h"
#include "screens/arena/ArenaFixture.h"
#include "screens/pets/cvChooseShiLingLayer.h"
#include "screens/pets/cvPetPickPort.h"
#include "screens/pets/cvShiLingChooseDataSource.h"
#include "screens/raid/cvCheLineLayer.h"
#include "screens/raid/cvLiangCheLayer.h"
#include "screens/raid/cvMatchLayer.h"
#include "screens/raid/cvMatchLineLayer.h"
#include "state/entity/cvPet.h"
#include "ui/NoteBox.h"
#include "ui/UiText.h"

namespace {

// One chapter record of a raid cart with its two reward lists.
std::string Cart(int id, const std::string& items, const std::string& single) {
    using growth::Field;
    // Only the id and the two reward lists differ between carts; the other fields are there to
    // complete the record. A list holds entries parted by semicolons, and the numbers of an entry
    // are parted by commas: kind, goods id, count and one more.
    return "<chapter>" + Field("id", id) + Field("name", "Cart") + Field("instance_id", 0) +
           Field("energy_consume", 5) + Field("map_mode", 1) + Field("nextid", 0) + Field("pic", "p") +
           Field("background", 1) + Field("fighting", 1) + Field("exp", 1) + Field("gold", 1) + Field("anima", 1) +
           Field("item_list", items) + Field("single_goods_list", single) + "</chapter>\n";
}

// Gives each mode ten carts, 10001 to 10010 for mode 1 and 10101 to 10110 for mode 2, and the
// player one pet, 501, which is owned but not yet chosen for the raid. The carts of a mode are
// drawn into a cache on the player, and the screen places its carts from that cache.
class RaidTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The draw uses the global generator, so without a fixed seed each run would see other
        // carts.
        srand48(7);
        std::string carts;
        // These carts have rewards and those of mode 2 have none, which gives the reward test an
        // empty case as well.
        for (int id = 10001; id <= 10010; ++id) carts += Cart(id, "1,3001,2,9;1,3002,1;3,5,1,0", "1,3001,4,0");
        for (int id = 10101; id <= 10110; ++id) carts += Cart(id, "", "");
        writeTable("chapter", carts);
        // Has to follow writeTable, because it reads the table just written.
        CXmlReader::GetInstance()->ReadZoneMap();
        cvPet* pet = cvPet::Create();
        pet->setPetThisId(501);
        pet->setPetBaseId(1001);
        // Both ids are set before this call, which loads the table data for the pet's base id.
        pet->LoadPetLocalData();
        player->AddPet(pet);
    }
    // Opens through the activity, which draws both caches anew. A test that needs the old carts to
    // stay must create the layout through kxUIMgr instead.
    cvLiangCheLayer* openRaid() {
        cvLiangCheLayer* raid = cvLiangCheLayer::OpenLayer();
        frame();
        return raid;
    }
    // The cache of a mode as (map id, killed) pairs.
    std::vector<std::pair<int, bool>> cache(int mode) {
        // Returns a copy, so a result can be compared with the cache after the next draw has
        // replaced it.
        std::vector<std::pair<int, bool>> out;
        for (const CheData_s& e : player->GetCheData(mode)) out.emplace_back(e.id, e.isKill);
        return out;
    }
};

// A mode has ten points. The killed ones all go in, and of the free ones four are left out: with
// two killed, eight are free and four of them are drawn, which makes six entries.
TEST_F(RaidTest, TheCachesHoldTheKilledCartsFirstAndFourFreePointsFewerAtRandom) {
    // Mixes both modes: 10004 and 10009 belong to mode 1, 10102 belongs to mode 2 and 777 to
    // neither.
    for (int id : {10004, 10102, 777, 10009}) player->AddKillList(id);
    player->IniLiangChe();
    const std::vector<std::pair<int, bool>> one = cache(1);
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(one[0], std::make_pair(10004, true));
    EXPECT_EQ(one[1], std::make_pair(10009, true));
    std::set<int> points;
    for (size_t i = 2; i < one.size(); ++i) {
        EXPECT_FALSE(one[i].second);
        // The first free cart has just a killed one before it, and the killed carts form a block
        // of their own, so the order is compared from the second free cart on.
        if (i > 2) {
            EXPECT_LT(one[i - 1].first, one[i].first) << "free carts in ascending order";
        }
        points.insert(kxPlayer::GetPosById(one[i].first));
    }
    EXPECT_EQ(points.size(), 4u);
    // Carts 10004 and 10009 stand on points 3 and 8; point numbers start at 0.
    EXPECT_EQ(points.count(3) + points.count(8), 0u) << "a killed point is not free";
    // One killed cart leaves nine free points, and five of those are drawn, so the size is six
    // here too.
    ASSERT_EQ(cache(2).size(), 6u);
    EXPECT_EQ(cache(2)[0], std::make_pair(10102, true));
    EXPECT_TRUE(player->GetCheData(0).empty()) << "an id of neither mode is skipped";

    // The same seed draws the same carts.
    srand48(7);
    player->IniLiangChe();
    const std::vector<std::pair<int, bool>> again = cache(1);
    srand48(7);
    player->IniLiangChe();
    EXPECT_EQ(cache(1), again);

    // Fewer than four free points: all of them go.
    for (int id = 10001; id <= 10010; ++id) {
        // Kills six more carts. With the two from before that makes eight and leaves only 10005
        // and 10006 free, and as four points are to be left out, neither of them is drawn.
        if (id != 10004 && id != 10009 && id != 10005 && id != 10006) player->AddKillList(id);
    }
    player->IniLiangChe();
    EXPECT_EQ(player->GetKillCount(1), 8);
    EXPECT_EQ(cache(1).size(), 8u);
    // Eight entries have the indexes 0 to 7, so 8 is the first one past the end.
    EXPECT_EQ(player->GetCheMapId(1, 8), 0) << "no entry: map id 0";
}

// Compares the two ways to open the screen. Created through kxUIMgr it keeps the drawn carts and
// renews their kill marks; opened through the activity it draws them again.
TEST_F(RaidTest, TheCartsStandOnTheirMapPointsWithTheirKillMarksAndStayThereAfterAFight) {
    // Killed before the opening, so this cart takes entry 0 and the entries after it are free
    // ones.
    player->AddKillList(10002);
    cvLiangCheLayer* raid = openRaid();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(cvLiangCheLayer::GetBattleMode(), 1);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_LC);
    EXPECT_TRUE(raid->mIconSingle->isVisible());
    EXPECT_FALSE(raid->mTeamBK->isVisible());
    for (int i = 0; i < cvLiangCheLayer::kCartCount; ++i) {
        SCOPED_TRACE(i);
        cvCheLineLayer* cart = raid->GetCart(i);
        const int mapId = player->GetCheMapId(1, i);
        const bool killed = mapId == 10002;
        EXPECT_EQ(cart->getPosition(), cvLiangCheLayer::MapPoints()[static_cast<size_t>(kxPlayer::GetPosById(mapId))]);
        EXPECT_EQ(cart->mIconKill->isVisible(), killed);
        EXPECT_EQ(cart->mBtnBattle->isEnabled(), !killed);
        // A killed cart reports map id 0 although the cache still knows its real id, so the
        // expected position above comes from the cache and not from the cart.
        EXPECT_EQ(cart->getCurMapId(), killed ? 0 : mapId);
        EXPECT_EQ(cvCheLineLayer::MapIdOf(cart->mBtnChe), cart->getCurMapId());
    }
    // A cart beaten since (a won raid battle): the main scene reopens the
    // screen with every cart where it stood and the beaten one killed.
    const int beaten = raid->GetCart(3)->getCurMapId();
    // Ids and positions are copied out because the screen they come from is closed before they are
    // compared.
    std::vector<std::pair<int, eng::Point>> before;
    for (int i = 0; i < cvLiangCheLayer::kCartCount; ++i) {
        before.emplace_back(player->GetCheMapId(1, i), raid->GetCart(i)->getPosition());
    }
    player->AddKillList(beaten);
    raid->OnBtnClose(nullptr);
    ASSERT_NE(kxUIMgr::CreateUI(cvCcbMgr::PathOf("cvLiangCheLayer"), kxUIMgr::LAYOUT_CENTER), nullptr);
    // The old pointer belongs to the closed screen, so the new one is looked up by its type.
    raid = kxUIMgr::FindUI<cvLiangCheLayer>();
    EXPECT_TRUE(player->GetIsKillById(1, beaten));
    for (int i = 0; i < cvLiangCheLayer::kCartCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(player->GetCheMapId(1, i), before[static_cast<size_t>(i)].first);
        EXPECT_EQ(raid->GetCart(i)->getPosition(), before[static_cast<size_t>(i)].second);
        // Both carts are marked in place: 10002 at entry 0 and the beaten one still at entry 3.
        EXPECT_EQ(raid->GetCart(i)->mIconKill->isVisible(), i == 0 || i == 3);
        EXPECT_EQ(raid->GetCart(i)->mBtnBattle->isEnabled(), i != 0 && i != 3);
    }
    // The next opening through the activity draws the carts again: the killed ones first.
    raid->OnBtnClose(nullptr);
    raid = openRaid();
    ASSERT_NE(raid, nullptr);
    // In the new draw the beaten cart moves up from entry 3 to entry 1, right behind 10002.
    EXPECT_EQ(player->GetCheMapId(1, 1), beaten);
    EXPECT_TRUE(raid->GetCart(1)->mIconKill->isVisible()) << "killed carts come first";

    // The mode switch: team mode, battle mode 5; the mode outlives the screen.
    raid->OnBtnCheModeType(nullptr, 0);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_LC_TEAM);
    EXPECT_TRUE(raid->mIconTeam->isVisible());
    EXPECT_TRUE(raid->mTeamBK->isVisible());
    EXPECT_FALSE(raid->mIconSingle->isVisible());
    // The carts now come from the cache of mode 2, which has its own draw and its own kills.
    EXPECT_EQ(raid->GetCart(0)->getCurMapId(), player->GetCheMapId(2, 0));
    raid->OnBtnClose(nullptr);
    raid = openRaid();
    EXPECT_EQ(cvLiangCheLayer::GetBattleMode(), 2);
    raid->SwitchBattleMode(1);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_LC);
}

TEST_F(RaidTest, ACartsRewardsKeepEntriesOfExactlyFourNumbers) {
    // The pictures and the goods table have to be in place before the screen is opened, as the
    // reward items are made from them.
    writeSheet(cvLoadCardResource::kGoodsSheet, {{"goods_potion.png", eng::Rect(0, 0, 50, 50)}});
    writeTable("goods", growth::TradeGoods());
    CXmlReader::GetInstance()->ReadGoods();
    cvLiangCheLayer* raid = openRaid();
    ASSERT_NE(raid, nullptr);
    // Four entries are parsed and two items remain. Besides the entry with three numbers, 3,5,1,0
    // drops out too: it has four numbers, but its kind makes no item.
    raid->UpdateReward(10003);
    eng::Array* items = raid->GetRewardItems();
    ASSERT_EQ(items->count(), 2u) << "1,3001,2,9 and the single list's 1,3001,4,0; the three-number entry is skipped";
    auto countOf = [&](unsigned int i) {
        // The count sits on a child with tag 66. The fallback text turns a missing label into a
        // readable failure instead of a crash.
        auto* label = dynamic_cast<eng::LabelAtlas*>(static_cast<eng::Node*>(items->objectAtIndex(i))->getChildByTag(66));
        return label ? label->getString() : std::string("(none)");
    };
    EXPECT_EQ(countOf(0), "2");
    EXPECT_EQ(countOf(1), "4");
    EXPECT_EQ(raid->GetRewardTable()->numberOfCells(), 2u);
    EXPECT_EQ(raid->CreateRewardItem(3, 5), nullptr) << "kind 3 makes no item";
    // The carts of mode 2 have empty lists. The same array is read again, so the earlier rewards
    // must have been taken out of it.
    raid->UpdateReward(10101);
    EXPECT_EQ(items->count(), 0u);
}

// The same button opens and closes the panel. The attack button changes at once, while the panel
// slides and is therefore checked after some frames.
TEST_F(RaidTest, TappingACartSlidesThePanelOutAndBackWithItsAttackButton) {
    cvLiangCheLayer* raid = openRaid();
    ASSERT_NE(raid, nullptr);
    cvCheLineLayer* cart = raid->GetCart(0);
    EXPECT_FALSE(cart->mBtnBattle->isVisible());
    cart->OnBtnChe(cart->mBtnChe);
    EXPECT_TRUE(cart->IsSelected());
    EXPECT_TRUE(cart->mBtnBattle->isVisible());
    EXPECT_TRUE(cart->mSprLanjie->isVisible());
    EXPECT_FALSE(raid->mNodePortrait->isVisible());
    // At 45 frames a second the 0.3 s way out takes 13.5 frames, so 15 are enough; the way back
    // takes 0.15 s, about 7 frames, and gets 8.
    eng::testing::stepFrames(15);
    EXPECT_EQ(raid->mNodeItem->getPosition(), raid->mNodePos2->getPosition()) << "out in 0.3 s";
    EXPECT_TRUE(raid->mLabTip->isVisible());
    cart->OnBtnChe(cart->mBtnChe);
    EXPECT_FALSE(cart->mBtnBattle->isVisible());
    eng::testing::stepFrames(8);
    EXPECT_EQ(raid->mNodeItem->getPosition(), raid->mNodePos1->getPosition()) << "in in 0.15 s";
    EXPECT_TRUE(raid->mNodePortrait->isVisible());
    // The tip outlasts the slide and needs these further frames to go.
    eng::testing::stepFrames(40);
    EXPECT_FALSE(raid->mLabTip->isVisible());
}

// The head icon opens the pet chooser with the line-up pets kept in its
// list; the pet picked there becomes the raid's pet.
TEST_F(RaidTest, TheHeadIconOpensThePetChooserAndItsPickIsTheRaidsPet) {
    cvLiangCheLayer* raid = openRaid();
    ASSERT_NE(raid, nullptr);
    raid->OnBtnSelectHeadIcon(nullptr, 0);
    auto* chooser = kxUIMgr::FindUI<cvChooseShiLingLayer>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_NE(chooser->GetDataSource(), nullptr);
    EXPECT_FALSE(chooser->GetDataSource()->GetPingBiShangzhen());
    ASSERT_NE(cvPetPickPort::Get(cvPetPickPort::RAID), nullptr);
    // Hands over the pick through the port, as the chooser would, without a tap on a row.
    cvPetPickPort::Get(cvPetPickPort::RAID)->OnPetPicked(501);
    EXPECT_EQ(player->getCurPetId(), 501);
    // Picking does more than set the number on the player: the server is told as well.
    EXPECT_EQ(nextBattleRequest().sub_cmd(), cl::BATTLE_TYPE_SZ);
}

TEST_F(RaidTest, AttackingNeedsAPetAndSendsASingleOrATeamRequest) {
    cvLiangCheLayer* raid = openRaid();
    ASSERT_NE(raid, nullptr);
    cvCheLineLayer* cart = raid->GetCart(0);
    // Read before any attack, so that the requests can be compared with the cart as it stood on
    // the map.
    const int mapId = cart->getCurMapId();
    cart->OnBtnBattle(cart->mBtnBattle);
    EXPECT_NE(kxUIMgr::FindUI<NoteBox>(), nullptr) << "LiangChe_Battle_Tips";
    // The fixture's pet is owned but not chosen, and that is not enough: the player gets a note
    // and the server hears nothing.
    EXPECT_TRUE(noMoreRequests());
    kxUIMgr::FindUI<NoteBox>()->removeFromParent();

    raid->UpdatePortrait(501);
    EXPECT_EQ(player->getCurPetId(), 501);
    // Choosing the pet sends a request of its own. It has to be read first, or the attack below
    // would be compared with this one.
    const cl::CltBattleQue pet = nextBattleRequest();
    EXPECT_EQ(pet.sub_cmd(), cl::BATTLE_TYPE_SZ);
    EXPECT_EQ(pet.append1(), 501u);

    cart->OnBtnBattle(cart->mBtnBattle);
    cl::CltBattleQue single = nextBattleRequest();
    EXPECT_EQ(single.sub_cmd(), cl::BATTLE_TYPE_LC);
    EXPECT_EQ(single.append1(), static_cast<uint32_t>(mapId));
    EXPECT_EQ(single.append2(), 1u);
    EXPECT_EQ(kxUIMgr::FindUI<cvMatchLayer>(), nullptr);
    EXPECT_EQ(GameWorld::GetInst()->getEnterMapId(), mapId);
    // Success with append1 1 enters the single battle (the raid screen is
    // one of the main scene's).
    GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    // The change of stage takes effect in Update, and the main scene has to be current before the
    // server's answer arrives.
    GameWorld::GetInst()->Update(0.0f);
    serverResults(1061, cl::BATTLE_TYPE_LC, 0, 1);
    ASSERT_TRUE(pumpUntil([] { return GameWorld::GetInst()->GetRequestedStage() == GAME_STAGE_LOADING; }));

    raid->SwitchBattleMode(2);
    cvCheLineLayer* teamCart = raid->GetCart(1);
    teamCart->OnBtnBattle(teamCart->mBtnBattle);
    const cl::CltBattleQue team = nextBattleRequest();
    // The second cart is used this time, with its id from the team cache. The request has the same
    // form with mode 2 in append2, and here the match screen opens with it.
    EXPECT_EQ(team.append1(), static_cast<uint32_t>(teamCart->getCurMapId()));
    EXPECT_EQ(team.append2(), 2u);
    EXPECT_NE(kxUIMgr::FindUI<cvMatchLayer>(), nullptr);
}

class MatchTest : public RaidTest {
protected:
    // Puts in an opponent left from before, so the test can tell whether opening clears it. The
    // battle mode and the map are set first because the screen goes by them, and 10104 is a cart
    // of the team mode.
    cvMatchLayer* openMatch() {
        cl::CltPet old;
        old.set_role_id(1);
        old.set_pet_id(901);
        old.set_sys_id(1002);
        player->ParsePetEnemyInfo(old);
        GameWorld::GetInst()->setBattleMode(BATTLE_MODE_LC_TEAM);
        GameWorld::GetInst()->setEnterMapId(10104);
        auto* match = open<cvMatchLayer>(cvMatchLayer::kClassName);
        return match;
    }
    // Plays the server's answer: two pets, 902 and 903, both of role 1. It can be sent more than
    // once.
    void serverRobs() {
        cl::CltRobberyPet robbery;
        for (uint32_t id : {902u, 903u}) {
            cl::CltPet* pet = robbery.add_pet_list();
            pet->set_role_id(1);
            pet->set_pet_id(id);
            pet->set_sys_id(1003);
        }
        serverSends(1066, robbery);
    }
};

TEST_F(MatchTest, TheMatchWaitsForItsOpponentThenCountsDownToTheTeamBattle) {
    // Chosen before the screen opens, because the player's own side is filled with this pet's
    // name.
    player->setCurPetId(501);
    cvMatchLayer* match = openMatch();
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(player->getPetsEnemyArray()->count(), 0u) << "an earlier opponent is not this match's";
    EXPECT_TRUE(match->mNodeWaiting->isVisible());
    EXPECT_FALSE(match->mNodeOther->isVisible());
    EXPECT_EQ(textOf(match->mCcbMy->mTextName), CXmlReader::GetInstance()->GetPetTable(1001)->name);
    match->OnBtnBattle(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvMatchLayer>(), match) << "no team battle without an opponent";
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_NONE);

    serverRobs();
    ASSERT_TRUE(pumpUntil([&] { return match->IsMatched(); }));
    EXPECT_FALSE(match->mNodeWaiting->isVisible());
    EXPECT_EQ(textOf(match->mCcbOther->mTextName), CXmlReader::GetInstance()->GetPetTable(1003)->name);
    // Puts the second answer in the middle of a tick. If it started the count again, the numbers
    // below would come late and the fifth tick would be missed.
    eng::testing::stepFrames(22);  // half a second
    serverRobs();                  // a second reply keeps the count
    ASSERT_TRUE(pumpUntil([&] { return player->getPetsEnemyArray()->count() == 2; }));
    // The reference keeps the object alive once the screen has been taken down, and the release at
    // the end gives it back; after that match must not be used.
    match->retain();  // read after the fifth tick closes it
    std::vector<std::string> shown;
    for (int tick = 0; tick < 5; ++tick) {
        // Checked before each tick, the last one included, so the battle cannot have been asked
        // for early. A tick is 45 frames, one second.
        EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_NONE);
        eng::testing::stepFrames(45);
        shown.push_back(textOf(match->mTextCountDown));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_EQ(kxUIMgr::FindUI<cvMatchLayer>(), nullptr) << "the fifth tick starts the battle";
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_LOADING);
    match->release();
}

TEST_F(MatchTest, TheMatchFallsBackToASingleBattleOrIsLeft) {
    cvMatchLayer* match = openMatch();
    ASSERT_NE(match, nullptr);
    match->OnBtnSingle(nullptr);
    EXPECT_EQ(GameWorld::GetInst()->getBattleMode(), BATTLE_MODE_LC);
    const cl::CltBattleQue single = nextBattleRequest();
    EXPECT_EQ(single.sub_cmd(), cl::BATTLE_TYPE_LC);
    // The map chosen for the team battle is kept; only the mode changes, to 1 in append2.
    EXPECT_EQ(single.append1(), 10104u);
    EXPECT_EQ(single.append2(), 1u);
    EXPECT_EQ(kxUIMgr::FindUI<cvMatchLayer>(), nullptr);

    // openMatch also sets the team mode again, which the single battle above had switched off.
    match = openMatch();
    serverRobs();
    ASSERT_TRUE(pumpUntil([&] { return match->IsMatched(); }));
    match->OnBtnBack(nullptr);
    // Six seconds, one more than the five ticks a running countdown would need to start the
    // battle.
    eng::testing::stepFrames(45 * 6);
    EXPECT_EQ(GameWorld::GetInst()->GetRequestedStage(), GAME_STAGE_NONE) << "leaving stops the countdown";
    EXPECT_TRUE(noMoreRequests());
}

}  // namespace
