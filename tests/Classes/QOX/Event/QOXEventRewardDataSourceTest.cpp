/*
 * Feeds JSON documents to the event reward data source and checks what its getters hold
 * afterwards. Each read() replaces the texts, the featured entries and the reward rows together,
 * while a null document leaves them as they were. The tests therefore read several documents into
 * one source, to see both what is taken and what is dropped. Entries are flattened into strings
 * joined by bars, so order, fields and missing contents show in a single comparison.
 */
#include "QOX/Event/QOXEventRewardDataSource.h"

#include "Classes/QOX/Common/ScrollPageSourceFixture.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXEventRewardDataSourceTest : public ScrollPageSourceFixture<QOXEventRewardDataSource> {
protected:
    // Writes a row as icon|top|middle|bottom|state. An entry with no fields gives four empty texts
    // and becomes \"||||open\".
    std::vector<std::string> rows() const
    {
        std::vector<std::string> held;
        for (const QOXEventPointRewardNode::Config& config : _source->getRewardConfigs()) {
            held.push_back(config.iconPath + "|" + config.topText + "|" + config.middleText + "|" + config.bottomText +
                           (config.complete ? "|done" : "|open"));
        }
        return held;
    }
};

TEST_F(QOXEventRewardDataSourceTest, TheTextsDefaultToEmptyAndNullChangesNothing)
{
    EXPECT_TRUE(_source->init());
    for (const std::string& text : {_source->getBackUrl(), _source->getBgPath(), _source->getHeaderPath(),
                                    _source->getTermText(), _source->getInfoText()}) {
        EXPECT_EQ(text, "");
    }
    read(R"({"back_url": "/event/top/4", "bg_path": "bg/e.png", "header_path": "head/e.png",
             "term_text": "Until 12/31", "info_text": "Win \u2605 prizes", "reward": {"1": {"top_text": "100 pt"}}})");
    EXPECT_EQ(_source->getBackUrl(), "/event/top/4");
    EXPECT_EQ(_source->getBgPath(), "bg/e.png");
    EXPECT_EQ(_source->getHeaderPath(), "head/e.png");
    EXPECT_EQ(_source->getTermText(), "Until 12/31");
    EXPECT_EQ(_source->getInfoText(), "Win \xE2\x98\x85 prizes");
    _source->setup(nullptr);
    EXPECT_EQ(_source->getBackUrl(), "/event/top/4");
    EXPECT_EQ(rows().size(), 1u);

    read(R"({"term_text": 7})");
    EXPECT_EQ(_source->getTermText(), "7") << "numbers read as text";
    // A key the new document lacks falls back to empty instead of keeping the value from the
    // document before.
    EXPECT_EQ(_source->getBackUrl(), "");
    EXPECT_TRUE(_source->getRewardConfigs().empty());
}

TEST_F(QOXEventRewardDataSourceTest, FeaturedEntriesKeepTheirOrderAndStayWithoutContents)
{
    read(R"({"incentive": {
        "1": {"master_id": "103", "type": "1", "bg_path": "bg/a.png", "belt_path": "belt/a.png", "desc": "Wind!"},
        "2": {"master_id": "7001", "type": "2", "desc": "Sharp"},
        "3": {"master_id": "101", "type": "3", "desc": "unknown type"},
        "4": {"master_id": "424242", "type": "1", "desc": "no such unit"},
        "5": "not an entry",
        "6": {"master_id": 101, "type": 1}
    }})");
    // Six entries give five lines: the fifth is no object and is dropped, while an unknown type or
    // id keeps its place without contents. The last entry shows that plain numbers work as id and
    // type.
    EXPECT_EQ(incentives(), (std::vector<std::string>{"unit Wind Mage|bg/a.png|belt/a.png|Wind!",
                                                      "equipment Iron Sword|||Sharp", "none|||unknown type",
                                                      "none|||no such unit", "unit Flame Knight|||"}));
    EXPECT_EQ(_source->createContents(424242, 1).get(), nullptr);
    EXPECT_EQ(_source->createContents(101, 3).get(), nullptr);
    EXPECT_NE(dynamic_cast<QOXEquipment*>(_source->createContents(7001, 2).get()), nullptr);

    read(R"({"incentive": "none"})");
    EXPECT_TRUE(_source->getIncentives().empty()) << "a value that is no object leaves the list empty";
}

TEST_F(QOXEventRewardDataSourceTest, ReadingTheEntriesAgainDropsTheOldContents)
{
    read(R"({"incentive": {"1": {"master_id": "101", "type": "1"}}})");
    engine::RefPtr<QOXContents> unit = _source->getIncentives().front().contents;
    // Emptying the pool releases pending autoreleased references, so the count below shows only
    // the lasting owners.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(unit->getReferenceCount(), 2u) << "held by the data source and by this test";
    read(R"({"incentive": {}})");
    engine::AutoreleasePool::getInstance().clear();
    // Only this test's RefPtr is left, which proves that reading an empty object made the source
    // let go of its contents.
    EXPECT_EQ(unit->getReferenceCount(), 1u);
    EXPECT_TRUE(_source->getIncentives().empty());
}

TEST_F(QOXEventRewardDataSourceTest, RewardRowsFollowTheDocumentAndOnlyTrueOneOrYesCompleteThem)
{
    read(R"({"reward": {
        "9": {"icon_path": "icon/a.png", "top_text": "<b>100</b> pt", "middle_text": "m", "bottom_text": "b",
              "complete": "yes"},
        "2": {"complete": "1"},
        "5": {"complete": "true"},
        "1": {"complete": true},
        "x": "not a row",
        "3": {"complete": "no"},
        "4": {"complete": "0"},
        "6": {"complete": "done"},
        "7": {}
    }})");
    // Nine entries give eight rows, as the string under \"x\" is skipped. Key 9 comes first, so
    // rows follow their place in the document and not the order of their keys.
    EXPECT_EQ(rows(), (std::vector<std::string>{"icon/a.png|<b>100</b> pt|m|b|done", "||||done", "||||done",
                                                "||||done", "||||open", "||||open", "||||open", "||||open"}));
    read(R"({"reward": "none"})");
    EXPECT_TRUE(rows().empty()) << "a value that is no object leaves the list empty";
}

} // namespace
