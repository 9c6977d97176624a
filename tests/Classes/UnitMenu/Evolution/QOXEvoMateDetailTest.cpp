/*
 * Checks the card that describes an evolution material, and the dialog around it. Setting up the
 * card fills its texts from the master data, lists the units that evolve with the material, and
 * resizes the card to the rows this takes, or to a short form without a list. The tests note the
 * children's positions before the setup and compare them afterwards, so the expected numbers are
 * shifts from the layout. Evolution and unit records therefore have to be added before the setup
 * call.
 */
#include "UnitMenu/Evolution/QOXEvoMateDetail.h"

#include "Classes/QOX/Unit/MateWidgetFixture.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The material that the added evolutions ask for. It has a master record just in the test that
// calls addMaterial; the layout tests do without one.
constexpr int kMate = 9001;
// The card's layout is 560 x 380; the short background 560 x 220.
constexpr float kCardHeight = 380.0f;
// Short less full height is 220 - 380 = -160, the shift the tables expect for the short card.
constexpr float kShortHeight = 220.0f;

class QOXEvoMateDetailTest : public MateWidgetFixture {
protected:
    // A material's master record as the master download stores one.
    static void addMaterial(int id, const char* name, const char* desc, const char* sell)
    {
        // Named so that the buffer behind c_str() is still there while the record is built. The
        // numbered keys are 1 for the id, 2 for the name, 12 for the description and 37 for the
        // selling price.
        const std::string key = std::to_string(id);
        QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateOnce(
            texts({{"1", key.c_str()}, {"2", name}, {"12", desc}, {"37", sell}}));
    }
    // Units 5001, 5002, ... evolving with the material, one evolution record each.
    static void addUsers(int count)
    {
        // A count of 2 makes record 700 for unit 5001 and record 701 for unit 5002, each with the
        // material in the first of five places and zeros in the rest.
        for (int i = 0; i < count; ++i) {
            addEvolution(700 + i, 5001 + i, 6001 + i, {kMate, 0, 0, 0, 0});
        }
    }
    // The player's units of these master cards.
    static QOXUnitContainer* owning(const std::vector<int>& cards)
    {
        // Each unit carries nothing but key 2, its master card id, which is what ownership is
        // judged by here.
        QOXUnitContainer* units = QOXUnitContainer::create();
        auto* params = engine::Array::create();
        for (int card : cards) {
            const std::string id = std::to_string(card);
            params->addObject(texts({{"2", id.c_str()}}));
        }
        units->initUnitsWithParameter(params);
        return units;
    }
    // Notes where the children stand while the layout is still untouched. It has to run before the
    // setup, and the map is emptied first because its keys are the nodes of one particular card.
    QOXEvoMateDetail* card()
    {
        QOXEvoMateDetail* made = onPage(QOXEvoMateDetail::createFromCcbi());
        if (made != nullptr) {
            _layout.clear();
            for (engine::Node* child : made->getChildren()) {
                _layout[child] = child->getPosition();
            }
        }
        return made;
    }
    // How far each child of the card stands above its place in the layout.
    std::map<std::string, float> risen(QOXEvoMateDetail* made) const
    {
        // Each node named here has to be a direct child of the card: card() records just those,
        // and at() throws for a node it did not record.
        const std::map<std::string, engine::Node*> named = {
            {"BGFrame", made->getBGFrame()},
            {"ListNode", made->getListNode()},
            {"TitleLabel", made->getTitleLabel()},
            {"UnitNameLabel", made->getUnitNameLabel()},
            {"UnitSprite", made->getUnitSprite()},
            {"EvoListTitleLabel", made->getEvoListTitleLabel()},
            {"UnitSellLabel", made->getUnitSellLabel()},
        };
        std::map<std::string, float> rises;
        for (const auto& [name, node] : named) {
            rises[name] = node->getPosition().y - _layout.at(node).y;
        }
        return rises;
    }
    // Compares texture pointers, which works because the cache hands out the same texture for the
    // same file name.
    static bool showsFile(const engine::Node* node, const std::string& file)
    {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite != nullptr && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
    }

    std::map<engine::Node*, engine::Vec2> _layout;
};

TEST_F(QOXEvoMateDetailTest, TheMaterialShowsItsMasterRecordAndTheHeldCount)
{
    addMaterial(kMate, "Dusk Ember", "Glows faintly at night.", "300");
    QOXEvoMateDetail* detail = card();
    ASSERT_NE(detail, nullptr);
    detail->setup(nullptr, kMate, 7, true);
    EXPECT_EQ(detail->getUnitNameLabel()->getString(), "Dusk Ember");
    EXPECT_EQ(detail->getUnitDescLabel()->getString(), "Glows faintly at night.");
    EXPECT_EQ(detail->getUnitSellLabel()->getString(), "Silver Coins 300");
    EXPECT_EQ(detail->getUnitNumLabel()->getString(), "7");
    EXPECT_TRUE(showsFile(detail->getUnitSprite(), ResourcesManager::sharedManager()->getUnitIconFileNameByID(kMate)));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(QOXEvoMateDetailTest, AMaterialWithoutRecordShowsEmptyTextsAndNoPrice)
{
    QOXEvoMateDetail* detail = card();
    ASSERT_NE(detail, nullptr);
    // No record with this id is added. The name and description stay empty, while the price line
    // keeps its wording with a 0.
    detail->setup(nullptr, 424242, 0, true);
    EXPECT_EQ(detail->getUnitNameLabel()->getString(), "");
    EXPECT_EQ(detail->getUnitDescLabel()->getString(), "");
    EXPECT_EQ(detail->getUnitSellLabel()->getString(), "Silver Coins 0");
    EXPECT_EQ(detail->getUnitNumLabel()->getString(), "0");
}

// The shifts follow from the rows of four icons. The card's height and the labels gain 120 for
// each row after the first, the list node rises 60 for each row: five users make two rows, so 120
// and 120. Without a list the height drops to 220 and both shifts are -160.
struct UsersCase {
    const char* name;
    int users;
    bool showUsers;
    int icons;
    float cardHeight;
    float listRise;
    float otherRise;
};

class QOXEvoMateDetailUsersTest : public QOXEvoMateDetailTest, public ::testing::WithParamInterface<UsersCase> {};

TEST_P(QOXEvoMateDetailUsersTest, TheUsersGrowTheCardByRowsOrTheShortCardDropsThem)
{
    const UsersCase& c = GetParam();
    // The records have to be in place before the setup, which reads them to find the users.
    addUsers(c.users);
    QOXEvoMateDetail* detail = card();
    ASSERT_NE(detail, nullptr);
    detail->setup(nullptr, kMate, 1, c.showUsers);

    EXPECT_EQ(detail->getListNode()->getChildrenCount(), static_cast<std::size_t>(c.icons));
    EXPECT_FLOAT_EQ(detail->getContentSize().height, c.cardHeight);
    EXPECT_FLOAT_EQ(detail->getBGFrame()->getPreferredSize().height, c.cardHeight);
    const std::map<std::string, float> rises = risen(detail);
    EXPECT_FLOAT_EQ(rises.at("ListNode"), c.listRise);
    // The frame is resized around its middle, so it moves half as far as the labels: with two rows
    // it is 120 taller and stands 60 higher, which leaves its lower edge where it was.
    EXPECT_FLOAT_EQ(rises.at("BGFrame"), c.otherRise / 2.0f);
    for (const char* name : {"TitleLabel", "UnitNameLabel", "UnitSprite", "UnitSellLabel", "EvoListTitleLabel"}) {
        EXPECT_FLOAT_EQ(rises.at(name), c.otherRise) << name;
    }
    EXPECT_EQ(detail->getEvoListTitleLabel()->isVisible(), c.icons > 0);
    // The frame's bottom stays at the card's bottom.
    EXPECT_FLOAT_EQ(detail->getBGFrame()->getBoundingBox().getMinY(), 0.0f);
}

// Twenty users would need five rows, but the list stops at twelve icons in three rows: 380 + 2 *
// 120 = 620 high, with the list node 3 * 60 = 180 up. One and four users both fill a single row
// and leave the card at its layout height.
INSTANTIATE_TEST_SUITE_P(
    Table, QOXEvoMateDetailUsersTest,
    ::testing::Values(UsersCase{"OneUser", 1, true, 1, kCardHeight, 60.0f, 0.0f},
                      UsersCase{"FourUsersOneRow", 4, true, 4, kCardHeight, 60.0f, 0.0f},
                      UsersCase{"FiveUsersTwoRows", 5, true, 5, kCardHeight + 120.0f, 120.0f, 120.0f},
                      UsersCase{"TwentyUsersCappedAtThreeRows", 20, true, 12, kCardHeight + 240.0f, 180.0f, 240.0f},
                      UsersCase{"CommonMaterialShortCard", 5, false, 0, kShortHeight, kShortHeight - kCardHeight,
                                kShortHeight - kCardHeight},
                      UsersCase{"NoUsersShortCard", 0, true, 0, kShortHeight, kShortHeight - kCardHeight,
                                kShortHeight - kCardHeight}),
    [](const ::testing::TestParamInfo<UsersCase>& info) { return std::string(info.param.name); });

TEST_F(QOXEvoMateDetailTest, TheFirstTwelveUsersAscendingStandFourToARowAroundTheListNode)
{
    // Added out of order: the card sorts them.
    for (int i = 19; i >= 0; --i) {
        addEvolution(700 + i, 5001 + i, 6001 + i, {kMate, 0, 0, 0, 0});
    }
    QOXEvoMateDetail* detail = card();
    ASSERT_NE(detail, nullptr);
    // Sorted by id, 5002 comes at index 1, 5012 at index 11 and 5013 at index 12, just beyond the
    // last icon shown.
    detail->setup(owning({5002, 5012, 5013}), kMate, 1, true);

    const std::vector<engine::Node*>& icons = detail->getListNode()->getChildren();
    ASSERT_EQ(icons.size(), 12u);
    std::vector<int> uncovered;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Index 5 is column 1 of row 1 and stands at (-180 + 120, 120 - 120) = (-60, 0). Rows go
        // downwards from 120 and columns to the right from -180.
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        EXPECT_EQ(icons[i]->getPosition(), engine::Vec2(-180.0f + 120.0f * column, 120.0f - 120.0f * row)) << i;
        // The cover is the icon's one child, so the number of children tells whether the unit
        // counts as missing.
        const bool hasCover = icons[i]->getChildrenCount() == 1;
        if (hasCover) {
            auto* cover = dynamic_cast<engine::Sprite*>(icons[i]->getChildren().front());
            ASSERT_NE(cover, nullptr);
            EXPECT_EQ(cover->getOpacity(), QOXEvoMateDetail::kCoverOpacity);
            EXPECT_TRUE(showsFile(cover, QOXEvoMateDetail::kCoverPicture));
            EXPECT_EQ(cover->getPosition(), engine::Vec2(40.0f, 40.0f));
        } else {
            uncovered.push_back(static_cast<int>(i));
        }
    }
    // Units 5002 and 5012 are owned (5013 is past the twelfth): those two go uncovered.
    EXPECT_EQ(uncovered, (std::vector<int>{1, 11}));
}

TEST_F(QOXEvoMateDetailTest, WithoutTheUnitsNoUserIsCovered)
{
    addUsers(3);
    QOXEvoMateDetail* detail = card();
    ASSERT_NE(detail, nullptr);
    // With null for the player's units nothing can be called missing, so no icon gets a cover
    // child.
    detail->setup(nullptr, kMate, 1, true);
    ASSERT_EQ(detail->getListNode()->getChildrenCount(), 3u);
    for (engine::Node* icon : detail->getListNode()->getChildren()) {
        EXPECT_EQ(icon->getChildrenCount(), 0u);
    }
}

TEST_F(QOXEvoMateDetailTest, SettingUpAgainStartsFromTheLayoutsShape)
{
    addUsers(5);
    // A second material with a single user, for the return from the short card to one row further
    // down.
    addEvolution(800, 5100, 6100, {kMate + 1, 0, 0, 0, 0});
    QOXEvoMateDetail* detail = card();
    ASSERT_NE(detail, nullptr);
    detail->setup(nullptr, kMate, 1, true);
    // The same call twice has to end in the same shape. Sizes or icons carried over from the first
    // would show as ten icons, or as 240 of growth where 120 is right.
    detail->setup(nullptr, kMate, 1, true);
    EXPECT_EQ(detail->getListNode()->getChildrenCount(), 5u);
    EXPECT_FLOAT_EQ(detail->getContentSize().height, kCardHeight + 120.0f);
    EXPECT_FLOAT_EQ(risen(detail).at("ListNode"), 120.0f);

    detail->setup(nullptr, kMate, 1, false);
    EXPECT_FLOAT_EQ(detail->getContentSize().height, kShortHeight);
    EXPECT_FLOAT_EQ(risen(detail).at("TitleLabel"), kShortHeight - kCardHeight);

    // Going from short to full has to undo what the short form did: the height returns to 380, the
    // list title is visible again and the labels are back at their layout places.
    detail->setup(nullptr, kMate + 1, 1, true);
    EXPECT_EQ(detail->getListNode()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(detail->getContentSize().height, kCardHeight);
    EXPECT_FLOAT_EQ(detail->getBGFrame()->getPreferredSize().height, kCardHeight);
    EXPECT_TRUE(detail->getEvoListTitleLabel()->isVisible());
    EXPECT_FLOAT_EQ(risen(detail).at("ListNode"), 60.0f);
    EXPECT_FLOAT_EQ(risen(detail).at("TitleLabel"), 0.0f);
}

// The member down is how far the dialog lowers card and buttons: half of what the card gained. Two
// rows add 120, so 60; the short card loses 160, so -80, which is a move upwards.
struct DialogCase {
    const char* name;
    int users;
    bool showUsers;
    float down;
};

class QOXEvoMateDetailDialogTest : public QOXEvoMateDetailTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(QOXEvoMateDetailDialogTest, TheCardAndItsButtonsStayCentredAsTheCardChanges)
{
    const DialogCase& c = GetParam();
    addUsers(c.users);
    QOXEvoMateDetailDialog* dialog = onPage(QOXEvoMateDetailDialog::createFromCcbi());
    ASSERT_NE(dialog, nullptr);
    QOXEvoMateDetail* detail = dialog->getEvoMateDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(dialog->getMenuNode(), nullptr);
    ASSERT_NE(detail->getListNode(), nullptr);
    const engine::Vec2 cardAt = detail->getPosition();
    const engine::Vec2 menuAt = dialog->getMenuNode()->getPosition();
    // Taken before the setup. The card's position counts as its lower edge, so half the height on
    // top gives the middle that has to stay put.
    const float middle = cardAt.y + detail->getContentSize().height / 2.0f;

    dialog->setup(nullptr, kMate, 2, c.showUsers);
    EXPECT_FLOAT_EQ(cardAt.y - detail->getPosition().y, c.down);
    EXPECT_FLOAT_EQ(menuAt.y - dialog->getMenuNode()->getPosition().y, c.down);
    EXPECT_FLOAT_EQ(detail->getPosition().y + detail->getContentSize().height / 2.0f, middle);
    // The dialog passes its arguments on to the card, as the held count shows.
    EXPECT_EQ(detail->getUnitNumLabel()->getString(), "2");
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

INSTANTIATE_TEST_SUITE_P(Table, QOXEvoMateDetailDialogTest,
                         ::testing::Values(DialogCase{"OneRow", 2, true, 0.0f}, DialogCase{"TwoRows", 6, true, 60.0f},
                                           DialogCase{"ShortCard", 6, false, (kShortHeight - kCardHeight) / 2.0f}),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

} // namespace
