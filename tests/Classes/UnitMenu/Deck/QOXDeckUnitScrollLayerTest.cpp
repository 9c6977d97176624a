/*
 * Checks the whole party sheet: the slot list together with its button row and cost label. Most
 * tests make a sheet, pass update a party, a cost limit, a display type and two button switches,
 * then read the nodes back. Events travel the other way: cards and buttons report to the sheet,
 * and the sheet calls its observer, which here writes the calls down as text. The observer lives
 * in the fixture and sheet() connects it, so a test only has to compare the recorded list.
 */
#include "UnitMenu/Deck/QOXDeckUnitScrollLayer.h"

#include "Classes/UnitMenu/Deck/PartySheetStage.h"

#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayerObserver.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Turns callbacks into short strings in call order, so that one vector comparison checks which
// calls came, with what numbers and in what sequence. The unit pointer is left out of the text.
class RecordingSheetObserver : public QOXDeckUnitScrollLayerObserver {
public:
    void tappedOfDeckButton(QOXDeckUnitScrollLayer* sheet) override { record("deck", sheet); }
    void tappedOfBenchButton(QOXDeckUnitScrollLayer* sheet) override { record("bench", sheet); }
    void tappedOfHomeButton(QOXDeckUnitScrollLayer* sheet) override { record("home", sheet); }
    void tappedOfDefenceButton(QOXDeckUnitScrollLayer* sheet) override { record("defence", sheet); }
    void tappedOfManyButton(QOXDeckUnitScrollLayer* sheet) override { record("many", sheet); }
    void tappedOfUnit(int deck, int slot, QOXUnit*) override { calls.push_back(numbered("tap", deck, slot)); }
    void doubleTappedOfUnit(int deck, int slot, QOXUnit*) override { calls.push_back(numbered("double", deck, slot)); }
    void longTappedOfUnit(int deck, int slot, QOXUnit*) override { calls.push_back(numbered("long", deck, slot)); }
    // The second number is the card id of the tapped form, not a slot: "form 0 102" is card 102 in
    // deck 0.
    void tappedOfUnitWithDisplaySwitching(int deck, QOXUnit*, int mCardId) override
    {
        calls.push_back(numbered("form", deck, mCardId));
    }
    // Equipment calls carry no second number, so a fixed 0 fills its place: category 2 reads
    // "equip 2 0".
    void tappedOfEquipment(int category, QOXUnit*) override { calls.push_back(numbered("equip", category, 0)); }
    void longTappedOfEquipment(int category, QOXUnit*) override
    {
        calls.push_back(numbered("equip-long", category, 0));
    }

    // Set by sheet() to the newest sheet it made. A button call from a different one is recorded
    // as, for example, "deck (another sheet)" and no longer matches.
    QOXDeckUnitScrollLayer* expected = nullptr;
    std::vector<std::string> calls;

private:
    void record(const char* what, QOXDeckUnitScrollLayer* sheet)
    {
        calls.push_back(std::string(what) + (sheet == expected ? "" : " (another sheet)"));
    }
    static std::string numbered(const char* what, int a, int b)
    {
        return std::string(what) + " " + std::to_string(a) + " " + std::to_string(b);
    }
};

class QOXDeckUnitScrollLayerTest : public PartySheetStage {
protected:
    QOXDeckUnitScrollLayer* sheet()
    {
        QOXDeckUnitScrollLayer* made = QOXDeckUnitScrollLayer::createFromCcbi();
        EXPECT_NE(made, nullptr);
        if (made != nullptr) {
            made->setObserver(&observer);
            observer.expected = made;
            scene->addChild(made);
        }
        return made;
    }
    static std::set<std::string> shownButtons(QOXDeckUnitScrollLayer* s)
    {
        const std::pair<const char*, engine::Node*> buttons[] = {
            {"Deck", s->getCcbDeckButton()},       {"Bench", s->getCcbBenchButton()}, {"Home", s->getCcbHomeButton()},
            {"Defence", s->getCcbDefenceButton()}, {"Many", s->getCcbManyButton()},
        };
        std::set<std::string> shown;
        for (const auto& [name, button] : buttons) {
            // A button the layout lacks is a failure with its name, so it can't pass as one that
            // is merely hidden.
            EXPECT_NE(button, nullptr) << name;
            if (button != nullptr && button->isVisible()) {
                shown.insert(name);
            }
        }
        return shown;
    }
    // The texture of the button's normal background.
    static engine::Texture2D* pictureOf(engine::ControlButton* button)
    {
        engine::Scale9Sprite* background = button->getBackgroundSpriteForState(engine::Control::State::NORMAL);
        return background != nullptr && background->getSpriteFrame() != nullptr
                   ? background->getSpriteFrame()->getTexture()
                   : nullptr;
    }
    static engine::Texture2D* picture(const char* file) { return engine::TextureCache::getInstance()->addImage(file); }

    RecordingSheetObserver observer;
};

TEST_F(QOXDeckUnitScrollLayerTest, TheButtonRowFollowsThePartyKindAndThePagesSwitches)
{
    struct Case {
        bool tower, showHome, showDefence;
        std::set<std::string> shown;
        bool defenceInHomesPlace;
    };
    // An ordinary party shows Deck and Bench and follows the two switches; the tower's, deck 0,
    // shows Deck and Many and ignores them. Defence stands in Home's place whenever Home is
    // hidden, and its position is checked even where Defence itself is hidden. The third case
    // follows one that moved it, so it also proves the way back.
    const Case cases[] = {
        {false, true, true, {"Deck", "Bench", "Home", "Defence"}, false},
        {false, false, true, {"Deck", "Bench", "Defence"}, true},
        {false, true, false, {"Deck", "Bench", "Home"}, false},
        {false, false, false, {"Deck", "Bench"}, true},
        {true, true, true, {"Deck", "Many"}, true},
        {true, false, false, {"Deck", "Many"}, true},
    };
    QOXDeckUnitScrollLayer* s = sheet();
    ASSERT_NE(s, nullptr);
    // Both places have to be read before the first update, because update can move Defence.
    const engine::Vec2 homePlace = s->getCcbHomeButton()->getPosition();
    const engine::Vec2 defencePlace = s->getCcbDefenceButton()->getPosition();
    // With the same x for both, the position checks below would hold for either place.
    ASSERT_NE(homePlace.x, defencePlace.x);
    for (const Case& k : cases) {
        engine::RefPtr<QOXDeck> deck = partyOf(k.tower ? 0 : 2, 5);
        // update takes the Defence switch before the Home switch, the reverse of their order in
        // Case. Both are bool, so swapping them would still compile.
        s->update(deck.get(), 60, 0, k.showDefence, k.showHome);
        EXPECT_EQ(shownButtons(s), k.shown) << k.tower << k.showHome << k.showDefence;
        const engine::Vec2 defence = s->getCcbDefenceButton()->getPosition();
        EXPECT_FLOAT_EQ(defence.x, k.defenceInHomesPlace ? homePlace.x : defencePlace.x)
            << k.tower << k.showHome << k.showDefence;
        EXPECT_FLOAT_EQ(defence.y, defencePlace.y);
    }
    // Without a party the row stays as it was, but the Many button is only ever the tower's.
    s->update(nullptr, 60, 0, true, true);
    // The last case left Deck and Many showing, so hiding Many leaves Deck alone.
    EXPECT_EQ(shownButtons(s), std::set<std::string>({"Deck"}));
}

TEST_F(QOXDeckUnitScrollLayerTest, TheSheetIsTheFrameOfThePartysSlotCountAndTheButtonArea)
{
    struct Case {
        const char* what;
        std::string layout;
        float frame;
    };
    const std::string withProperty = R"({"root": {"class": "QOXDeckUnitListLayer", "size": [500, 300],
        "customProperties": [{"name": "BG_H_5", "type": "float", "value": 700.0}],
        "children": [{"class": "Scale9Sprite", "image": "phtml/img/qox/deck/bg_party-frame_.png",
                      "size": [500, 300], "member": {"name": "FrameScaleSprite"}},
                     {"class": "Node", "member": {"name": "UnitListNode"}}]}})";
    const std::string without = R"({"root": {"class": "QOXDeckUnitListLayer", "size": [500, 300],
        "children": [{"class": "Scale9Sprite", "image": "phtml/img/qox/deck/bg_party-frame_.png",
                      "size": [500, 300], "member": {"name": "FrameScaleSprite"}},
                     {"class": "Node", "member": {"name": "UnitListNode"}}]}})";
    const Case cases[] = {{"with the property", withProperty, 700.0f}, {"without it", without, 674.0f}};
    for (const Case& k : cases) {
        // Replaces the layout of the list inside the sheet, so it must come before sheet() builds
        // both.
        writeLayout("ccbi/qox/deck/QOXDeckUnitListLayer.ccbi", k.layout);
        QOXDeckUnitScrollLayer* s = sheet();
        ASSERT_NE(s, nullptr) << k.what;
        engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
        // The button area adds 144 to the frame: 700 + 144 = 844 with the property, 674 + 144 =
        // 818 without.
        EXPECT_FLOAT_EQ(s->calcContentHeightByDeck(deck.get()), k.frame + 144.0f) << k.what;
        s->update(deck.get(), 60, 0, true, true);
        EXPECT_FLOAT_EQ(s->getContentSize().height, k.frame + 144.0f) << k.what;
        EXPECT_FLOAT_EQ(s->getCcbUnitListLayer()->getContentSize().height, k.frame) << k.what;
        s->removeFromParent();
    }
}

TEST_F(QOXDeckUnitScrollLayerTest, TheCostIsTheTotalAgainstTheLimitOnTheDeckButton)
{
    QOXDeckUnitScrollLayer* s = sheet();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getCcbCostLabel()->getParent(), s->getCcbDeckButton());
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    engine::RefPtr<QOXUnit> first = unitOf(101, "Flame Knight", 1);
    engine::RefPtr<QOXUnit> second = unitOf(102, "Water Archer", 2);
    // 30 + 32 gives the 62 expected below; the empty slots 2, 3 and 5 add nothing.
    first->getParameter().cost = 30;
    second->getParameter().cost = 32;
    deck->setUnit(1, first.get());
    deck->setUnit(4, second.get());
    // Over the limit the text stays plain.
    s->update(deck.get(), 60, 0, false, false);
    EXPECT_EQ(s->getCcbCostLabel()->getString(), "62/60");
    s->update(nullptr, 45, 0, false, false);
    EXPECT_EQ(s->getCcbCostLabel()->getString(), "0/45");
    // Entering the stage again leaves the label on the button.
    s->retain();
    s->removeFromParent();
    scene->addChild(s);
    s->release();
    EXPECT_EQ(s->getCcbCostLabel()->getParent(), s->getCcbDeckButton());
}

TEST_F(QOXDeckUnitScrollLayerTest, TheBenchHomeAndDefenceButtonsShowTheirFlags)
{
    QOXDeckUnitScrollLayer* s = sheet();
    ASSERT_NE(s, nullptr);
    struct Case {
        int bench, home, defence;
        const char *benchPicture, *homePicture, *defencePicture;
    };
    // The underscore works in opposite ways: flag 1 picks the name without it for Bench, but the
    // name with it for Home and Defence. Bench flag 2 looks the same as 0.
    const Case cases[] = {
        {1, 1, 1, "phtml/img/qox/deck/btn_set-sub.png", "phtml/img/qox/deck/btn_set-home_.png",
         "phtml/img/qox/deck/btn_set-defence_.png"},
        {0, 0, 0, "phtml/img/qox/deck/btn_set-sub_.png", "phtml/img/qox/deck/btn_set-home.png",
         "phtml/img/qox/deck/btn_set-defence.png"},
        {2, 0, 1, "phtml/img/qox/deck/btn_set-sub_.png", "phtml/img/qox/deck/btn_set-home.png",
         "phtml/img/qox/deck/btn_set-defence_.png"},
    };
    for (const Case& k : cases) {
        engine::RefPtr<QOXDeck> deck = partyOf(3, 5, k.bench, k.home, k.defence);
        s->update(deck.get(), 60, 0, true, true);
        EXPECT_EQ(pictureOf(s->getCcbBenchButton()), picture(k.benchPicture)) << k.bench;
        EXPECT_EQ(pictureOf(s->getCcbHomeButton()), picture(k.homePicture)) << k.home;
        EXPECT_EQ(pictureOf(s->getCcbDefenceButton()), picture(k.defencePicture)) << k.defence;
        const engine::Control::State highlighted = engine::Control::State::HIGH_LIGHTED;
        EXPECT_EQ(s->getCcbHomeButton()->getBackgroundSpriteForState(highlighted)->getSpriteFrame()->getTexture(),
                  picture(k.homePicture));
    }
}

TEST_F(QOXDeckUnitScrollLayerTest, TheButtonRowGoesAboveOrBelowTheList)
{
    QOXDeckUnitScrollLayer* s = sheet();
    ASSERT_NE(s, nullptr);
    engine::RefPtr<QOXDeck> deck = partyOf(1, 5);
    QOXDeckUnitListLayer* list = s->getCcbUnitListLayer();
    engine::Node* buttons = s->getCcbButtonNode();
    // The layout's places and height are read before update, which resizes and moves the list.
    const engine::Vec2 listPlace = list->getPosition();
    const engine::Vec2 buttonPlace = buttons->getPosition();
    const float layoutHeight = list->getContentSize().height;
    // Five slots give a frame of 674, so a list laid out 300 high, for example, would move up by
    // 374.
    s->update(deck.get(), 60, 0, true, true);
    // The list moved with its height, so its frame's lower edge stays where it was.
    const float listY = listPlace.y + 674.0f - layoutHeight;
    EXPECT_FLOAT_EQ(list->getPositionY(), listY);
    EXPECT_FALSE(s->isButtonLayoutTop());

    s->applyLayoutButtonTop();
    EXPECT_TRUE(s->isButtonLayoutTop());
    // The buttons rise by the frame height plus 10, here 684, and the list goes down by the button
    // row's height less 10.
    EXPECT_FLOAT_EQ(buttons->getPositionY(), buttonPlace.y + 674.0f + 10.0f);
    EXPECT_FLOAT_EQ(list->getPositionY(), listY - buttons->getContentSize().height + 10.0f);
    EXPECT_FLOAT_EQ(buttons->getPositionX(), buttonPlace.x);
    EXPECT_FLOAT_EQ(list->getPositionX(), listPlace.x);

    // A later redraw keeps the row above.
    engine::RefPtr<QOXDeck> six = partyOf(2, 6);
    s->update(six.get(), 60, 0, true, true);
    // The offset is 794 + 10 from the layout's place, not from the raised one, so redraws don't
    // add up.
    EXPECT_FLOAT_EQ(buttons->getPositionY(), buttonPlace.y + 794.0f + 10.0f);

    s->applyLayoutButtonBottom();
    EXPECT_FALSE(s->isButtonLayoutTop());
    EXPECT_FLOAT_EQ(buttons->getPositionY(), buttonPlace.y);
    // The list's place follows the party drawn last, six slots and 794, not the 674 of the first.
    EXPECT_FLOAT_EQ(list->getPositionY(), listPlace.y + 794.0f - layoutHeight);
}

TEST_F(QOXDeckUnitScrollLayerTest, ButtonsAndCardEventsReachTheObserver)
{
    QOXDeckUnitScrollLayer* s = sheet();
    ASSERT_NE(s, nullptr);
    engine::RefPtr<QOXDeck> deck = partyOf(0, 6);
    engine::RefPtr<QOXUnit> unit = unitOf(101, "Flame Knight");
    // Two forms, with display type 1 passed to update, give the card two form icons; the second is
    // card 102.
    unit->getParameter().evo_list = {{101, true}, {102, true}};
    deck->setUnit(2, unit.get());
    s->update(deck.get(), 60, 1, true, true);

    const engine::Control::EventType up = engine::Control::EventType::TOUCH_UP_INSIDE;
    // Deck 0 hides Bench, Home and Defence, but the event is sent straight to the control without
    // a touch, so all five buttons can be tried in one pass.
    for (engine::ControlButton* button : {s->getCcbDeckButton(), s->getCcbBenchButton(), s->getCcbHomeButton(),
                                          s->getCcbDefenceButton(), s->getCcbManyButton()}) {
        button->sendActionsForControlEvents(up);
    }
    QOXDeckUnitLayer* card = s->getDeckUnitLayer(2);
    ASSERT_NE(card, nullptr);
    // This link carries the card's events to the sheet; the calls below start at the icon and must
    // come out at the recording observer.
    EXPECT_EQ(card->getObserver(), s);
    auto* icon = dynamic_cast<QOXUnitIcon*>(card->getCcbUnitNode()->getChildByTag(QOXDeckUnitLayer::kTagUnitIcon));
    ASSERT_NE(icon, nullptr);
    icon->getObserver()->tappedIcon(icon);
    icon->getObserver()->doubleTappedIcon(icon);
    icon->getObserver()->longTappedIcon(icon);
    ASSERT_EQ(card->getCcbRareListNode()->getChildrenCount(), 2u);
    auto* form = dynamic_cast<QOXUnitIcon*>(card->getCcbRareListNode()->getChildren()[1]);
    ASSERT_NE(form, nullptr);
    form->getObserver()->tappedIcon(form);
    EXPECT_EQ(observer.calls, std::vector<std::string>({"deck", "bench", "home", "defence", "many", "tap 0 2",
                                                        "double 0 2", "long 0 2", "form 0 102"}));

    // The empty slot's Select button, and the equipment, through the card as the page gets them.
    observer.calls.clear();
    // Slot 1 holds no unit, yet its button reports the same "tap" as an icon, told apart by the
    // slot number.
    s->getDeckUnitLayer(1)->getCcbSelectButton()->sendActionsForControlEvents(up);
    s->tappedOfEquipment(2, unit.get());
    s->longTappedOfEquipment(3, unit.get());
    EXPECT_EQ(observer.calls, std::vector<std::string>({"tap 0 1", "equip 2 0", "equip-long 3 0"}));

    // Without an observer the sheet still receives button and icon events, and has to drop them
    // instead of calling through a null pointer.
    s->setObserver(nullptr);
    observer.calls.clear();
    s->getCcbDeckButton()->sendActionsForControlEvents(up);
    icon->getObserver()->tappedIcon(icon);
    EXPECT_TRUE(observer.calls.empty());
}

} // namespace
