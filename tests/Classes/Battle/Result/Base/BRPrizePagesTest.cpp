/*
 * Enters the result scene with a small JSON document, creates a prize or reward page and checks
 * what the page shows once it hangs under the running result layer. A page starts with the texture
 * of its layout and takes the document's values when it is added, so the picture tests read the
 * texture before show() and compare it afterwards. The document therefore has to be entered before
 * a page is created and shown. The last test follows the task and animation state of two pages
 * over stepped frames instead.
 */
#include "Classes/Battle/Result/ResultSceneTestFixture.h"

#include "Battle/Result/Base/BRFirstClearLayer.h"
#include "Battle/Result/Base/BRRewardLayer.h"
#include "Battle/Result/PvP/PvPBRRewardLayer.h"
#include "Core/Timer/TaskComponent.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPrizePicture = "sp/image/result/first_clear_item.png";

// A picture path from the result document and whether the page shows it.
struct PictureCase {
    // Goes to SCOPED_TRACE, so a failure inside the loop tells which row it came from.
    const char* name;
    const char* path;
    // True when the sprite's texture must differ from the layout's, false when it must stay the
    // same one.
    bool shown;
};

// Only the first row expects a new picture. The backslash and control character rows are that same
// path with just the separators changed or one newline added, so a refusal there comes down to
// those characters.
const PictureCase kPictureCases[] = {
    {"a picture of the pack", kPrizePicture, true},
    {"no such file", "sp/image/result/none.png", false},
    {"empty", "", false},
    {"climbing out", "../localize/strings_eng.plist", false},
    {"climbing out further", "sp/../../../etc/passwd", false},
    {"absolute", "/etc/passwd", false},
    {"backslash", "sp\\image\\result\\first_clear_item.png", false},
    {"control character", "sp/image/result/first_clear_item.png\n", false},
};

// Makes a JSON string literal, quotes included, so that the table's odd paths reach the page
// unchanged and don't break the document. For example, sp\image becomes "sp\\image". Backslash,
// double quote and newline are the characters handled; a new case with another control character
// needs a branch of its own.
std::string jsonText(const std::string& text)
{
    std::string quoted;
    for (char c : text) {
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            // JSON allows no raw newline in a string, so it is written as a backslash and an n,
            // which the parser turns back into one newline.
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return "\"" + quoted + "\"";
}

class BRPrizePagesTest : public ResultSceneTestFixture {
protected:
    // The page added over the running result's layer, as the result layer adds it.
    template <typename T> T* show(T* page)
    {
        // A null page is reported but doesn't stop the test, and it is returned as it came, so
        // callers that go on to use the page rely on it having been created.
        EXPECT_NE(page, nullptr);
        if (page != nullptr && layer() != nullptr) {
            layer()->addChild(page);
        }
        return page;
    }

    // Textures are compared by address. A missing sprite gives null both before and after, which
    // counts as unchanged and so fails the rows that expect a picture.
    static const engine::Texture2D* textureOf(const engine::Sprite* sprite)
    {
        return sprite != nullptr ? sprite->getTexture() : nullptr;
    }

    static std::string textOf(const engine::Label* label) { return label != nullptr ? label->getString() : "(none)"; }
};

TEST_F(BRPrizePagesTest, TheFirstClearPageShowsThePrizeOnlyFromASafeExistingPath)
{
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "IS_FIRST_CLEAR": 1, "FIRST_CLEAR_TEXT": "A new blade",
            "FIRST_CLEAR_ITEM_PATH": )" +
                        jsonText(c.path) + "}"),
                  nullptr);
        engine::RefPtr<BRFirstClearLayer> fresh(BRFirstClearLayer::createFromCcbi());
        ASSERT_NE(fresh.get(), nullptr);
        // Has to be read before show(), while the sprite still has the layout's own texture.
        const engine::Texture2D* layoutPicture = textureOf(fresh->getItemSprite());
        BRFirstClearLayer* page = show(fresh.get());
        EXPECT_EQ(textureOf(page->getItemSprite()) != layoutPicture, c.shown);
        // The text is set whatever the picture did.
        EXPECT_EQ(textOf(page->getGetMessage()), "A new blade");
    }
}

TEST_F(BRPrizePagesTest, TheNextEpisodeMarkShowsOnlyWithANextEpisode)
{
    // The one string serves as trace text, JSON value and expected result.
    for (const char* hasNext : {"0", "1"}) {
        SCOPED_TRACE(hasNext);
        ASSERT_NE(enter(std::string(R"({"STAGE_NAME": "Gate", "IS_FIRST_CLEAR": 1, "HAS_NEXT": )") + hasNext + "}"),
                  nullptr);
        BRFirstClearLayer* page = show(BRFirstClearLayer::createFromCcbi());
        ASSERT_NE(page->getEpisodeSprite(), nullptr);
        EXPECT_EQ(page->getEpisodeSprite()->isVisible(), hasNext[0] == '1');
    }
}

TEST_F(BRPrizePagesTest, ARewardPageShowsItsOwnRecord)
{
    // Keys count from 1 while pages count from 0: page 0 reads the keys ending in 1. The second
    // record has empty texts and no path, so page 1 must keep the layout's picture.
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "EVENT_REWARD_NUM": 2,
        "EVENT_REWARD_POINT_TEXT1": "120 pt", "EVENT_REWARD_ITEM_TEXT1": "Moon shard",
        "EVENT_REWARD_ITEM_PATH1": "sp/image/result/reward_item_1.png",
        "EVENT_REWARD_POINT_TEXT2": "", "EVENT_REWARD_ITEM_TEXT2": ""})"),
              nullptr);
    struct Case {
        int index;
        const char* points;
        const char* item;
        bool picture;
    };
    // Index 5 is beyond the list the result layer makes pages for: an empty record.
    for (const Case& c : {Case{0, "120 pt", "Moon shard", true}, Case{1, "", "", false}, Case{5, "", "", false}}) {
        SCOPED_TRACE(c.index);
        // The plain and the PvP page must give the same results for each record, so both go
        // through the same checks by way of the base type.
        for (bool pvp : {false, true}) {
            engine::RefPtr<BRRewardLayer> fresh(pvp ? PvPBRRewardLayer::createFromCcbiWithIndex(c.index)
                                                    : BRRewardLayer::createFromCcbiWithIndex(c.index));
            ASSERT_NE(fresh.get(), nullptr);
            EXPECT_EQ(fresh->getIndex(), c.index);
            const engine::Texture2D* layoutPicture = textureOf(fresh->getItemSprite());
            BRRewardLayer* page = show(fresh.get());
            EXPECT_EQ(textOf(page->getMessage()), c.points);
            EXPECT_EQ(textOf(page->getGetMessage()), c.item);
            EXPECT_EQ(textureOf(page->getItemSprite()) != layoutPicture, c.picture);
            EXPECT_NE(page->getFooterSprite(), nullptr);
            // The scene is entered once for all these pages, so each is taken off before the next
            // is added. The RefPtr still holds the page until the end of the turn.
            page->removeFromParent();
        }
    }
}

TEST_F(BRPrizePagesTest, HostileRewardPathsLeaveTheLayoutsPicture)
{
    for (const PictureCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        // One reward without texts, so the path is the only value that varies between the rows.
        ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "EVENT_REWARD_NUM": 1, "EVENT_REWARD_ITEM_PATH1": )" +
                        jsonText(c.path) + "}"),
                  nullptr);
        engine::RefPtr<BRRewardLayer> fresh(BRRewardLayer::createFromCcbiWithIndex(0));
        ASSERT_NE(fresh.get(), nullptr);
        const engine::Texture2D* layoutPicture = textureOf(fresh->getItemSprite());
        show(fresh.get());
        EXPECT_EQ(textureOf(fresh->getItemSprite()) != layoutPicture, c.shown);
    }
}

TEST_F(BRPrizePagesTest, TheButtonEndsThePageOnceAndTheStartArmsTheEnd)
{
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "IS_FIRST_CLEAR": 1, "EVENT_REWARD_NUM": 1})"), nullptr);
    BRFirstClearLayer* firstClear = show(BRFirstClearLayer::createFromCcbi());
    BRRewardLayer* reward = show(BRRewardLayer::createFromCcbiWithIndex(0));
    // Gives null when the page has no such component or it is of another type, hence the two
    // assertions before the result is used.
    auto tasksOf = [](engine::Node* page) {
        return dynamic_cast<TaskComponent*>(page->getComponent(TaskComponent::kName));
    };
    ASSERT_NE(tasksOf(firstClear), nullptr);
    ASSERT_NE(tasksOf(reward), nullptr);
    // No frame has run yet, so no task is enabled; the button would find nothing to do at this
    // point.
    EXPECT_EQ(tasksOf(firstClear)->getNameOfEnabledTask(), "");
    // Enough frames for "start" to finish on both pages, which is what enables the end task.
    _driver.stepFrames(40);
    // Once "start" has ended the end waits for the button or the auto cycle.
    EXPECT_EQ(tasksOf(firstClear)->getNameOfEnabledTask(), BattleResultPageLayer::kTaskEnd);
    EXPECT_EQ(tasksOf(reward)->getNameOfEnabledTask(), BattleResultPageLayer::kTaskEnd);
    EXPECT_EQ(firstClear->getAnimationManager()->getRunningSequenceName(), "");

    // The handlers are called directly, with no sender, as a touch released inside the button
    // would call them.
    firstClear->onPressButtonToFirstClear(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    reward->onPressButtonToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(firstClear->getAnimationManager()->getRunningSequenceName(), "end");
    EXPECT_EQ(reward->getAnimationManager()->getRunningSequenceName(), "end");
    _driver.stepFrames(30);
    // Must hold before the second press: were the first "end" still playing, the checks below
    // couldn't tell it from a second one.
    ASSERT_EQ(firstClear->getAnimationManager()->getRunningSequenceName(), "");
    // A second press finds no task: "end" is not played again.
    firstClear->onPressButtonToFirstClear(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    reward->onPressButtonToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(firstClear->getAnimationManager()->getRunningSequenceName(), "");
    EXPECT_EQ(reward->getAnimationManager()->getRunningSequenceName(), "");
}

} // namespace
