/*
 * Runs a whole list of login bonuses in a modal layer, one window after another, until a touch or
 * the skip button closes it. The show helper builds the list from text, puts the bonus node into
 * the modal layer, displays that and only then hands the node the list. Tests then touch the
 * screen and read the index, the text and the number of windows. The list, the node and the modal
 * layer are held by the test, so they can still be looked at after closing.
 */
#include "Login/QOXLoginBonus.h"

#include "Classes/Login/LoginBonusFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Login/QOXLoginSheetLayer.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"

#include <string>
#include <vector>

namespace {

// The three differ on purpose in what they carry: one sheet, two sheets, and a text with nothing
// else. The second one's two sheets are counted in the container below.
constexpr const char* kThreeBonuses = R"([
    {"day": 1, "title": "img/qox/login/title_daily.png", "text": "Daily",
     "sheets": [["img/qox/login/item_coin.png", "img/qox/login/item_coin.png"]]},
    {"day": 3, "title": "img/qox/login/title_campaign.png", "text": "Campaign",
     "sheets": [["img/qox/login/item_stone.png", "img/qox/login/item_stone.png"], ["img/qox/login/item_coin.png"]]},
    {"text": "Last"}
])";

// The bonus as the home page shows it: in a modal layer without close button over black, the page
// keeping the list (the node does not) and the node.
class QOXLoginBonusTest : public LoginBonusFixture {
protected:
    void show(const std::string& list)
    {
        _list = bonuses(list);
        _bonus = QOXLoginBonus::create();
        ASSERT_TRUE(_bonus);
        _modal = ModalLayer::create();
        ASSERT_TRUE(_modal);
        _modal->setCloseButtonEnable(false);
        _modal->setBGColor(engine::Color3B::BLACK, 200);
        _modal->addChild(_bonus.get());
        shownScene()->dismissAndDisplayModalLayer(_modal.get());
        _bonus->update(_list.get());
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        _bonus.reset();
        _modal.reset();
        // Released after the node, which does not keep the list alive itself.
        _list.reset();
        LoginBonusFixture::TearDown();
    }

    // Both parts are needed: the modal layer could still be up with the node gone, or the node
    // still sit in a layer that is no longer shown.
    bool bonusShown() const { return shownModal() == _modal.get() && _bonus->getParent() != nullptr; }

    std::string shownText() const
    {
        QOXLoginBonusLayer* layer = _bonus->getBonusLayer();
        return layer != nullptr && layer->getText() != nullptr ? layer->getText()->getString() : "(no window)";
    }

    // The windows the node holds now.
    int windows() const
    {
        int count = 0;
        for (engine::Node* child : _bonus->getChildren()) {
            // Counts every window among the children, not only the current one, so a window that
            // was replaced but never removed is noticed.
            count += dynamic_cast<QOXLoginBonusLayer*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }

    void touchAway()
    {
        // The same spot each time, away from the skip button, so that it means "next". The frame
        // after it lets the change take effect before the test looks.
        _touch.tap(engine::Vec2(320, 300));
        _driver.stepFrames(1);
    }

    engine::RefPtr<engine::Array> _list;
    engine::RefPtr<QOXLoginBonus> _bonus;
    engine::RefPtr<ModalLayer> _modal;
};

TEST_F(QOXLoginBonusTest, EachTouchShowsTheNextBonusInANewWindowAndTheLastOneCloses)
{
    show(kThreeBonuses);
    ASSERT_TRUE(bonusShown());
    EXPECT_EQ(_bonus->getLoginIndex(), 0);
    EXPECT_EQ(shownText(), "Daily");
    EXPECT_EQ(shownPicture(_bonus->getBonusLayer()->getTitle()), "phtml/img/qox/login/title_daily.png");
    // Keeping the first window alive means the second cannot get its address, so the comparison of
    // the two pointers is meaningful, and its missing parent can be read.
    engine::RefPtr<QOXLoginBonusLayer> first(_bonus->getBonusLayer());

    touchAway();
    ASSERT_TRUE(bonusShown());
    EXPECT_EQ(_bonus->getLoginIndex(), 1);
    EXPECT_EQ(shownText(), "Campaign");
    EXPECT_NE(_bonus->getBonusLayer(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(_bonus->getBonusLayer()->getContainer()->getChildrenCount(), 2u);

    touchAway();
    ASSERT_TRUE(bonusShown());
    EXPECT_EQ(shownText(), "Last");
    EXPECT_EQ(windows(), 1);

    // The third touch finds no further bonus and takes down the modal layer itself, not just the
    // window.
    touchAway();
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(_modal->getParent(), nullptr);
}

TEST_F(QOXLoginBonusTest, TheSkipButtonClosesAtOnceEvenWithMoreBonusesToFollow)
{
    show(kThreeBonuses);
    ASSERT_TRUE(bonusShown());
    ASSERT_TRUE(_touch.tap(_bonus->getBonusLayer()->getSkipButton()));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    // Still the first bonus: skipping ends the run without stepping through the rest.
    EXPECT_EQ(_bonus->getLoginIndex(), 0);
}

TEST_F(QOXLoginBonusTest, AnEmptyListShowsTheWindowAsLaidOutAndTheFirstTouchCloses)
{
    show("[]");
    ASSERT_TRUE(bonusShown());
    QOXLoginBonusLayer* layer = _bonus->getBonusLayer();
    ASSERT_NE(layer, nullptr);
    // A second window straight from the layout, never updated, serves as the measure for what "as
    // laid out" means.
    engine::RefPtr<QOXLoginBonusLayer> laidOut(QOXLoginBonusLayer::createFromCcbi());
    ASSERT_TRUE(laidOut);
    EXPECT_EQ(layer->getWindow()->getContentSize(), laidOut->getWindow()->getContentSize());
    EXPECT_EQ(layer->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(shownPicture(layer->getTitle()), kDefaultTitle);

    touchAway();
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXLoginBonusTest, AnEntryThatIsNotABonusEndsTheRun)
{
    // The reader makes a dictionary of every element; a list made otherwise may hold anything.
    show("[]");
    _list = bonuses(R"([{"text": "Only"}, {"text": "Never"}])");
    // The list is now "Only", the string, "Never". The touch reaches the string at index 1 and
    // closes there, so the valid bonus behind it is never shown.
    _list->insertObject(engine::String::create("odd"), 1);
    _bonus->update(_list.get());
    EXPECT_EQ(shownText(), "Only");
    touchAway();
    EXPECT_EQ(shownModal(), nullptr);
}

TEST_F(QOXLoginBonusTest, EnteringTheStageAgainKeepsTheOneWindow)
{
    show(kThreeBonuses);
    // Removed without cleanup and added again, the node enters the stage a second time. The test's
    // own reference keeps it alive while it has no parent. Making a window on every entry would
    // leave two here.
    _bonus->removeFromParentAndCleanup(false);
    _modal->addChild(_bonus.get());
    _driver.stepFrames(1);
    ASSERT_TRUE(bonusShown());
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(shownText(), "Daily");
    // The window still listens: a touch moves on.
    touchAway();
    EXPECT_EQ(shownText(), "Campaign");
}

} // namespace
