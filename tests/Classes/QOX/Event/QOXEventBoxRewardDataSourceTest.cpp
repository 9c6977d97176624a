/*
 * Feeds JSON replies to the data source of the box page and checks what it keeps. One setup call
 * turns each object under "reward" into two entries with the same number, a row configuration and
 * a box configuration, which are held in separate lists and looked up by that number. The tests
 * follow the order of the entries, the defaults for unknown numbers, and how long a box's contents
 * stay referenced when a new document comes in.
 */
#include "QOX/Event/QOXEventBoxRewardDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using BoxConfig = QOXEventBoxRewardDataSource::BoxConfig;

class QOXEventBoxRewardDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        _source = QOXEventBoxRewardDataSource::create();
        ASSERT_TRUE(_source);
    }

    // Returns void because ASSERT_NE leaves the function with a plain return. That ends only this
    // helper, not the test that called it.
    void read(const std::string& text)
    {
        KWJSON* reply = KWJSON::createWithJSONString(text.c_str());
        ASSERT_NE(reply, nullptr);
        _source->setup(reply);
    }

    // Reads the row list itself instead of looking numbers up, so order and repeated numbers stay
    // visible.
    std::vector<int> numbers() const
    {
        std::vector<int> shown;
        for (const auto& entry : _source->getRewardConfigList()) {
            shown.push_back(entry.first);
        }
        return shown;
    }

    // The box holds its contents through a common base, so the casts show which kind was built.
    // "none" means no contents, and "?" would mean a kind neither cast knows.
    static std::string contentsOf(const BoxConfig& box)
    {
        if (auto* unit = dynamic_cast<QOXUnit*>(box.contents.get())) {
            return "unit " + unit->getMaster().name;
        }
        if (auto* equipment = dynamic_cast<QOXEquipment*>(box.contents.get())) {
            return "equipment " + equipment->getMaster().name;
        }
        return box.contents ? "?" : "none";
    }

    engine::RefPtr<QOXEventBoxRewardDataSource> _source;
};

TEST_F(QOXEventBoxRewardDataSourceTest, PageKeysAndEveryFieldOfARowAndItsBox)
{
    // The flags are written in several ways across the rows: "yes", "1" and "true" must read as
    // true, "no", "0" and "false" as false.
    read(R"({"point_frame_path": "phtml/img/qox/event/point_frame.png", "point_title": "Points",
        "point_num": "12000", "opened_text": "Opened!", "clear_image_path": "phtml/img/qox/event/clear.png",
        "advice_text": "Collect points", "reward": {
        "4": {"icon_path": "i.png", "top_text": "T", "middle_text": "M", "bottom_text": "B", "button_text": "Go",
              "icon_enabled": "yes", "open_enabled": "1", "transition": "true", "open_url": "native://page/5",
              "open_text": "Open it?", "open_ok_text": "Open", "open_cancel_text": "Later",
              "master_id": "103", "type": "1"},
        "5": {"master_id": "7001", "type": "2", "icon_enabled": "no", "open_enabled": "0", "transition": "false"},
        "6": {"master_id": "103", "type": "3"}}})");
    EXPECT_EQ(_source->getPointFramePath(), "phtml/img/qox/event/point_frame.png");
    EXPECT_EQ(_source->getPointTitle(), "Points");
    EXPECT_EQ(_source->getPointNum(), "12000");
    EXPECT_EQ(_source->getOpenedText(), "Opened!");
    EXPECT_EQ(_source->getClearImagePath(), "phtml/img/qox/event/clear.png");
    EXPECT_EQ(_source->getAdviceText(), "Collect points");
    EXPECT_TRUE(_source->getRewardConfigs().empty()) << "the box page shows no point rows";

    const QOXEventBoxRewardNode::Config row = _source->getRewardConfig(4);
    EXPECT_EQ(row.iconPath + row.topText + row.middleText + row.bottomText + row.buttonText, "i.pngTMBGo");
    EXPECT_TRUE(row.iconEnabled);
    EXPECT_TRUE(row.openEnabled);
    const BoxConfig box = _source->getBoxConfig(4);
    EXPECT_TRUE(box.transition);
    EXPECT_EQ(box.openUrl, "native://page/5");
    EXPECT_EQ(box.openText + "|" + box.openOkText + "|" + box.openCancelText, "Open it?|Open|Later");
    EXPECT_EQ(contentsOf(box), "unit Wind Mage");

    EXPECT_FALSE(_source->getRewardConfig(5).iconEnabled);
    EXPECT_FALSE(_source->getRewardConfig(5).openEnabled);
    EXPECT_FALSE(_source->getBoxConfig(5).transition);
    EXPECT_EQ(contentsOf(_source->getBoxConfig(5)), "equipment Iron Sword");
    EXPECT_EQ(contentsOf(_source->getBoxConfig(6)), "none") << "an unknown type holds nothing but keeps the row";
    EXPECT_EQ(numbers(), (std::vector<int>{4, 5, 6}));
}

TEST_F(QOXEventBoxRewardDataSourceTest, KeysThatAreNotNumbersGiveZeroAndLookupsFindTheFirst)
{
    read(R"({"reward": {"3": {"top_text": "three"}, "x": {"top_text": "x"}, "1": {"top_text": "one"},
        "2b": {"top_text": "2b"}, "skip": "not an object", "": {"top_text": "empty"}, "-4": {"top_text": "minus"}}})");
    // "x", "2b" and the empty key all become 0, so a key counts as a number only as a whole: "2b"
    // is not 2. "-4" keeps its sign, and "skip" adds no entry because its value is a string. The
    // numbers follow the document and may repeat; a lookup of 0 then finds "x", the first of the
    // three.
    EXPECT_EQ(numbers(), (std::vector<int>{3, 0, 1, 0, 0, -4}));
    EXPECT_EQ(_source->getRewardConfig(0).topText, "x");
    EXPECT_EQ(_source->getBoxConfigList().size(), 6u);
    // A number without an entry gives the default row and box.
    const BoxConfig none = _source->getBoxConfig(77);
    EXPECT_FALSE(none.transition);
    EXPECT_EQ(none.openUrl + none.openText + none.openOkText + none.openCancelText, "");
    EXPECT_EQ(none.contents, nullptr);
    EXPECT_EQ(_source->getRewardConfig(77).topText, "");
    EXPECT_FALSE(_source->getRewardConfig(77).openEnabled);
}

TEST_F(QOXEventBoxRewardDataSourceTest, ASecondDocumentReplacesTheBoxesAndDropsTheOldContents)
{
    read(R"({"opened_text": "Opened", "reward": {"1": {"open_url": "eventj/openBox/1", "open_text": "First?",
        "master_id": "103", "type": "1"}}})");
    engine::RefPtr<QOXContents> held = _source->getBoxConfig(1).contents;
    ASSERT_TRUE(held);
    // Objects still waiting in the autorelease pool carry an extra reference. Emptying it first
    // makes the count below exact.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(held->getReferenceCount(), 2u) << "the data source and this test";

    read(R"({"reward": {"1": {"open_url": "eventj/openBox/1b", "open_text": "Again?"}, "2": {"top_text": "new"}}})");
    engine::AutoreleasePool::getInstance().clear();
    // Only this test still holds the old contents, so replacing the boxes released the data
    // source's reference.
    EXPECT_EQ(held->getReferenceCount(), 1u);
    EXPECT_EQ(_source->getBoxConfig(1).openUrl, "eventj/openBox/1b");
    EXPECT_EQ(_source->getBoxConfig(1).openText, "Again?");
    EXPECT_EQ(_source->getBoxConfig(1).contents, nullptr);
    EXPECT_EQ(_source->getOpenedText(), "") << "a key the new document lacks is empty again";
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));

    // A null "reward" empties both lists rather than keeping the previous boxes, and a null
    // document is accepted as well.
    read(R"({"reward": null})");
    EXPECT_TRUE(_source->getRewardConfigList().empty());
    EXPECT_TRUE(_source->getBoxConfigList().empty());
    _source->setup(nullptr);
    EXPECT_TRUE(_source->getRewardConfigList().empty());
}

TEST_F(QOXEventBoxRewardDataSourceTest, InitBoxConfigsDropsOnlyTheBoxes)
{
    read(R"({"reward": {"1": {"top_text": "one", "master_id": "7001", "type": "2"}}})");
    // The row survives because rows and boxes are separate lists, although both came from the same
    // JSON object.
    _source->initBoxConfigs();
    EXPECT_TRUE(_source->getBoxConfigList().empty());
    EXPECT_EQ(_source->getRewardConfig(1).topText, "one");
}

} // namespace
