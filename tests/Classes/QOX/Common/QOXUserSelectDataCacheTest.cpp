/*
 * Checks the cache that keeps the user's selections in memory and in the UserDefault store, along
 * with the decimal conversion for ids. Values are set, read back, and read again after restart(),
 * which forces them to come from the stored file. Ids travel as text, so the 64-bit getter has to
 * cope with text that is no number.
 */
#include "Classes/QOX/ModelFixture.h"

#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXUserSelectDataCache.h"

#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

namespace {

class QOXUserSelectDataCacheTest : public ModelFixture {
protected:
    static QOXUserSelectDataCache* cache() { return QOXUserSelectDataCache::sharedInstance(); }
    // What the next start of the app sees: a fresh store read from its file and an empty memory.
    static void restart()
    {
        // Both objects have to go. If only the cache were dropped, the live store could still
        // answer from its own memory, and a value that never reached the file would go unnoticed.
        QOXUserSelectDataCache::destroyInstance();
        engine::UserDefault::destroyInstance();
    }
};

TEST_F(QOXUserSelectDataCacheTest, KeysAreTheStoredTexts)
{
    // The literals are spelled out because a changed key text would cut users off from the values
    // already saved under the old one.
    EXPECT_STREQ(QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID, "QOXKEYUNITMYPAGESELECTID");
    EXPECT_STREQ(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, "QOXKEYUNITLISTSELECTID");
    EXPECT_STREQ(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_SELECT_ID, "QOXKEYUNITCOLLECTIONSELECTID");
    EXPECT_STREQ(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, "QOXKEYUNITCOLLECTIONATTRIBUTE");
}

TEST_F(QOXUserSelectDataCacheTest, ValuesComeFromMemoryAndAfterARestartFromTheStore)
{
    cache()->setIntgerByKey("attr", 3);
    cache()->setBoolByKey("flag", true);
    cache()->setStringByKey("name", "knight");
    cache()->setFloatByKey("scale", 1.25f);
    for (const char* key : {"attr", "flag", "name", "scale"}) {
        EXPECT_TRUE(cache()->isMapCache(key)) << key;
    }
    EXPECT_EQ(cache()->getIntgerByKey("attr", 1), 3);
    EXPECT_TRUE(cache()->getBoolByKey("flag", false));
    EXPECT_EQ(cache()->getStringByKey("name", ""), "knight");
    EXPECT_FLOAT_EQ(cache()->getFloatByKey("scale", 0.0f), 1.25f);

    restart();
    EXPECT_FALSE(cache()->isMapCache("attr"));
    // The default differs from the stored value, here 1 against 3, so a getter that falls back to
    // its default fails the check.
    EXPECT_EQ(cache()->getIntgerByKey("attr", 1), 3);
    EXPECT_TRUE(cache()->getBoolByKey("flag", false));
    EXPECT_EQ(cache()->getStringByKey("name", ""), "knight");
    EXPECT_FLOAT_EQ(cache()->getFloatByKey("scale", 0.0f), 1.25f);
}

TEST_F(QOXUserSelectDataCacheTest, AKeyNeverWrittenGivesTheDefault)
{
    EXPECT_EQ(cache()->getIntgerByKey(QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, 1), 1);
    EXPECT_FALSE(cache()->getBoolByKey("none", false));
    EXPECT_EQ(cache()->getStringByKey("none", "x"), "x");
    EXPECT_EQ(cache()->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, -1), -1);
}

TEST_F(QOXUserSelectDataCacheTest, AMemberCardIdAboveThe32BitRangeSurvivesTheHandOver)
{
    // Far above 2147483647, the largest signed 32-bit value, so a conversion through int anywhere
    // on the way would change it.
    const long long id = 9876543210123LL;
    cache()->setLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, id);
    EXPECT_EQ(cache()->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, -1), id);
    restart();
    EXPECT_EQ(cache()->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, -1), id);
    // The rebuilt page writes -1 back at once.
    cache()->setLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, -1);
    restart();
    // Asks with 7 as the default so that a stored -1 can be told from a key that was never
    // written.
    EXPECT_EQ(cache()->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_LIST_SELECT_ID, 7), -1);
}

TEST_F(QOXUserSelectDataCacheTest, AStoredIdThatIsNotDecimalTextIsIgnored)
{
    // Written as a string and read as a number under the same key. The leading 12 is not salvaged:
    // the whole text is refused, the default comes back and a message is logged.
    cache()->setStringByKey(QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID, "12abc");
    EXPECT_EQ(cache()->getLongLongByKey(QOXUserSelectDataCache::KEY_UNIT_MYPAGE_SELECT_ID, -1), -1);
    EXPECT_TRUE(logged("not decimal text"));
}

TEST(QOXDecimalIdTest, OnlyWholeDecimalTextIsAnId)
{
    struct Case {
        const char* text;
        bool negativeAllowed;
        bool accepted;
        long long value;
    };
    // The largest 64-bit value is accepted and the next number up is refused rather than wrapped
    // round. A minus sign passes only with the flag set and digits after it; spaces, a plus sign
    // and an exponent are refused.
    const Case cases[] = {
        {"0", false, true, 0},
        {"9223372036854775807", false, true, 9223372036854775807LL},
        {"4294967296", false, true, 4294967296LL},
        {"-1", true, true, -1},
        {"-1", false, false, 0},
        {"", false, false, 0},
        {"-", true, false, 0},
        {"12 ", false, false, 0},
        {" 12", false, false, 0},
        {"+12", false, false, 0},
        {"1e5", false, false, 0},
        {"9223372036854775808", false, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at 0 in each round, so a refused text such as "12 " is also seen to leave no
        // half-read 12 behind.
        long long out = 0;
        EXPECT_EQ(QOXDecimalId::fromText(c.text, out, c.negativeAllowed), c.accepted) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    // The smallest value is written as a subtraction because 9223372036854775808 does not fit in a
    // long long before the minus is applied. Its positive counterpart does not fit either, so
    // toText() cannot simply negate it.
    EXPECT_EQ(QOXDecimalId::toText(-9223372036854775807LL - 1), "-9223372036854775808");
}

} // namespace
