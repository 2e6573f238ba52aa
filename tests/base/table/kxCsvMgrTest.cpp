/*
 * Tests how CSV files become keyed rows, from cutting a buffer into lines up to the lookups of the
 * manager. The line tests call GetLineFromBuffer directly; the others write files into test
 * folders, let GetInst() load them, and check both the rows and the log. Files and log capture
 * must be in place before GetInst(), because the manager loads when it is created. The line limit
 * of 1023 bytes also shapes the rows, since the rest of a longer line is read as another row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/table/TableFiles.h"
#include "base/table/kxCsvMgr.h"
#include "engine/testing/LogCapture.h"

namespace {

using tablefiles::TableTest;
using tablefiles::WriteCsv;

// The lines GetLineFromBuffer reads from `text`, until the NUL at its end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    unsigned char buffer[kxCsvMgr::kLineBufferSize];
    const unsigned char* pos = reinterpret_cast<const unsigned char*>(text.c_str());
    const unsigned char* end = pos + text.size();
    // GetLineFromBuffer does not step over a NUL, so without the *pos test an embedded one would
    // keep this loop running forever.
    while (pos < end && *pos) {
        pos = kxCsvMgr::GetLineFromBuffer(buffer, pos, kxCsvMgr::kLineBufferSize);
        lines.emplace_back(reinterpret_cast<const char*>(buffer));
    }
    return lines;
}

TEST(kxCsvMgrLineTest, LineRules) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string l1023(1023, 'a');
    // 1023 is the most text one line holds. The change from b to c marks where the cut must fall.
    const std::string l1500 = std::string(1023, 'b') + std::string(477, 'c');
    // The text with a NUL is given with its length, 13, because a plain literal would end at that
    // NUL.
    const std::vector<Case> cases = {
        {"line feeds", "a,b\nc,d\n", {"a,b", "c,d"}},
        {"carriage return before the feed dropped", "a,b\r\nc,d\r\n", {"a,b", "c,d"}},
        {"other carriage returns kept", "a\rb\n\r\r\n", {"a\rb", "\r"}},
        {"last line without a feed", "a\nb", {"a", "b"}},
        {"blank lines", "a\n\n\nb\n", {"a", "", "", "b"}},
        {"1023 bytes fit one line", l1023 + "\nz\n", {l1023, "z"}},
        {"1023 bytes with CR LF fit one line", l1023 + "\r\nz", {l1023, "z"}},
        {"1500 bytes are 1023 then 477", l1500 + "\nz", {std::string(1023, 'b'), std::string(477, 'c'), "z"}},
        {"NUL ends the line and the reading", std::string("a,b\nc,\0d\ne,f\n", 13), {"a,b", "c,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(c.text), c.lines);
    }
}

TEST(kxCsvMgrLineTest, ANulByteIsNotConsumed) {
    const unsigned char text[] = {'a', 0, 'b', 0};
    unsigned char buffer[8];
    EXPECT_EQ(kxCsvMgr::GetLineFromBuffer(buffer, text, sizeof buffer), text + 1);
    // Starting on the NUL returns the same position and an empty line, so a caller has to check
    // for the NUL itself to stop.
    EXPECT_EQ(kxCsvMgr::GetLineFromBuffer(buffer, text + 1, sizeof buffer), text + 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer), "");
}

class kxCsvMgrTest : public TableTest {};

TEST_F(kxCsvMgrTest, UiTextsByKey) {
    WriteCsv(folders, "ui_text",
             "UI_Login_InputUser,Please enter your account\n"
             "UI_Sec, s\n"
             "UI_Comma,first part,second part\n"
             "UI_Login_InputUser,a later row of the same key\n"
             "UI_Empty,\n");
    eng::testing::LogCapture log;
    kxCsvUiText* texts = kxCsvMgr::GetInst()->GetCsvUiText();
    // The first row of a key wins; the later one is only logged.
    EXPECT_EQ(texts->GetByID("UI_Login_InputUser")->text, "Please enter your account");
    EXPECT_EQ(texts->GetByID("UI_Sec")->text, " s");
    // A comma always separates, so the third cell is left unread.
    EXPECT_EQ(texts->GetByID("UI_Comma")->text, "first part");
    EXPECT_EQ(texts->GetByID("UI_Empty")->text, "");
    EXPECT_EQ(texts->GetAll().size(), 4u);
    EXPECT_TRUE(log.contains("data/csv/ui_text.csv line 6 repeats the key UI_Login_InputUser"));

    const csvUiText_s* missing = texts->GetByID("UI_NotThere");
    // An unknown key gives an empty record and not null, so callers can read ->text without a
    // check. The skill and sound tables differ: their lookups are checked for null.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->key, "");
    EXPECT_EQ(missing->text, "");
}

TEST_F(kxCsvMgrTest, WindowsLineEndsReadTheSame) {
    WriteCsv(folders, "ui_text", "A,alpha\r\nB,beta\r\n");
    // Written with its own two heading lines so that these end in CR LF as well. A carriage return
    // left in place would show up at the end of path.
    folders.writeResource("data/csv/sound_resource.csv", "id,path\r\nint,string\r\n2073,media/bg/main.mp3\r\n");
    kxCsvMgr* mgr = kxCsvMgr::GetInst();
    EXPECT_EQ(mgr->GetCsvUiText()->GetByID("A")->text, "alpha");
    EXPECT_EQ(mgr->GetCsvUiText()->GetByID("B")->text, "beta");
    ASSERT_NE(mgr->GetCsvSoundResource()->GetByID(2073), nullptr);
    EXPECT_EQ(mgr->GetCsvSoundResource()->GetByID(2073)->path, "media/bg/main.mp3");
}

TEST_F(kxCsvMgrTest, ShortRowsAreSkippedWithALogLine) {
    WriteCsv(folders, "ui_text", "A,alpha\n\njust-a-key\nB,beta\n");
    WriteCsv(folders, "skill", "10000,Attack,desc\n");
    eng::testing::LogCapture log;
    kxCsvMgr* mgr = kxCsvMgr::GetInst();
    EXPECT_EQ(mgr->GetCsvUiText()->GetAll().size(), 2u);
    EXPECT_EQ(mgr->GetCsvUiText()->GetByID("B")->text, "beta");
    EXPECT_TRUE(log.contains("data/csv/ui_text.csv line 4 has 1 cell(s), 2 needed; row skipped"));
    EXPECT_TRUE(log.contains("data/csv/ui_text.csv line 5 has 1 cell(s), 2 needed; row skipped"));
    EXPECT_TRUE(log.contains("data/csv/skill.csv line 3 has 3 cell(s), 37 needed; row skipped"));
    EXPECT_EQ(mgr->GetCsvSkill()->GetByID(10000), nullptr);
}

TEST_F(kxCsvMgrTest, LongLinesAndNulBytes) {
    const std::string text(1021, 't');  // "K," + 1021 bytes fill the 1023-byte line
    // The first line is cut after the 1021 t's, and "tail,more" remains as the next row. The
    // length 15 carries the NUL and the text behind it into the file; C must then be absent,
    // because reading ends at the NUL.
    std::string body = "K," + text + "tail,more\n" + "A,alpha\n" + std::string("B,beta\0C,gamma\n", 15);
    WriteCsv(folders, "ui_text", body);
    eng::testing::LogCapture log;
    kxCsvUiText* texts = kxCsvMgr::GetInst()->GetCsvUiText();
    EXPECT_EQ(texts->GetByID("K")->text, text);
    // The rest of the long line was read as a row of its own: "tail" keyed "more".
    EXPECT_EQ(texts->GetByID("tail")->text, "more");
    EXPECT_EQ(texts->GetByID("A")->text, "alpha");
    EXPECT_EQ(texts->GetByID("B")->text, "beta");
    EXPECT_EQ(texts->GetByID("C")->text, "");
}

TEST_F(kxCsvMgrTest, SkillRowsReadTheirThirtySevenCells) {
    std::vector<std::string> cells(37);
    // Cells default to 100 plus their index, so a member filled from the wrong column shows which
    // one: cell5 must be 105, cell36 must be 136.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = std::to_string(100 + i);
    cells[0] = "20001";
    cells[1] = "Flame Slash";
    cells[2] = "Burns one enemy";
    cells[3] = "fire|slash|";
    cells[4] = "1";
    cells[6] = "1|2|";
    cells[15] = "20002";
    cells[16] = "1";
    cells[20] = "3000";
    cells[21] = "40";
    cells[33] = "";
    std::string row;
    for (size_t i = 0; i < cells.size(); ++i) row += (i ? "," : "") + cells[i];
    // The second row has 2 cells plus 35 commas, which makes 37. It passes the width check and is
    // turned down for its repeated id alone.
    WriteCsv(folders, "skill", row + "\n20001,a second row of the same id" + std::string(35, ',') + "\n");
    const kxCsvSkill* skills = kxCsvMgr::GetInst()->GetCsvSkill();
    const csvSkill_s* s = skills->GetByID(20001);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, 20001);
    EXPECT_EQ(s->name, "Flame Slash");
    EXPECT_EQ(s->desc, "Burns one enemy");
    // A separator at the end opens one more, empty element: "fire|slash|" has three. In an integer
    // list that element reads as 0, so "1|2|" gives 1, 2, 0, and the empty cell 33 gives a single
    // 0.
    EXPECT_EQ(s->cell3, (std::vector<std::string>{"fire", "slash", ""}));
    EXPECT_EQ(s->active, 1);
    EXPECT_EQ(s->cell5, 105);
    EXPECT_EQ(s->cell6, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(s->cell12, 112);
    EXPECT_EQ(s->cell13, std::vector<int>{113});
    EXPECT_EQ(s->nextId, 20002);
    EXPECT_EQ(s->level, 1);
    EXPECT_EQ(s->cell17, "117");
    EXPECT_EQ(s->coolTime, 3000);
    EXPECT_EQ(s->costMana, 40);
    EXPECT_EQ(s->cell31, std::vector<int>{131});
    EXPECT_EQ(s->cell33, std::vector<int>{0});
    EXPECT_EQ(s->cell36, 136);
    EXPECT_EQ(skills->GetAll().size(), 1u);
    // 20002 appears only in the nextId cell; naming a following skill does not create its row.
    EXPECT_EQ(skills->GetByID(20002), nullptr);
}

// No box is shown for a missing file; the log names each path tried.
TEST_F(kxCsvMgrTest, MissingFilesLeaveEmptyTablesWithALogLineEach) {
    eng::testing::LogCapture log;
    kxCsvMgr* mgr = kxCsvMgr::GetInst();
    EXPECT_TRUE(mgr->GetCsvSkill()->GetAll().empty());
    EXPECT_TRUE(mgr->GetCsvUiText()->GetAll().empty());
    EXPECT_TRUE(mgr->GetCsvSoundResource()->GetAll().empty());
    EXPECT_TRUE(tablefiles::ErrorBoxes().empty());
    // One line per file and nothing more: a file that cannot be read gets no row count line.
    EXPECT_EQ(log.lines().size(), 3u);
    for (const char* name : {"skill", "ui_text", "sound_resource"}) {
        EXPECT_EQ(log.count(std::string("[WARN] CSV table ") + name + ": " + folders.resourceRoot() + "data/csv/" +
                            name + ".csv cannot be read or is empty"),
                  1u)
            << name;
    }
    EXPECT_EQ(mgr->GetCsvUiText()->GetByID("RET_NULL")->text, "");
}

TEST_F(kxCsvMgrTest, EachLoadLogsItsRowCount) {
    WriteCsv(folders, "ui_text", "A,alpha\nB,beta\nA,again\n");
    eng::testing::LogCapture log;
    kxCsvMgr* mgr = kxCsvMgr::GetInst();
    EXPECT_TRUE(log.contains("[INFO] CSV table ui_text: 2 rows (" + folders.resourceRoot() + "data/csv/ui_text.csv)"));
    // Three rows were written, but the repeated A is not counted. A table whose file is missing
    // and a name that is no table both report 0.
    EXPECT_EQ(mgr->RowCount("ui_text"), 2u);
    EXPECT_EQ(mgr->RowCount("skill"), 0u);
    EXPECT_EQ(mgr->RowCount("nothing"), 0u);
}

// The rest of a line longer than the buffer is read as a row of its own, but
// warnings still name the line of the file it came from.
TEST_F(kxCsvMgrTest, WarningsNameTheFilesOwnLineAfterALongLine) {
    const std::string body = "K," + std::string(1600, 't') + "\njust-a-key\nB,beta\nB,again\n";
    WriteCsv(folders, "ui_text", body);
    eng::testing::LogCapture log;
    kxCsvUiText* texts = kxCsvMgr::GetInst()->GetCsvUiText();
    EXPECT_EQ(texts->GetByID("K")->text, std::string(1021, 't'));
    EXPECT_EQ(texts->GetByID("B")->text, "beta");
    EXPECT_TRUE(log.contains("data/csv/ui_text.csv line 3 has 1 cell(s), 2 needed; row skipped"));
    EXPECT_TRUE(log.contains("data/csv/ui_text.csv line 4 has 1 cell(s), 2 needed; row skipped"));
    EXPECT_TRUE(log.contains("data/csv/ui_text.csv line 6 repeats the key B"));
    EXPECT_FALSE(log.contains("line 7"));
}

TEST_F(kxCsvMgrTest, TheManagerLoadsOnceUntilDeleted) {
    WriteCsv(folders, "ui_text", "A,first\n");
    kxCsvMgr* mgr = kxCsvMgr::GetInst();
    // The file changes after the load, so the next lookup must still give the first text.
    WriteCsv(folders, "ui_text", "A,second\n");
    EXPECT_EQ(kxCsvMgr::GetInst(), mgr);
    EXPECT_EQ(mgr->GetCsvUiText()->GetByID("A")->text, "first");
    // The pointer in mgr is not used after this; the next GetInst() builds a new manager, which
    // reads the changed file.
    kxCsvMgr::DeleteInst();
    EXPECT_EQ(kxCsvMgr::GetInst()->GetCsvUiText()->GetByID("A")->text, "second");
}

}  // namespace
