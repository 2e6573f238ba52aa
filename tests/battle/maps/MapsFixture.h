/*
 * Writes the world and chapter tables as XML into the test's resource folder, has the table
 * readers load them and registers a level 5 player with the actor manager. A test can call
 * writeChapters again to put its own chapters in place of the default ones, since it rewrites the
 * whole file and reads the tables anew. TearDown deletes the instance data and the actor manager
 * before the base class cleans up, so that no state passes to the next test.
 */
#pragma once
// The world and zone map screens on tables of the tests' own: eight worlds
// (world 2000 needs level 10) and the chapters of worlds 1000 and 2000, each
// id world + 10 x place + tier, with a logged-in player.
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleUi.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/UiFixture.h"

class MapsTest : public UiTest {
protected:
    struct Chapter {
        int id;
        int cost = 5;
        std::string items = "";
        std::string single = "";
    };

    void SetUp() override {
        UiTest::SetUp();
        std::string worlds = "<?xml version=\"1.0\"?><root>";
        for (int w = 1; w <= 8; ++w) {
            worlds += "<instance><id>" + std::to_string(w * 1000) + "</id><level_req>" + (w == 2 ? "10" : "1") +
                      "</level_req><name>World " + std::to_string(w) + "</name></instance>";
        }
        // Must be written before writeChapters, which makes the only Read call of this set-up.
        folders.writeResource("data/xml/instance.xml", worlds + "</root>");
        writeChapters({{1011}, {1021}, {1031}, {1041}, {1051}, {1061}, {1012, 6}, {1022}, {1013}, {2011}, {2021}});
        kxCsvMgr::GetInst()->FindAllCsv();
        player = kxPlayer::Create();
        player->setActorId(3);
        // Level 5 is enough for the worlds that ask for 1 but not for world 2000. The stamina of
        // 20 pays for four chapters at the default cost of 5.
        player->setLevel(5);
        player->setStamina(20);
        kxActorMgr::GetInst()->AddPlayer(player);
    }
    void TearDown() override {
        InstanceSeverData::DeleteInst();
        kxActorMgr::DeleteInst();
        UiTest::TearDown();
    }
    void writeChapters(const std::vector<Chapter>& chapters) {
        std::string xml = "<?xml version=\"1.0\"?><root>";
        for (const Chapter& c : chapters) {
            const std::string id = std::to_string(c.id);
            // The world and the tier come out of the id: 1012 gives instance 1000 by integer
            // division and map_mode 2 by the remainder. Fighting, exp, gold and anima are the id
            // plus 1 to 4, so for 1011 they are 1012 to 1015 and a mixed-up column shows.
            xml += "<chapter><id>" + id + "</id><name>Chapter " + id + "</name><instance_id>" +
                   std::to_string(c.id / 1000 * 1000) + "</instance_id><energy_consume>" + std::to_string(c.cost) +
                   "</energy_consume><map_mode>" + std::to_string(c.id % 10) + "</map_mode><nextid>0</nextid>" +
                   "<pic>p" + id + "</pic><background>1</background><fighting>" + std::to_string(c.id + 1) +
                   "</fighting><exp>" + std::to_string(c.id + 2) + "</exp><gold>" + std::to_string(c.id + 3) +
                   "</gold><anima>" + std::to_string(c.id + 4) + "</anima><item_list>" + c.items +
                   "</item_list><single_goods_list>" + c.single + "</single_goods_list></chapter>";
        }
        folders.writeResource("data/xml/chapter.xml", xml + "</root>");
        CXmlReader::GetInstance()->Read();
    }

    kxPlayer* player = nullptr;
};
