/*
 * Builds the column of party buttons from a container of parties and checks its layout, its
 * pictures and how it answers touches. The parties are parsed from JSON, setupNumberItems turns
 * them into buttons, and the tests read the buttons back as plain values to compare them in one
 * go. Changes to the container show once the column is set up again, while a tap repaints the
 * buttons by itself and tells the observer. Touch tests step a frame after the setup before they
 * tap.
 */
#include "UnitMenu/Deck/QOXDeckNumberScrollLayer.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Classes/UnitMenu/List/UnitDetailPanelFixture.h"

#include "Core/Json/KWJSON.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "UnitMenu/Deck/QOXDeckNumberLayer.h"
#include "UnitMenu/Deck/QOXDeckNumberLayerObserver.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayerObserver.h"

#include "engine/scene/Sprite.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr auto kHighlighted = engine::Control::State::HIGH_LIGHTED;

class Chooser : public QOXDeckNumberScrollLayerObserver {
public:
    // Keeps the party number and not the button, so the record stays valid even if the column
    // replaces its buttons later.
    void selectedDeckNumber(QOXDeckNumberLayer* button) override { chosen.push_back(button->getDeckNumber()); }
    std::vector<int> chosen;
};

// What one button shows.
struct Look {
    // The defaulted comparison covers every field, so one vector comparison checks place, pictures
    // and marks together. The number picture is recorded even while its sprite is hidden.
    engine::Vec2 position;
    std::string background;
    std::string highlighted;
    bool number;
    std::string numberPicture;
    bool defense;
    bool leaderIcon;
    bool homeMark;
    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look)
{
    // Used by the test library to print both sides when a comparison of looks fails.
    return out << "(" << look.position.x << ", " << look.position.y << ") " << look.background << " / "
               << look.highlighted << " number " << look.number << " " << look.numberPicture << " defense "
               << look.defense << " leader " << look.leaderIcon << " home " << look.homeMark;
}

// The number column over the running menu scene, which knows the in-house control button of the
// button layout; the parties come as the party page's reply gives them.
class QOXDeckNumberScrollLayerTest : public MenuDialogTestFixture {
protected:
    static engine::RefPtr<QOXDeckContainer> containerOf(const std::string& json)
    {
        // The result is held in a RefPtr, so the caller keeps the container alive for as long as
        // it needs it; tests pass the raw pointer on to the column.
        engine::RefPtr<QOXDeckContainer> container = QOXDeckContainer::create();
        container->setup(KWJSON::convertStringDictionary(KWJSON::createWithJSONString(json.c_str()), "", true));
        return container;
    }
    // Parties 0 to 3, main party 1; party 0 carries every flag, party 2 is the defence party,
    // party 3 the home party, party 1 has a leader.
    static engine::RefPtr<QOXDeckContainer> fourParties()
    {
        // The parties are listed out of order, 2, 0, 3, 1, so a column that shows them as 0, 1, 2,
        // 3 must have ordered them by number.
        return containerOf(R"({"deck_no": "1", "decks": {
            "2": {"deck_no": "2", "defense_flg": "1"},
            "0": {"deck_no": "0", "defense_flg": "1", "home_flg": "1",
                  "units": {"1": {"t_member_card_id": "70", "m_card_id": "100002"}}},
            "3": {"deck_no": "3", "home_flg": "1"},
            "1": {"deck_no": "1", "units": {"1": {"t_member_card_id": "71", "m_card_id": "100002"},
                                             "2": {"t_member_card_id": "72", "m_card_id": "100003"}}}}})");
    }
    QOXDeckNumberScrollLayer* column()
    {
        // A null result is passed on for the test to assert. Otherwise the column joins the
        // running scene, which it needs in order to be drawn and touched.
        QOXDeckNumberScrollLayer* made = QOXDeckNumberScrollLayer::createFromCcbi();
        if (made != nullptr) {
            shownScene()->addChild(made);
        }
        return made;
    }
    static Look lookOf(QOXDeckNumberLayer* button)
    {
        // The two kinds of mark are read differently: the leader icon and home mark are children
        // of the control that exist only when needed, while the number and defence sprites are
        // always there and are switched by visibility.
        KWControlButton* control = button->getNumberButton();
        engine::Node* icon = control->getChildByTag(QOXDeckNumberLayer::kLeaderIconTag);
        engine::Node* home = control->getChildByTag(QOXDeckNumberLayer::kHomeMarkTag);
        return {button->getPosition(),
                UnitDetailPanelFixture::pictureOf(control),
                UnitDetailPanelFixture::pictureOf(control, kHighlighted),
                button->getNumSprite()->isVisible(),
                UnitDetailPanelFixture::pictureOf(button->getNumSprite()),
                button->getDefenseSprite()->isVisible(),
                icon != nullptr,
                home != nullptr};
    }
    static std::vector<Look> looksOf(QOXDeckNumberScrollLayer* shown)
    {
        std::vector<Look> looks;
        // Walks the children in their order in the column, which the expected lists follow from
        // top to bottom; children that are not party buttons are passed over.
        for (engine::Node* child : shown->getChildren()) {
            if (auto* button = dynamic_cast<QOXDeckNumberLayer*>(child)) {
                looks.push_back(lookOf(button));
            }
        }
        return looks;
    }
};

const std::string kDeck = "phtml/img/qox/deck/";

TEST_F(QOXDeckNumberScrollLayerTest, OneButtonPerPartyTheTowerOnTopWithTheImagesOfTheirCase)
{
    QOXDeckNumberScrollLayer* shown = column();
    ASSERT_NE(shown, nullptr);
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    shown->setupNumberItems(container.get());
    // The height is 20 plus 120 for each party: 20 + 4 x 120 = 500. The first button sits 70 below
    // the top, at 430, and the next ones 120 apart, down to 70.
    EXPECT_EQ(shown->getContentSize(), engine::Size(120.0f, 500.0f));
    // The tower button shows neither number nor defence mark, whatever its flags; the number
    // picture of the others is their own.
    const std::string tower = kDeck + "btn_party-0_n.png";
    // Party 1 is the main party and so has the active picture; party 2 has the defence one. Normal
    // and highlighted pictures are the same on each button. The tower has its defence flag set and
    // still shows no mark, and its hidden number sprite holds the picture of number 1.
    EXPECT_EQ(looksOf(shown),
              (std::vector<Look>{
                  {{60.0f, 430.0f}, tower, tower, false, kDeck + "btn_party_num1.png", false, true, true},
                  {{60.0f, 310.0f}, kDeck + "btn_party_active.png", kDeck + "btn_party_active.png", true,
                   kDeck + "btn_party_num1.png", false, true, false},
                  {{60.0f, 190.0f}, kDeck + "btn_party_defense-nomal.png", kDeck + "btn_party_defense-nomal.png",
                   true, kDeck + "btn_party_num2.png", true, false, false},
                  {{60.0f, 70.0f}, kDeck + "btn_party_nomal.png", kDeck + "btn_party_nomal.png", true,
                   kDeck + "btn_party_num3.png", false, false, true},
              }));
    // Buttons are looked up by party number, not by position, and refer to the very deck objects
    // of the container instead of copies.
    for (int number : {0, 1, 2, 3}) {
        ASSERT_NE(shown->getDeckNumberLayer(number), nullptr);
        EXPECT_EQ(shown->getDeckNumberLayer(number)->getDeckNumber(), number);
        EXPECT_EQ(shown->getDeckNumberLayer(number)->getDeck(), container->getDeck(number));
    }
    // A number without a party gives null.
    EXPECT_EQ(shown->getDeckNumberLayer(4), nullptr);

    // The leader's icon and the home mark sit at the button's corner.
    engine::Node* icon = shown->getDeckNumberLayer(1)->getNumberButton()->getChildByTag(10);
    EXPECT_EQ(UnitDetailPanelFixture::pictureOf(dynamic_cast<engine::Sprite*>(icon)), "phtml/sp/image/card/ss/100002.png");
    EXPECT_EQ(icon->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.38f);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(63.0f, 69.0f));
    engine::Node* home = shown->getDeckNumberLayer(3)->getNumberButton()->getChildByTag(11);
    EXPECT_EQ(UnitDetailPanelFixture::pictureOf(dynamic_cast<engine::Sprite*>(home)),
              "phtml/sp/image/button/btn_party_home.png");
    EXPECT_EQ(home->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(home->getPosition(), engine::Vec2(0.0f, 0.0f));
    // Setting up the column must log nothing. The message is built only if the check fails, so
    // front() is not called on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(QOXDeckNumberScrollLayerTest, TheDefencePartyAsMainPartyAndAnEmptyContainer)
{
    QOXDeckNumberScrollLayer* shown = column();
    ASSERT_NE(shown, nullptr);
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    // Set before the setup, because that is when a button gets the picture for its case. Party 2
    // is both defence and main party, which has a picture of its own, and party 1 falls back to
    // the normal one.
    container->setMainDeckNumber(2);
    shown->setupNumberItems(container.get());
    EXPECT_EQ(lookOf(shown->getDeckNumberLayer(2)).background, kDeck + "btn_party_defense-active.png");
    EXPECT_TRUE(shown->getDeckNumberLayer(2)->getDefenseSprite()->isVisible());
    EXPECT_EQ(lookOf(shown->getDeckNumberLayer(1)).background, kDeck + "btn_party_nomal.png");

    // Two parties: 20 + 2 x 120 high.
    shown->setupNumberItems(containerOf(R"({"deck_no": "3", "decks": {"3": {}, "2": {}}})").get());
    // The test's reference to this container ended with the statement above, so what follows is
    // read from the column's own buttons.
    EXPECT_EQ(shown->getContentSize().height, 260.0f);
    // The decks in this JSON are empty objects, so the buttons' numbers come from the keys. Party
    // 2 is placed first at 260 - 70 = 190, and party 3 is 120 lower.
    EXPECT_EQ(shown->getDeckNumberLayer(2)->getPosition(), engine::Vec2(60.0f, 190.0f));
    EXPECT_EQ(shown->getDeckNumberLayer(3)->getPosition(), engine::Vec2(60.0f, 70.0f));

    // An empty object has no parties: the old buttons must go and only the 20 of margin remains.
    shown->setupNumberItems(containerOf("{}").get());
    EXPECT_EQ(shown->getChildrenCount(), 0u);
    EXPECT_EQ(shown->getContentSize(), engine::Size(120.0f, 20.0f));
    // A null container is accepted and treated like an empty one.
    shown->setupNumberItems(nullptr);
    EXPECT_EQ(shown->getContentSize(), engine::Size(120.0f, 20.0f));
}

TEST_F(QOXDeckNumberScrollLayerTest, ALeaderPutInSlotOneShowsAfterTheNextRebuild)
{
    QOXDeckNumberScrollLayer* shown = column();
    ASSERT_NE(shown, nullptr);
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    shown->setupNumberItems(container.get());
    // Party 3 has no unit in slot 1 yet, so its button starts without a leader icon.
    EXPECT_FALSE(lookOf(shown->getDeckNumberLayer(3)).leaderIcon);
    QOXDeck* party1 = container->getDeck(1);
    // The same unit now stands in party 1's slot 2 and party 3's slot 1. Only the container has
    // changed, and the icon is looked for after the column has been set up again.
    container->getDeck(3)->setUnit(1, party1->getUnit(2));
    shown->setupNumberItems(container.get());
    engine::Node* icon = shown->getDeckNumberLayer(3)->getNumberButton()->getChildByTag(10);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(UnitDetailPanelFixture::pictureOf(dynamic_cast<engine::Sprite*>(icon)), "phtml/sp/image/card/ss/100003.png");
    // Drawn again, the button keeps one icon and one mark.
    shown->getDeckNumberLayer(3)->update(false);
    // Party 3 now has both a leader and the home flag. Drawing the button again must replace its
    // icon and mark, since adding new ones would give a list such as 10, 10, 11, 11.
    std::vector<int> tags;
    for (engine::Node* child : shown->getDeckNumberLayer(3)->getNumberButton()->getChildren()) {
        if (child->getTag() == 10 || child->getTag() == 11) {
            tags.push_back(child->getTag());
        }
    }
    // Sorted because the order of the two children does not matter, only that there is one of
    // each.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{10, 11}));
}

TEST_F(QOXDeckNumberScrollLayerTest, OnlyTheTappedButtonIsActiveAndTheTapPassesThrough)
{
    int below = 0;
    // The catcher lies below the column and counts the touches that get through to it.
    testsupport::addTouchCatcher(shownScene(), -10, &below);
    QOXDeckNumberScrollLayer* shown = column();
    ASSERT_NE(shown, nullptr);
    Chooser chooser;
    shown->setObserver(&chooser);
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    shown->setupNumberItems(container.get());
    // One frame is run so that the new buttons are in place in the scene before they are touched.
    _driver.stepFrames(1);
    QOXDeckNumberLayer* third = shown->getDeckNumberLayer(3);
    // A finger may move up to 30 and still count as a tap; the drag further down moves 60 to be
    // clearly beyond that.
    EXPECT_FLOAT_EQ(third->getNumberButton()->getValidMoveDistanceAsTap(), 30.0f);

    ASSERT_TRUE(_touch.tap(third->getNumberButton()));
    EXPECT_EQ(chooser.chosen, std::vector<int>{3});
    // The button reacts to the tap without swallowing it, so the catcher below counts it too.
    EXPECT_EQ(below, 1);
    std::vector<std::string> backgrounds;
    // The observer here only records, so the new pictures are the column's own work: party 3 has
    // become active and party 1, the main party at the setup, has gone back to normal.
    for (const Look& look : looksOf(shown)) {
        backgrounds.push_back(look.background);
    }
    EXPECT_EQ(backgrounds, (std::vector<std::string>{kDeck + "btn_party-0_n.png", kDeck + "btn_party_nomal.png",
                                                     kDeck + "btn_party_defense-nomal.png",
                                                     kDeck + "btn_party_active.png"}));

    // A drag over a button moves the column, it chooses nothing.
    const engine::Vec2 start = shown->getDeckNumberLayer(1)->convertToWorldSpace(engine::Vec2::ZERO);
    // The drag starts on party 1's button. No choice may be added to the list, yet the touch still
    // reaches the catcher and raises its count to 2.
    _touch.drag(start, start + engine::Vec2(0.0f, 60.0f), 0.3);
    EXPECT_EQ(chooser.chosen, std::vector<int>{3});
    EXPECT_EQ(below, 2);
}

// An owner that rebuilds the column when told of a choice, as the party page does.
class Rebuilder : public QOXDeckNumberScrollLayerObserver {
public:
    void selectedDeckNumber(QOXDeckNumberLayer* button) override
    {
        // The new main party is stored before the column is set up, as the setup reads it to pick
        // the active button.
        container->setMainDeckNumber(button->getDeckNumber());
        column->setupNumberItems(container);
        // Reads the button again after the rebuild, so the button that sent the call has to stay
        // alive until the call returns, even if it is no longer part of the column.
        chosen.push_back(button->getDeckNumber());
    }
    // Plain pointers that own nothing; the test sets both before the tap and keeps the container
    // alive through its RefPtr.
    QOXDeckNumberScrollLayer* column = nullptr;
    QOXDeckContainer* container = nullptr;
    std::vector<int> chosen;
};

TEST_F(QOXDeckNumberScrollLayerTest, AnOwnerMayRebuildTheColumnFromTheTap)
{
    QOXDeckNumberScrollLayer* shown = column();
    ASSERT_NE(shown, nullptr);
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    Rebuilder rebuilder;
    rebuilder.column = shown;
    rebuilder.container = container.get();
    shown->setObserver(&rebuilder);
    shown->setupNumberItems(container.get());
    _driver.stepFrames(1);
    ASSERT_TRUE(_touch.tap(shown->getDeckNumberLayer(2)->getNumberButton()));
    // Frames are run after the tap so that work left over from the replaced buttons would show
    // itself here.
    _driver.stepFrames(2);
    EXPECT_EQ(rebuilder.chosen, std::vector<int>{2});
    // Party 2 is the defence party and has been made the main one in the callback, so the rebuilt
    // button carries the picture for both.
    EXPECT_EQ(lookOf(shown->getDeckNumberLayer(2)).background, kDeck + "btn_party_defense-active.png");
}

TEST_F(QOXDeckNumberScrollLayerTest, AButtonWithoutObserverIgnoresItsTap)
{
    engine::RefPtr<QOXDeckContainer> container = fourParties();
    // Made directly and not through a column, so no observer has been set on it.
    QOXDeckNumberLayer* button = QOXDeckNumberLayer::createFromCcbi(container->getDeck(1), 1, false);
    ASSERT_NE(button, nullptr);
    shownScene()->addChild(button);
    _driver.stepFrames(1);
    // The tap does reach the button, but with nobody to tell it must neither fail nor turn itself
    // active; its picture stays the normal one.
    EXPECT_TRUE(_touch.tap(button->getNumberButton()));
    EXPECT_EQ(lookOf(button).background, kDeck + "btn_party_nomal.png");
}

} // namespace
