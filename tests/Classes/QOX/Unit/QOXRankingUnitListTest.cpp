/*
 * Checks the list of ranked units: how rows are placed and sized, which badge and texts a row
 * shows, and how a tap reaches the list's observer. Entries are made from JSON texts, handed to
 * the list by update together with a margin, and read back from the row nodes as plain Row values
 * that can be compared at once. Names and descriptions missing from an entry come from the shared
 * unit master table, so a test adds its records before it makes the entries. That table is
 * destroyed between tests.
 */
#include "QOX/Unit/QOXRankingUnitList.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXRankingUnit.h"
#include "QOX/Unit/QOXRankingUnitData.h"
#include "QOX/Unit/QOXRankingUnitListObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a row shows: its place in the list, the badge's picture and number, title and message.
struct Row {
    engine::Vec2 position;
    std::string badge;
    std::string number;
    std::string title;
    std::string message;
    // Compares member by member, the position included, so a whole list of rows can be checked in
    // one expectation.
    bool operator==(const Row&) const = default;
};

// Lets the test framework print the rows in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "(" << row.position.x << ", " << row.position.y << ") " << row.badge << " [" << row.number << "] "
               << row.title << " / " << row.message;
}

// Notes the ranks in the order they are picked. The list is given its bare address, so it must be
// unset before the picker goes out of scope.
class Picker : public QOXRankingUnitListObserver {
public:
    void pickupRankingUnit(QOXRankingUnitData* entry) override { picked.push_back(entry->getRank()); }
    std::vector<int> picked;
};

// The ranking rows on the menu scene, which knows the in-house control button of their layout,
// with a unit master table a test fills record by record.
class QOXRankingUnitListTest : public MenuDialogTestFixture {
protected:
    // The static data is shared, so without this the master records of one test would still be
    // found by the next.
    void resetMore() override
    {
        MenuDialogTestFixture::resetMore();
        QOXStaticDataCollection::destroy();
    }

    // Builds a record as the table reads it, with text values under numbered keys: the id under 1,
    // the name under 2 and the description under 12.
    static void addUnitMaster(int id, const char* name, const char* desc)
    {
        const std::string key = std::to_string(id);
        auto* record = engine::Dictionary::create();
        record->setObject(engine::String::create(key), "1");
        record->setObject(engine::String::create(name), "2");
        record->setObject(engine::String::create(desc), "12");
        QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateOnce(record);
    }
    static QOXRankingUnitData* entry(const std::string& json)
    {
        QOXRankingUnitData* data = QOXRankingUnitData::create();
        data->setup(KWJSON::createWithJSONString(json.c_str()));
        return data;
    }
    // Gives null when the layout cannot be loaded, which the tests assert on before they go
    // further; otherwise the scene holds the list.
    QOXRankingUnitList* list()
    {
        QOXRankingUnitList* made = QOXRankingUnitList::createFromCcbi();
        if (made != nullptr) {
            shownScene()->addChild(made);
        }
        return made;
    }
    // The texture cache hands out the same texture for the same file, so comparing pointers tells
    // which picture a sprite shows.
    static std::string pictureOf(const engine::Sprite* sprite)
    {
        for (const char* file :
             {"phtml/sp/image/campaign/vote/ranking_1.png", "phtml/sp/image/campaign/vote/ranking_2.png",
              "phtml/sp/image/campaign/vote/ranking_3.png", QOXRankingUnit::kBaseBadgePicture}) {
            if (sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file)) {
                return file;
            }
        }
        return "(other)";
    }
    // Children that are not rows are skipped. The number is read from the badge's only child,
    // taken to be a label; a badge without children leaves it empty.
    static std::vector<Row> rowsOf(QOXRankingUnitList* shown)
    {
        std::vector<Row> rows;
        for (engine::Node* child : shown->getChildren()) {
            auto* row = dynamic_cast<QOXRankingUnit*>(child);
            if (row == nullptr) {
                continue;
            }
            std::string number;
            if (row->getRankSprite()->getChildrenCount() == 1) {
                number = dynamic_cast<engine::Label*>(row->getRankSprite()->getChildren().front())->getString();
            }
            rows.push_back({row->getPosition(), pictureOf(row->getRankSprite()), number,
                            row->getUnitNameLabel()->getString(), row->getMessageLabel()->getString()});
        }
        return rows;
    }
};

TEST_F(QOXRankingUnitListTest, RowsStandOneThirtyApartFromTheTopWithTheirPlacesAndTexts)
{
    // Card 100003 gets no record on purpose: the third entry brings its own title and message and
    // needs none.
    addUnitMaster(100002, "Ember Lancer", "A lance of dusk.");
    QOXRankingUnitList* shown = list();
    ASSERT_NE(shown, nullptr);
    shown->update({entry(R"({"rank":1,"title":"Top","message":"Most used","mCardId":100002})"),
                   entry(R"({"rank":2,"title":"","message":"","mCardId":100002})"),
                   entry(R"({"rank":12,"title":"Twelfth","message":"Still here","mCardId":100003})")},
                  10.0f);
    // Three rows of 130 and two margins of 10 make 410. The first row's middle lies at 410 - 10 -
    // 65 = 335 and the others 130 lower each time, at 205 and 75; x = 300 is half the width.
    EXPECT_FLOAT_EQ(shown->getContentSize().height, 410.0f);
    EXPECT_FLOAT_EQ(shown->getContentSize().width, 600.0f);
    const std::string base = QOXRankingUnit::kBaseBadgePicture;
    EXPECT_EQ(
        rowsOf(shown),
        (std::vector<Row>{
            {{300.0f, 335.0f}, "phtml/sp/image/campaign/vote/ranking_1.png", "", "Top", "Most used"},
            // Empty texts fall back on the unit's name and description.
            {{300.0f, 205.0f}, "phtml/sp/image/campaign/vote/ranking_2.png", "", "Ember Lancer", "A lance of dusk."},
            {{300.0f, 75.0f}, base, "12", "Twelfth", "Still here"},
        }));
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(QOXRankingUnitListTest, APlaceWithoutItsOwnBadgeWritesItsNumberOnThePlainBadge)
{
    QOXRankingUnitList* shown = list();
    ASSERT_NE(shown, nullptr);
    shown->update({entry(R"({"rank":12})")}, 0.0f);
    auto* row = dynamic_cast<QOXRankingUnit*>(shown->getChildren().front());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getRankSprite()->getChildrenCount(), 1u);
    auto* number = dynamic_cast<engine::Label*>(row->getRankSprite()->getChildren().front());
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "12");
    EXPECT_TRUE(number->isShadowEnabled());
    EXPECT_EQ(number->getShadowOffset(), engine::Size(2.0f, -2.0f));
    EXPECT_EQ(number->getShadowBlurRadius(), 0);
    // The middle of the anchor and the middle of the badge meet sideways at 50; in height the
    // number stands 8 above the middle.
    EXPECT_EQ(number->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The layout's badge is 100 x 100.
    EXPECT_EQ(number->getPosition(), engine::Vec2(50.0f, 58.0f));

    // Shown again with a place that has its own badge, the number goes.
    row->update(entry(R"({"rank":3})"));
    EXPECT_EQ(row->getRankSprite()->getChildrenCount(), 0u);
    EXPECT_EQ(pictureOf(row->getRankSprite()), "phtml/sp/image/campaign/vote/ranking_3.png");
}

TEST_F(QOXRankingUnitListTest, AUnitWithoutMasterRecordShowsEmptyTextsAndTheUndefinedPicture)
{
    // The entry still gets a unit; its master is simply blank, with card id 0, and the icon is
    // therefore the one for id 0.
    QOXRankingUnitData* data = entry(R"({"rank":4,"mCardId":555})");
    ASSERT_NE(data->getUnit(), nullptr);
    EXPECT_EQ(data->getUnit()->getMaster().m_card_id, 0);
    QOXRankingUnitList* shown = list();
    ASSERT_NE(shown, nullptr);
    shown->update({data}, 0.0f);
    auto* row = dynamic_cast<QOXRankingUnit*>(shown->getChildren().front());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getUnitNameLabel()->getString(), "");
    EXPECT_EQ(row->getMessageLabel()->getString(), "");
    EXPECT_EQ(
        row->getUnitIconSprite()->getTexture(),
        engine::TextureCache::getInstance()->addImage(ResourcesManager::sharedManager()->getUnitIconFileNameByID(0)));
}

TEST_F(QOXRankingUnitListTest, AnEmptyRankingIsJustItsMargins)
{
    QOXRankingUnitList* shown = list();
    ASSERT_NE(shown, nullptr);
    // Filled first, so that the empty update also has to remove an old row. What is left is twice
    // the margin: 2 x 15 = 30.
    shown->update({entry(R"({"rank":1})")}, 10.0f);
    shown->update({}, 15.0f);
    EXPECT_EQ(shown->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(shown->getContentSize().height, 30.0f);
}

TEST_F(QOXRankingUnitListTest, ATappedRowHandsItsEntryToTheListsObserverWhileADragDoesNot)
{
    QOXRankingUnitList* shown = list();
    ASSERT_NE(shown, nullptr);
    Picker picker;
    shown->setObserver(&picker);
    shown->update({entry(R"({"rank":1})"), entry(R"({"rank":2})")}, 0.0f);
    _driver.stepFrames(1);
    // Rows are added in the order of the entries, so the last child is the one of rank 2.
    auto* second = dynamic_cast<QOXRankingUnit*>(shown->getChildren().back());
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getTouchButton()->getValidMoveDistanceAsTap(), 30.0f);

    ASSERT_TRUE(_touch.tap(second->getTouchButton()));
    EXPECT_EQ(picker.picked, std::vector<int>{2});

    const engine::Vec2 start = second->convertToWorldSpace(engine::Vec2::ZERO);
    // The 60 points of this drag are beyond the 30 within which a touch still counts as a tap, so
    // the picked ranks stay as they were.
    _touch.drag(start, start + engine::Vec2(0.0f, 60.0f), 0.3);
    EXPECT_EQ(picker.picked, std::vector<int>{2});
    // The picker is a local object while the list stays in the scene, so the list must forget it
    // here.
    shown->setObserver(nullptr);
}

} // namespace
