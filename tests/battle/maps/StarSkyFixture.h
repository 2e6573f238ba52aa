#pragma once
// The star-sky screens on tables of the tests' own (constellations, star
// chapters of the Sunday constellation 7, glory conditions; the bundled
// goods, equipment and pets), a logged-in player, a manual clock on a
// chosen day and a connection to a test peer that records the requests.
#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "battle/BattleUi.h"
#include "battle/maps/cvStarFubenLayer.h"
#include "engine/Clock.h"
#include "engine/testing/ManualClock.h"
#include "protos/CltBattle.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "screens/ConnectedUiTest.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"

class StarSkyTest : public ConnectedUiTest {
protected:
    struct Chapter {
        int id;
        int state;
        int glory = 1;
    };

    void SetUp() override {
        ConnectedUiTest::SetUp();
        writeConstellations({1, 2, 3, 4, 5, 6, 7});
        folders.writeResource("data/xml/star_chapter.xml",
                              "<?xml version=\"1.0\"?><root>" + starChapter(501, "1,3001,2;0,1002,1;", "1,3002,1") +
                                  starChapter(502, "1,3001,1", "1,3002") + starChapter(503, "7,1,1", "") +
                                  "</root>");
        folders.writeResource("data/xml/glory_condition.xml",
                              "<?xml version=\"1.0\"?><root>" + glory(1, 7, "Lose no pet.") +
                                  glory(2, 1, "Make ten combos.") + "</root>");
        CXmlReader::GetInstance()->Read();
        kxCsvMgr::GetInst()->FindAllCsv();
        cvStarFubenLayer::mapId = 0;
        player = kxPlayer::Create();
        player->setActorId(3);
        player->setLevel(5);
        kxActorMgr::GetInst()->AddPlayer(player);
        setDay(0, 10);  // a Sunday at 10:00
    }
    void TearDown() override {
        kxActorMgr::DeleteInst();
        ConnectedUiTest::TearDown();
    }

    // The manual clock on a day of the week (0 Sunday) of the week of
    // 2026-12-27 (a Sunday), at an hour, local time.
    void setDay(int weekDay, int hour, int day = 27) {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 11;
        local.tm_mday = day + weekDay;
        local.tm_hour = hour;
        local.tm_isdst = -1;
        clock.set(eng::Clock::makeTime(local));
    }
    void writeConstellations(const std::vector<int>& ids) {
        std::string xml = "<?xml version=\"1.0\"?><root>";
        for (int id : ids) {
            xml += "<constellation><id>" + std::to_string(id) + "</id><name>C" + std::to_string(id) +
                   "</name><max_reset>2</max_reset><open_week_date>" + std::to_string(id) +
                   "</open_week_date><resource>star" + std::to_string(id) + "</resource><description>Desc " +
                   std::to_string(id) + "</description></constellation>";
        }
        folders.writeResource("data/xml/constellation.xml", xml + "</root>");
    }
    static std::string starChapter(int id, const std::string& bonus, const std::string& gloryBonus) {
        return "<star_chapter><id>" + std::to_string(id) +
               "</id><constellation_id>7</constellation_id><pre_chapter_id>0</pre_chapter_id>"
               "<victory_max_everyday>3</victory_max_everyday><percentage>100</percentage><star_coin>10</star_coin>"
               "<bonus>" + bonus + "</bonus><glory_star_coin>5</glory_star_coin><glory_bonus>" + gloryBonus +
               "</glory_bonus><background>b</background></star_chapter>";
    }
    static std::string glory(int id, int type, const std::string& desc) {
        return "<glory_condition><id>" + std::to_string(id) + "</id><cond_type>" + std::to_string(type) +
               "</cond_type><cond_value_type>1</cond_value_type><cond_single_value>0</cond_single_value>"
               "<cond_range_lower_value>0</cond_range_lower_value><cond_range_upper_value>0</cond_range_upper_value>"
               "<extra_require/><cond_multi_value/><desc>" + desc + "</desc></glory_condition>";
    }
    // The player's star chapters, as message 1321 brings them, with a boss.
    void chapters(const std::vector<Chapter>& list) {
        cl::CltStarChapterUpdate update;
        for (const Chapter& c : list) {
            cl::CltStarChapter* data = update.add_data();
            data->set_star_chapter_id(static_cast<uint32_t>(c.id));
            data->set_glory_cond_id(static_cast<uint32_t>(c.glory));
            data->set_boss_role_id(900);
            data->set_victory_times(0);
            data->set_state(static_cast<uint32_t>(c.state));
            cl::CltUserSimple* boss = data->mutable_boss_info();
            boss->set_role_id(901);
            boss->set_name("Boss " + std::to_string(c.id));
            boss->set_figure(2);
            boss->set_levle(30);
            boss->set_fighe(c.id * 10);
        }
        player->ParseCltSkyLvUpdata(update);
    }
    // The player's constellation progress, as message 1320 brings it.
    void progress(int constellation, int resets) {
        cl::CltConstellationUpdate update;
        cl::CltConstellation* data = update.add_data();
        data->set_constellation_id(static_cast<uint32_t>(constellation));
        data->set_reset_count(static_cast<uint32_t>(resets));
        player->ParseCltStarrySkyUpdata(update);
    }
    // The 1061 requests the peer has read, as (sub_cmd, append1).
    std::vector<std::pair<uint32_t, uint32_t>> battleRequests() {
        std::vector<std::pair<uint32_t, uint32_t>> list;
        for (const testpeer::Frame& f : peer.frames()) {
            if (f.msgCmd != 1061) continue;
            cl::CltBattleQue que;
            if (que.ParseFromString(f.body)) list.emplace_back(static_cast<uint32_t>(que.sub_cmd()), que.append1());
        }
        return list;
    }
    // Waits (bounded) until the peer has read `count` frames in all.
    bool frames(size_t count) { return peer.waitForFrames(count, std::chrono::milliseconds(2000)); }

    eng::testing::ManualClock clock;
    kxPlayer* player = nullptr;
};
