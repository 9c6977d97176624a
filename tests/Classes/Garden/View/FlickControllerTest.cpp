/*
 * Checks how a flick becomes a garden action. The touch flags are reduced to one direction type,
 * the type selects an entry of the configured list, and the entry's number is turned into an
 * action. The number and direction rules are static and tested without an object; the list rules
 * run on a controller that the fixture creates anew for each test. The lists hold texts, so the
 * type and action numbers are written as strings here.
 */
#include "Garden/View/FlickController.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Type = FlickController::Type;

// A flick list as the garden reader leaves it: dictionaries of texts.
engine::Array* listOf(const std::vector<std::pair<const char*, const char*>>& entries)
{
    // A null type or action leaves the key out of the dictionary, which is how the tests describe
    // an incomplete entry.
    engine::Array* list = engine::Array::create();
    for (const auto& [type, action] : entries) {
        engine::Dictionary* entry = engine::Dictionary::create();
        if (type != nullptr) {
            entry->setObject(engine::String::create(type), "type");
        }
        if (action != nullptr) {
            entry->setObject(engine::String::create(action), "action");
        }
        list->addObject(entry);
    }
    return list;
}

class FlickControllerTest : public ::testing::Test {
protected:
    // Releases the arrays, dictionaries and strings a test created. The controller survives this
    // because the fixture's RefPtr holds it until the fixture is destroyed.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }

    engine::RefPtr<FlickController> flicks = FlickController::create();
};

TEST(FlickControllerNumbers, EachConfigurationNumberPlaysItsGardenAction)
{
    // Indexed by number - 1. Numbers 1 to 10 map to themselves, but from 11 on the order differs:
    // 11 gives 14, 18 gives 24 and 19 gives 11. No result appears twice.
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 18, 20, 21, 22, 23, 24, 11, 12, 13, 16, 17, 19};
    for (int number = 1; number <= 24; ++number) {
        EXPECT_EQ(FlickController::convertActionId(number), expected[static_cast<size_t>(number - 1)]) << number;
    }
    // Numbers just outside 1 to 24, and far outside, give no action instead of failing.
    for (int number : {0, -1, 25, 1000}) {
        EXPECT_EQ(FlickController::convertActionId(number), GardenAction::kNone) << number;
    }
}

TEST(FlickControllerNumbers, TheFlagsGiveOneDirectionUpFirstThenDownRightLeft)
{
    struct Case {
        bool up, down, right, left;
        Type type;
    };
    // Each row after the second drops the strongest flag left, so the next in rank decides: with
    // down, right and left set the answer is down, and left wins only when it is alone.
    for (const Case& c : std::vector<Case>{{false, false, false, false, FlickController::TypeNone},
                                          {true, true, true, true, FlickController::TypeUp},
                                          {false, true, true, true, FlickController::TypeDown},
                                          {false, false, true, true, FlickController::TypeRight},
                                          {false, false, false, true, FlickController::TypeLeft}}) {
        TouchUtils::FlickStatus status;
        status.up = c.up;
        status.down = c.down;
        status.right = c.right;
        status.left = c.left;
        EXPECT_EQ(FlickController::getType(status), c.type);
    }
    // The vectors have y pointing upwards, so up is (0, 1) and down is (0, -1).
    EXPECT_EQ(FlickController::createDirection(FlickController::TypeUp), engine::Vec2(0, 1));
    EXPECT_EQ(FlickController::createDirection(FlickController::TypeDown), engine::Vec2(0, -1));
    EXPECT_EQ(FlickController::createDirection(FlickController::TypeRight), engine::Vec2(1, 0));
    EXPECT_EQ(FlickController::createDirection(FlickController::TypeLeft), engine::Vec2(-1, 0));
    EXPECT_EQ(FlickController::createDirection(FlickController::TypeNone), engine::Vec2(0, 0));
}

TEST_F(FlickControllerTest, TheFirstEntryOfATypeDecidesAndMissingValuesReadAsZero)
{
    // Type 4 is listed twice, with 11 and then 2, and the first must win. The last two entries
    // lack a type and an action, and a missing value reads as 0.
    engine::Array* list = listOf({{"4", "11"}, {"1", "8"}, {"4", "2"}, {nullptr, "5"}, {"2", nullptr}});
    list->addObject(engine::String::create("not an entry"));
    flicks->setConfigList(list);

    // Six objects went in; the plain string is not a dictionary and is skipped, while incomplete
    // entries are kept.
    ASSERT_EQ(flicks->getConfigList().size(), 5u);
    EXPECT_TRUE(flicks->hasConfig());
    EXPECT_EQ(flicks->getActionId(FlickController::TypeLeft), GardenAction::kCombo);
    EXPECT_EQ(flicks->getActionId(FlickController::TypeUp), GardenAction::kJump);
    // Listed with no action: available, but it plays nothing.
    EXPECT_TRUE(flicks->isAvailableType(FlickController::TypeDown));
    // The missing action reads as 0, which lies outside 1 to 24 and therefore means no action.
    // Callers need both answers, since an available type can still play nothing.
    EXPECT_EQ(flicks->getActionId(FlickController::TypeDown), GardenAction::kNone);
    EXPECT_FALSE(flicks->isAvailableType(FlickController::TypeRight));
    EXPECT_EQ(flicks->getConfig(FlickController::TypeRight), nullptr);
    // An entry without a type stands for none, which is never a flick.
    EXPECT_TRUE(flicks->hasConfig(FlickController::TypeNone));
    EXPECT_FALSE(flicks->isAvailableType(FlickController::TypeNone));
}

TEST_F(FlickControllerTest, ANewListReplacesTheOldAndANullListChangesNothing)
{
    flicks->setConfigList(listOf({{"3", "9"}}));
    // Null leaves the list in place, so type 3 still answers below. An empty array is different:
    // at the end of this test it clears the configuration.
    flicks->setConfigList(nullptr);
    EXPECT_EQ(flicks->getActionId(FlickController::TypeRight), GardenAction::kWin);

    flicks->setConfigList(listOf({{"1", "1"}}));
    // The new list names type 1 only. Type 3 is gone, which shows that lists are replaced and not
    // merged.
    EXPECT_FALSE(flicks->hasConfig(FlickController::TypeRight));
    EXPECT_EQ(flicks->getActionId(FlickController::TypeUp), GardenAction::kDependenceParameter);

    flicks->setConfigList(engine::Array::create());
    EXPECT_FALSE(flicks->hasConfig());
}

} // namespace
