// The shop record's purchase limits, time windows and lists; the card-draw record.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>

#include "EntityFixture.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Integer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/ManualClock.h"
#include "protos/CltLottery.pb.h"
#include "protos/CltMall.pb.h"
#include "state/entity/cvStore.h"
#include "state/entity/kxLottery.h"

namespace {

// Sample products: 1 (type 0, level 1, no limit), 2 (type 0, level 5, limit
// 5), 3 (type 1, limit 10, time type 3), 4 (type 1, level 10, limit 1,
// dated window 2024-01-01 00:00 to 2030-12-31 23:59).
class StoreTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        store = cvStore::Create();
        // Holds the store through the test; the release in TearDown pairs with it.
        store->retain();
    }
    void TearDown() override {
        store->release();
        EntityTest::TearDown();
    }
    // Moves the manual clock to a local date and time.
    void setLocalTime(int year, int month, int day, int hour, int minute) {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so June 2025 is stored as year 125,
        // month 5.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        // -1 leaves it to the conversion to work out whether daylight saving applies on that date.
        // A fixed 0 could move the time by an hour in zones that use it.
        local.tm_isdst = -1;
        clock.set(eng::Clock::makeTime(local));
    }
    // The shop lists hold product ids as eng::Integer objects, and this reads them in list order.
    static std::vector<int> ids(const eng::Array* array) {
        std::vector<int> out;
        for (eng::Ref* r : *array) out.push_back(static_cast<eng::Integer*>(r)->getValue());
        return out;
    }

    eng::testing::ManualClock clock;
    cvStore* store = nullptr;
};

TEST_F(StoreTest, BoughtCountsComeFromTheProductUpdateAndSetTheLimit) {
    cl::CltProductUpdate update;
    // Product 2 comes twice. The later entry replaces the earlier, so its count is 5 and not 3 +
    // 5.
    for (auto entry : {std::make_pair(2u, 3u), std::make_pair(4u, 1u), std::make_pair(2u, 5u)}) {
        cl::ProductData* data = update.add_product_data();
        data->set_sys_id(entry.first);
        data->set_buys(entry.second);
    }
    store->ParseProductUpdate(update);
    EXPECT_EQ(store->GetLlimitThingHavedBuyCount(2), 5);
    EXPECT_EQ(store->GetLlimitThingHavedBuyCount(3), 0);
    // Product 1 has no limit, which is reported as a constant of its own. The others give limit
    // minus bought: 5 - 5 = 0 for product 2 and 10 - 0 for product 3.
    EXPECT_EQ(store->GetCanBuyCount(1), cvStore::kUnlimited);
    EXPECT_EQ(store->GetCanBuyCount(2), 0);
    EXPECT_EQ(store->GetCanBuyCount(3), 10);
    // An unknown product gives 0, the same as one that is sold out, so it cannot be bought.
    EXPECT_EQ(store->GetCanBuyCount(99), 0);
    store->AddHavedBuyThing(1, 40);
    EXPECT_EQ(store->GetCanBuyCount(1), cvStore::kUnlimited);
    store->AddHavedBuyThing(3, 13);  // bought beyond the limit: none left, never a negative count
    EXPECT_EQ(store->GetCanBuyCount(3), 0);
    // Puts product 3 back to none bought, which the purchase check further down relies on.
    store->AddHavedBuyThing(3, 0);

    // A bought count beyond the int range is bought beyond the limit: none
    // left, not a wrapped count; a stored negative count leaves the largest int.
    cl::CltProductUpdate huge;
    cl::ProductData* beyond = huge.add_product_data();
    beyond->set_sys_id(2);
    // One more than the largest int. Stored as a plain cast it would turn negative and make the
    // product look far from its limit.
    beyond->set_buys(0x80000000u);
    store->ParseProductUpdate(huge);
    EXPECT_EQ(store->GetLlimitThingHavedBuyCount(2), INT_MAX);
    EXPECT_EQ(store->GetCanBuyCount(2), 0);
    EXPECT_FALSE(store->IsProductCanBuy(2, 9, 0));
    // As a wrapped int this would be -1, and 5 - (-1) would leave 6 to buy.
    beyond->set_buys(0xffffffffu);
    store->ParseProductUpdate(huge);
    EXPECT_EQ(store->GetCanBuyCount(2), 0);
    // 5 minus INT_MIN does not fit in an int, so the result stops at the largest one instead of
    // overflowing.
    store->AddHavedBuyThing(2, INT_MIN);
    EXPECT_EQ(store->GetCanBuyCount(2), INT_MAX);
    // Brings product 2 back to its limit of 5 for the checks that follow.
    store->AddHavedBuyThing(2, 5);

    // Noon on this day lies within the dated window of product 4, so the window cannot be what
    // refuses it until the clock is moved.
    setLocalTime(2025, 6, 1, 12, 0);
    EXPECT_TRUE(store->IsProductCanBuy(1, 1, 0));
    EXPECT_FALSE(store->IsProductCanBuy(2, 9, 0)) << "limit 5 reached";
    // The method sets the bought count and does not add to it: 5 becomes 4, one below the limit,
    // and the product can be bought again.
    store->AddHavedBuyThing(2, 4);
    EXPECT_TRUE(store->IsProductCanBuy(2, 9, 0));
    EXPECT_FALSE(store->IsProductCanBuy(2, 4, 0)) << "needs level 5";
    EXPECT_TRUE(store->IsProductCanBuy(3, 1, 0)) << "time type 3 skips the window";
    EXPECT_FALSE(store->IsProductCanBuy(4, 10, 0)) << "limit 1 reached";
    EXPECT_FALSE(store->IsProductCanBuy(99, 50, 9)) << "no record";
    // Clears the limit of product 4, so that the date is the one condition that changes between
    // the two checks below.
    store->AddHavedBuyThing(4, 0);
    EXPECT_TRUE(store->IsProductCanBuy(4, 10, 0));
    setLocalTime(2031, 1, 1, 0, 0);
    EXPECT_FALSE(store->IsProductCanBuy(4, 10, 0)) << "after the window";
}

TEST_F(StoreTest, AnAttributeRequirementNeedsTwoNumbers) {
    // The first number picks what is compared, 1 for the level and 0 for the vip rank, and the
    // second is the least value that passes. {1, 20} at level 19 fails even with vip 9. Another
    // first number, or fewer than two numbers, sets no condition.
    struct Case {
        std::vector<int> attr;
        int level, vip;
        bool met;
    } cases[] = {
        {{1, 20}, 20, 0, true}, {{1, 20}, 19, 9, false}, {{0, 3}, 1, 3, true}, {{0, 3}, 99, 2, false},
        {{2, 99}, 0, 0, true},  {{}, 0, 0, true},        {{1}, 0, 0, true},     {{0}, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cvStore::IsProductCanBuyByAttr(c.attr, c.level, c.vip), c.met)
            << c.attr.size() << " numbers, level " << c.level << ", vip " << c.vip;
    }
}

TEST_F(StoreTest, ADailyWindowComparesHourAndMinuteADatedOneTheWholeDate) {
    // The parts are year, month, day, hour and minute. The date matters to the dated check and is
    // ignored by the daily one.
    const std::string begin = "2014,1,1,10,0";
    const std::string end = "2014,1,1,12,30";
    // A window holds its start minute and closes as its end minute begins.
    struct Case {
        int year, month, day, hour, minute;
        // The expected answers for time types 0 and 2 at the same moment. On 2020-7-9 at 11:15 the
        // time of day lies between 10:00 and 12:30, so daily is true, but the date is long past,
        // so dated is false.
        bool daily, dated;
    } cases[] = {
        {2014, 1, 1, 10, 0, true, true},     {2014, 1, 1, 12, 29, true, true},  {2014, 1, 1, 12, 30, false, false},
        {2014, 1, 1, 9, 59, false, false},   {2014, 1, 1, 12, 31, false, false}, {2020, 7, 9, 11, 15, true, false},
        {2013, 12, 31, 11, 0, true, false},  {2014, 1, 2, 10, 0, true, false},
    };
    for (const Case& c : cases) {
        setLocalTime(c.year, c.month, c.day, c.hour, c.minute);
        std::string at = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
                         std::to_string(c.hour) + ":" + std::to_string(c.minute);
        EXPECT_EQ(cvStore::IsInTime(begin, end, 0), c.daily) << "daily at " << at;
        EXPECT_EQ(cvStore::IsInTime(begin, end, 2), c.dated) << "dated at " << at;
    }
}

TEST_F(StoreTest, ADailyWindowWhoseEndIsEarlierCrossesMidnight) {
    // The end, 2:00, is earlier in the day than the start, 22:00, so the window is open from 22:00
    // to midnight and again up to 1:59. A plain test for start <= now < end would never be true
    // here.
    const std::string begin = "2014,1,1,22,0";
    const std::string end = "2014,1,1,2,0";
    struct Case {
        int hour, minute;
        bool open;
    } cases[] = {{21, 59, false}, {22, 0, true}, {23, 59, true}, {0, 0, true}, {1, 59, true}, {2, 0, false}, {12, 0, false}};
    for (const Case& c : cases) {
        // The date is far from the one in the window texts, which must make no difference to a
        // daily window.
        setLocalTime(2025, 6, 1, c.hour, c.minute);
        EXPECT_EQ(cvStore::IsInTime(begin, end, 0), c.open) << c.hour << ":" << c.minute;
    }
}

TEST_F(StoreTest, TheWindowIsReadOnTheServerCorrectedClock) {
    setLocalTime(2014, 1, 1, 9, 30);  // the device is an hour behind the server
    // Without an offset the time read is 9:30, half an hour before the start.
    EXPECT_FALSE(cvStore::IsInTime("2014,1,1,10,0", "2014,1,1,12,30", 2));
    // Adding 3600 s turns 9:30 into 10:30, inside the window for both the dated and the daily
    // check, while the manual clock itself has not moved.
    services.serverTimeOffset = 3600;
    EXPECT_TRUE(cvStore::IsInTime("2014,1,1,10,0", "2014,1,1,12,30", 2));
    EXPECT_TRUE(cvStore::IsInTime("2014,1,1,10,0", "2014,1,1,12,30", 0));
}

TEST_F(StoreTest, ASaleTimeOfOtherThanFiveInRangeNumbersIsRefusedWithALogLine) {
    setLocalTime(2026, 3, 4, 11, 0);
    const std::string good = "2026,1,1,10,0";
    const std::string goodEnd = "2026,12,31,12,0";
    // The good pair has to be open at this moment for both types. Otherwise the refusals below
    // could come from the time and not from the bad text.
    ASSERT_TRUE(cvStore::IsInTime(good, goodEnd, 2));
    ASSERT_TRUE(cvStore::IsInTime(good, goodEnd, 0));
    // The rows break one rule or another: too few or too many parts, a part that is not a number,
    // a month, hour or minute out of range, a negative hour, a day missing from the calendar (2026
    // is no leap year), a number too large, and a trailing letter.
    const char* bad[] = {"",
                         "2026,1,1,10",
                         "2026,1,1,12,30,0",
                         "2026,x,5,10,5",
                         "2026,13,40,10,5",
                         "2026,2,29,10,0",
                         "2026,1,1,24,0",
                         "2026,1,1,10,60",
                         "2026,1,1,-1,0",
                         "99999999999,1,1,10,0",
                         "2026,1,1,2147483647,0",
                         "2026,1,1,10,5x"};
    for (const char* text : bad) {
        // The daily type compares just the hour and minute, but it refuses a bad date as well:
        // "2026,2,29,10,0" fails under type 0 too.
        for (int timeType : {0, 2}) {
            // A new capture for each pass, so the count of 2 means one log line for each of the
            // two calls.
            eng::testing::LogCapture log;
            EXPECT_FALSE(cvStore::IsInTime(good, text, timeType)) << text << " as the end, type " << timeType;
            EXPECT_FALSE(cvStore::IsInTime(text, goodEnd, timeType)) << text << " as the start, type " << timeType;
            EXPECT_EQ(log.count("sale time"), 2u) << text;
        }
    }
    // A leap day reads; an empty window (a daily one of equal times, a dated
    // one ending before it starts) is refused.
    EXPECT_TRUE(cvStore::IsInTime("2024,2,29,10,0", goodEnd, 2));
    eng::testing::LogCapture log;
    // The dates are a year apart, but a daily window sees 11:00 to 11:00. It has no length and is
    // refused, not taken as a whole day.
    EXPECT_FALSE(cvStore::IsInTime("2026,1,1,11,0", "2027,1,1,11,0", 0));
    // Start and end are swapped. A dated window does not wrap round as a daily one does past
    // midnight, so this is refused.
    EXPECT_FALSE(cvStore::IsInTime(goodEnd, good, 2));
    EXPECT_EQ(log.count("sale time"), 2u);
}

TEST_F(StoreTest, TheTimeDisplayNeedsFiveParts) {
    // The parts are put in as written and not reformatted, so "05" keeps its zero and the day "1"
    // gets none.
    EXPECT_EQ(cvStore::GetLimitTimeStr("2014,01,1,10,05", 0), "10:05");
    EXPECT_EQ(cvStore::GetLimitTimeStr("2014,01,1,10,05", 2), "2014-01-1 10:05");
    // The text has its five parts, so it is the time type 1 that leaves the display empty.
    EXPECT_EQ(cvStore::GetLimitTimeStr("2014,01,1,10,05", 1), "");
    EXPECT_EQ(cvStore::GetLimitTimeStr("10,05", 0), "");
    EXPECT_EQ(cvStore::GetLimitTimeStr("", 2), "");
}

TEST_F(StoreTest, TheShopListsAreBuiltOnce) {
    // Called twice on purpose: if the second call filled the lists again, they would read 1, 2, 1,
    // 2.
    store->InitTableData();
    store->InitTableData();
    // Products are split by their type and listed by id.
    EXPECT_EQ(ids(store->GetListOfType0()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(store->GetListOfType1()), (std::vector<int>{3, 4}));
}

TEST_F(StoreTest, ADrawRecordTakesItsTimesFromANewerOne) {
    cl::CltLotteryData data;
    data.set_sys_id(101);
    data.set_last_draw_time_sec(1000);
    data.set_free_count(3);
    kxLottery* held = kxLottery::Create();
    EXPECT_TRUE(held->ParseCltLotteryData(data));
    EXPECT_NE(held->GetLotteryLocalData(), nullptr);
    // Nothing is found for id 77, so the newer record has no local data. If the update copied the
    // id or the local data, the held record would lose its own.
    data.set_sys_id(77);
    data.set_last_draw_time_sec(2000);
    // A free count of 0 has to be copied like any other value and not be taken for a missing one:
    // the held 3 becomes 0.
    data.set_free_count(0);
    kxLottery* newer = kxLottery::Create();
    newer->ParseCltLotteryData(data);
    EXPECT_EQ(newer->GetLotteryLocalData(), nullptr);
    held->UpdateData(newer);
    // The held record keeps its id 101 and its local data, and takes just the draw time and the
    // free count from the newer one.
    EXPECT_EQ(held->getSysId(), 101);
    EXPECT_EQ(held->getLasttime(), 2000);
    EXPECT_EQ(held->getFreecount(), 0);
    EXPECT_NE(held->GetLotteryLocalData(), nullptr);
}

}  // namespace
