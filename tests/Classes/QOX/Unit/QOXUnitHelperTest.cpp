/*
 * Checks how units and their evolution materials are built from dictionaries of text, and how
 * skill names, skill descriptions and material needs are worked out from master records. The
 * fixture installs the masters before each test, so the helper and the expected values draw on the
 * same shared collection. Dictionary keys are either column numbers of a record or, in a
 * possession, material ids mapped to counts held as text. Expected numbers therefore depend on the
 * installed records as well as on the dictionaries built here.
 */
#include "Classes/QOX/ModelFixture.h"

#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateCreation.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class QOXUnitHelperTest : public ModelFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the masters go in after it, before a test asks the
        // shared collection for a record.
        ModelFixture::SetUp();
        installMasters();
    }
    // Looks the record up in the shared command master, so a test can compare its pointer with the
    // one the helper returns.
    static engine::Dictionary* command(long id)
    {
        return QOXStaticDataCollection::sharedInstance()->getCommandMaster()->getRecordByMasterId(id);
    }
};

TEST_F(QOXUnitHelperTest, MaterialLinesFromThePossession)
{
    engine::RefPtr<QOXUnitMateContainer> mates = QOXUnitMateContainer::create();
    // Neither a null possession nor an empty one makes a list: getMates() is still null after
    // both.
    mates->initMates(nullptr);
    mates->initMates(engine::Dictionary::create());
    EXPECT_EQ(mates->getMates(), nullptr);

    // Counts arrive as text. "0" still gets a line of its own, and "x", which is no number, counts
    // as 0. Lines are numbered from 0, so 1002, the second, has id 1.
    mates->initMates(texts({{"1001", "3"}, {"1002", "0"}, {"1003", "x"}}));
    EXPECT_EQ(mates->getMateMCardIDs(), (std::vector<int>{1001, 1002, 1003}));
    ASSERT_NE(mates->getMateByMCardID(1002), nullptr);
    EXPECT_EQ(mates->getMateByMCardID(1002)->getId(), 1);
    EXPECT_EQ(mates->getMateByMCardID(1001)->getNumOfPossession(), 3);
    EXPECT_EQ(mates->getMateByMCardID(1003)->getNumOfPossession(), 0);
    EXPECT_EQ(mates->getMateByMCardID(1004), nullptr);

    mates->getMateByMCardID(1001)->setNumOfSelection(2);
    mates->getMateByMCardID(1003)->setNumOfSelection(1);
    // An id is repeated as often as it is selected: 2 of 1001 and 1 of 1003 give three entries,
    // the same 3 the total reports.
    EXPECT_EQ(mates->getMateMCardIDsInSelection(), (std::vector<int>{1001, 1001, 1003}));
    EXPECT_EQ(mates->getTotalSelectionNum(), 3);
    mates->resetSelectionNum();
    EXPECT_EQ(mates->getTotalSelectionNum(), 0);
    EXPECT_TRUE(mates->getMateMCardIDsInSelection().empty());

    // By a list of ids: an id the possession lacks owns 0; a repeated id keeps the later count.
    mates->initMates(texts({{"1001", "3"}}), {1003, 1001, 1001});
    // The lines keep the order and the repeats of the id list, while the map below has one entry
    // for each id, so three lines become two entries.
    EXPECT_EQ(mates->getMateMCardIDs(), (std::vector<int>{1003, 1001, 1001}));
    EXPECT_EQ(mates->getPossessionNumOfMates(), (std::map<int, int>{{1001, 3}, {1003, 0}}));
    // With a null possession the id list is not used: the three lines from the call before stay,
    // where a rebuild from {5} would leave one.
    mates->initMates(nullptr, {5});
    EXPECT_EQ(mates->getMates()->count(), 3U);

    engine::RefPtr<QOXUnitMateCreation> creation = QOXUnitMateCreation::create();
    Contents* made = creation->contentsToCreation(9);
    ASSERT_NE(dynamic_cast<QOXUnitMate*>(made), nullptr);
    EXPECT_EQ(made->getId(), 9);
}

TEST_F(QOXUnitHelperTest, UnitsFromADictionaryOrABareMasterId)
{
    // A null dictionary gives a null unit. Otherwise the second argument becomes the unit's own id
    // and column "2" picks its master record.
    EXPECT_EQ(QOXUnitHelper::createUnit(nullptr, 0), nullptr);
    QOXUnit* owned = QOXUnitHelper::createUnit(texts({{"2", "101"}, {"4", "5"}, {"6", "4"}}), 3);
    EXPECT_EQ(owned->getId(), 3);
    EXPECT_EQ(owned->getMaster().name, "Flame Knight");
    EXPECT_EQ(owned->getParameter().hp, 650);
    EXPECT_FALSE(owned->isHas());

    // Here the master id comes first and the unit's own id second. The unit counts as owned and
    // starts at level 1 with skill level 1, unlike the one built from a dictionary above.
    QOXUnit* shown = QOXUnitHelper::createUnitByMateId(103, 7);
    EXPECT_EQ(shown->getId(), 7);
    EXPECT_TRUE(shown->isHas());
    EXPECT_EQ(shown->getParameter().lv, 1);
    EXPECT_EQ(shown->getParameter().skill_lv, 1);
    EXPECT_EQ(shown->getParameter().hp, 100);
    EXPECT_EQ(shown->getParameter().spd, 60);
    EXPECT_EQ(shown->getParameter().disp_m_card_id, 103);
}

TEST_F(QOXUnitHelperTest, SkillNames)
{
    // Column "6" carries the skill level, which is where the 4 in "Lv.4 Fire" comes from.
    QOXUnit* fire = QOXUnitHelper::createUnit(texts({{"2", "101"}, {"6", "4"}}), 0);
    QOXUnit* unnamed = QOXUnitHelper::createUnit(texts({{"2", "102"}}), 0);
    QOXUnit* none = QOXUnitHelper::createUnit(texts({{"2", "501"}}), 0);
    // Pointers are compared: the helper must hand back the master's own record, not an equal copy.
    EXPECT_EQ(QOXUnitHelper::getSkill(fire), command(3001));
    EXPECT_EQ(QOXUnitHelper::getSkill(none), nullptr);
    EXPECT_EQ(QOXUnitHelper::getSkill(nullptr), nullptr);
    EXPECT_EQ(QOXUnitHelper::generateSkillName(fire, "-"), "Lv.4 Fire");
    // The last argument is the fallback text, returned whole and without a level when the skill
    // has no name or the unit has no skill.
    EXPECT_EQ(QOXUnitHelper::generateSkillName(unnamed, "-"), "-");
    EXPECT_EQ(QOXUnitHelper::generateSkillName(none, "-"), "-");
    EXPECT_EQ(QOXUnitHelper::generateSkillName(command(3003), 2, "-"), "Lv.2 Gale");
    // The cast gives the null the type of a skill record, so the call goes to the form that takes
    // a record and a level.
    EXPECT_EQ(QOXUnitHelper::generateSkillName(static_cast<engine::Dictionary*>(nullptr), 2, "-"), "-");
}

TEST_F(QOXUnitHelperTest, SkillDescriptionsFillEachMarkWithItsValueAtTheLevel)
{
    struct Case {
        long command;
        int level;
        const char* text;
    };
    // Level 1 shows the base values, and level 3 adds two steps: 100 + 20 = 120 HP and 20 + 4 = 24
    // MP. Level 0 reads the same as level 1, so nothing is taken off below the first level.
    const Case cases[] = {
        {3001, 3, "Heals 120 HP and 24 MP"},
        {3001, 1, "Heals 100 HP and 20 MP"},
        {3001, 0, "Heals 100 HP and 20 MP"},
        // One base value and no increases for two marks: the missing values are 0.
        {3002, 2, "Raises attack by 30% for 0 turns"},
        {3003, 5, "Strikes every foe once"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QOXUnitHelper::generateSkillDesc(command(c.command), c.level, "-"), c.text) << c.command;
    }
    // Column "11" holds the sentence and column "9" the base values. Without a sentence the
    // fallback is returned even though a value exists; with "#" alone the result is just the
    // value, "7".
    EXPECT_EQ(QOXUnitHelper::generateSkillDesc(texts({{"9", "1"}}), 1, "none"), "none");
    EXPECT_EQ(QOXUnitHelper::generateSkillDesc(texts({{"11", "#"}, {"9", "7"}}), 1, "none"), "7");
    QOXUnit* fire = QOXUnitHelper::createUnit(texts({{"2", "101"}, {"6", "3"}}), 0);
    // The unit form takes the level from the unit, so skill level 3 gives the same sentence as
    // asking for command 3001 at level 3.
    EXPECT_EQ(QOXUnitHelper::generateSkillDesc(fire, "-"), "Heals 120 HP and 24 MP");
    EXPECT_EQ(QOXUnitHelper::generateSkillDesc(QOXUnitHelper::createUnit(texts({{"2", "501"}}), 0), "-"), "-");
}

TEST_F(QOXUnitHelperTest, EvolutionMaterialsCountRepeatedIds)
{
    // Evolution 1 asks for 501 twice and 502 once.
    engine::Dictionary* evolution = QOXStaticDataCollection::sharedInstance()->getEvoMaster()->getRecordByMasterId(1L);
    ASSERT_NE(evolution, nullptr);
    struct Case {
        engine::Dictionary* possession;
        bool enough;
    };
    // Needs are compared id by id, not as a sum: one 501 and five 502 make six pieces but still
    // fall short of the two 501 needed. Spare pieces and unrelated ids such as 600 do no harm.
    const Case cases[] = {
        {texts({{"501", "2"}, {"502", "1"}}), true},
        {texts({{"501", "5"}, {"502", "3"}, {"600", "1"}}), true},
        {texts({{"501", "1"}, {"502", "5"}}), false},
        {texts({{"501", "2"}}), false},
        {engine::Dictionary::create(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QOXUnitHelper::hasEnoughEvoMates(c.possession, evolution), c.enough);
    }
    // A null on either side means not enough, even when the other side is valid.
    EXPECT_FALSE(QOXUnitHelper::hasEnoughEvoMates(nullptr, evolution));
    EXPECT_FALSE(QOXUnitHelper::hasEnoughEvoMates(texts({{"501", "2"}}), nullptr));
    // A record asking for nothing is always met.
    EXPECT_TRUE(QOXUnitHelper::hasEnoughEvoMates(engine::Dictionary::create(), texts({{"4", "0"}})));
}

TEST_F(QOXUnitHelperTest, TheUsersOfAMaterialComeOnceEachInOrder)
{
    // 501: unit 101 names it (column 39); evolutions 1 (unit 101) and 2 (unit 103) use it.
    EXPECT_EQ(QOXUnitHelper::getMCardIdsByEvoMateId(501), (std::vector<int>{101, 103}));
    // 502: units 101 (column 40) and 102 (column 39); evolution 1 (unit 101).
    EXPECT_EQ(QOXUnitHelper::getMCardIdsByEvoMateId(502), (std::vector<int>{101, 102}));
    EXPECT_TRUE(QOXUnitHelper::getMCardIdsByEvoMateId(999).empty());
}

} // namespace
