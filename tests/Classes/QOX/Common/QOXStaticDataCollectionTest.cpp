/*
 * Checks that the shared collection of master tables reads a table when it is first asked for and
 * hands out the same object afterwards, until destroy() or releaseCollection() makes the next
 * getter read again. The files have to be installed before the first getter runs, because the
 * empty table that stands in for an absent file is kept just like a full one.
 */
#include "Classes/QOX/ModelFixture.h"

#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

namespace {

class QOXStaticDataCollectionTest : public ModelFixture {
protected:
    static QOXStaticDataCollection* collection() { return QOXStaticDataCollection::sharedInstance(); }
    static std::string name(LocalMasterData* table, long id, const char* column)
    {
        engine::Dictionary* record = table->getRecordByMasterId(id);
        return record ? record->valueForKey(column)->getString() : "<none>";
    }
};

TEST_F(QOXStaticDataCollectionTest, EveryTableIsLoadedOnceFromItsFile)
{
    installMasters();
    UnitMasterData* units = collection()->getUnitMaster();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(collection()->getUnitMaster(), units);
    EXPECT_EQ(name(units, 101, "2"), "Flame Knight");
    EXPECT_EQ(name(collection()->getCommandMaster(), 3001, "5"), "Fire");
    EXPECT_EQ(name(collection()->getEquipmentMaster(), 7002, "3"), "Leather Armour");
    EXPECT_EQ(name(collection()->getEvoMaster(), 1, "3"), "104");
}

TEST_F(QOXStaticDataCollectionTest, SetupLoadsAllFourAndDestroyMakesTheNextReaderLoadAgain)
{
    installMasters();
    collection()->setup();
    // The reference keeps the old table alive past destroy(). Without it the new table could be
    // allocated at the same address, and the later check that the pointers differ would prove
    // nothing.
    engine::RefPtr<UnitMasterData> before = collection()->getUnitMaster();
    ASSERT_TRUE(before);
    EXPECT_EQ(name(collection()->getEvoMaster(), 2, "2"), "103");

    // A new data version replaces the file; only a fresh collection reads it.
    engine::FileUtils::getInstance()->removeFile(_dir.file("AppData/save/qox/mst_unit.plist"));
    EXPECT_EQ(name(collection()->getUnitMaster(), 101, "2"), "Flame Knight");
    QOXStaticDataCollection::destroy();
    UnitMasterData* after = collection()->getUnitMaster();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before.get());
    // The file is gone by now, so the table read after destroy() is empty and id 101, found a
    // moment ago, has no record.
    EXPECT_EQ(after->getRecordByMasterId(101L), nullptr);
}

TEST_F(QOXStaticDataCollectionTest, ReleaseCollectionLoadsEachTableAgainOnItsNextUse)
{
    installMaster("mst_command.plist");
    engine::RefPtr<CommandMasterData> first = collection()->getCommandMaster();
    collection()->releaseCollection();
    CommandMasterData* second = collection()->getCommandMaster();
    EXPECT_NE(second, first.get());
    EXPECT_EQ(name(second, 3003, "5"), "Gale");
}

TEST_F(QOXStaticDataCollectionTest, AMissingFileGivesAnEmptyTableThatIsKept)
{
    for (LocalMasterData* table :
         {static_cast<LocalMasterData*>(collection()->getUnitMaster()),
          static_cast<LocalMasterData*>(collection()->getCommandMaster()),
          static_cast<LocalMasterData*>(collection()->getEquipmentMaster()),
          static_cast<LocalMasterData*>(collection()->getEvoMaster())}) {
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getRecordByMasterId(1L), nullptr);
        EXPECT_EQ(table->getRecordByMasterId(101L), nullptr);
    }
    EXPECT_EQ(collection()->getEvoMaster(), collection()->getEvoMaster());
}

} // namespace
