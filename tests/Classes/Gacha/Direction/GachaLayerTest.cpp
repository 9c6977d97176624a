/*
 * Plays the door layer of a draw inside a running GachaScene and checks which flyers, doors and
 * timelines it shows and which layers the scene stacks after a press. A test enters with a
 * document, presses Next or Skip, steps frames until a timeline has ended, and compares the names
 * in the stack, bottom layer first. Next leads through the door effect to the first card, while
 * Skip goes to the list, the cut-in or the card. Two tables run the same steps over many counts
 * and Skip conditions.
 */
#include "Classes/Gacha/Direction/GachaSceneTestFixture.h"

#include "Gacha/Direction/GachaDirectionLayer.h"
#include "Gacha/Direction/GachaOpenLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/layout/AnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <cstdlib>

namespace {

// The helpers work on the layer that doors() returns, so a test has to enter a draw before it
// calls them.
class GachaLayerTest : public GachaSceneTestFixture {
protected:
    // The visible flyers (1 to 5), or door pairs, as a row of 0 and 1.
    static std::string flyers()
    {
        std::string row;
        // Flyers are numbered from 1 and the first character is flyer 1, so "11100" means that the
        // first three are visible.
        for (int k = 1; k <= GachaLayer::kFlyerCount; ++k) {
            row += doors()->getFlyerNode(k)->isVisible() ? '1' : '0';
        }
        return row;
    }

    static std::string doorPairs()
    {
        std::string row;
        for (int k = 1; k <= GachaLayer::kDoorCount; ++k) {
            const bool left = doors()->getDoorLeftNode(k)->isVisible();
            // Both halves of a pair must agree, because the row keeps one digit for the two. The
            // check is an EXPECT, since an ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_EQ(left, doors()->getDoorRightNode(k)->isVisible()) << k;
            row += left ? '1' : '0';
        }
        return row;
    }

    // An empty name means that no timeline is running, while "(none)" means that there is no layer
    // or manager. A test that waits for "" therefore cannot pass on a missing layer.
    static std::string running(BattleResultLayoutLayer* layer)
    {
        engine::AnimationManager* manager = layer != nullptr ? layer->getAnimationManager() : nullptr;
        return manager != nullptr ? manager->getRunningSequenceName() : "(none)";
    }

    // Looks the button up by its title in the tree below the doors, or gives null. Hidden buttons
    // are found too, which the visibility checks depend on.
    static engine::ControlButton* button(const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(doors(), [&title](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getCurrentTitle() == title;
        }));
    }

    // These call the handlers directly, without a touch, so they work even when another layer lies
    // over the buttons.
    void next() { doors()->onPressToNext(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
    void skip() { doors()->onPressToSkip(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE); }
};

TEST_F(GachaLayerTest, TheLayoutBindsEveryFlyerAndDoor)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    ASSERT_NE(doors(), nullptr);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NE(doors()->getFlyerNode(k), nullptr) << k;
        EXPECT_NE(doors()->getDoorLeftNode(k), nullptr) << k;
        EXPECT_NE(doors()->getDoorRightNode(k), nullptr) << k;
    }
    // Numbers outside 1 to 5 give null.
    EXPECT_EQ(doors()->getFlyerNode(0), nullptr);
    EXPECT_EQ(doors()->getDoorLeftNode(6), nullptr);
    EXPECT_TRUE(doors()->isExistSequenceName("end"));
    EXPECT_TRUE(doors()->isExistSequenceName("effect_normal"));
    EXPECT_TRUE(doors()->isExistSequenceName("effect_rare"));
    EXPECT_FALSE(doors()->isExistSequenceName("effect_unknown"));
    EXPECT_NE(button("Next"), nullptr);
    EXPECT_NE(button("Skip"), nullptr);
}

// Flyers and doors treat the same count differently: flyers show every number up to it, doors just
// the pair with that number.
struct CountCase {
    int count;
    const char* flyers;
    const char* doors;
};

// A count of 4 gives "11110" for the flyers and "00010" for the doors. Above five the flyers stay
// full but no door pair matches, and at zero or below neither shows.
const CountCase kCounts[] = {
    {-3, "00000", "00000"}, {0, "00000", "00000"}, {1, "10000", "10000"}, {3, "11100", "00100"},
    {4, "11110", "00010"},  {5, "11111", "00001"}, {6, "11111", "00000"}, {7, "11111", "00000"},
};

// Each row runs through both tests below, once with direct updates and once with numbers from the
// document.
class GachaLayerCountTest : public GachaLayerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GachaLayerCountTest, FlyersUpToTheCountAndExactlyTheDoorPairOfTheRarity)
{
    const CountCase& c = GetParam();
    ASSERT_NE(enterWith(draw(1)), nullptr);
    doors()->updateFlyerNode(c.count);
    doors()->updateDoorNode(c.count);
    EXPECT_EQ(flyers(), c.flyers);
    EXPECT_EQ(doorPairs(), c.doors);
}

TEST_P(GachaLayerCountTest, TheDocumentsNumbersWhileWaitingAndAfterNext)
{
    const CountCase& c = GetParam();
    const std::string number = std::to_string(c.count);
    ASSERT_NE(enterWith(draw(1, R"("BEFORE_FLYER_NUM": )" + number + R"(, "AFTER_FLYER_NUM": )" + number +
                                    R"(, "DOOR_RARE": )" + number)),
              nullptr);
    EXPECT_EQ(flyers(), c.flyers);
    // While the layer waits, the first pair is shown whatever DOOR_RARE says; the pair of the
    // rarity appears with Next.
    EXPECT_EQ(doorPairs(), "10000");
    next();
    EXPECT_EQ(flyers(), c.flyers);
    EXPECT_EQ(doorPairs(), c.doors);
}

INSTANTIATE_TEST_SUITE_P(Table, GachaLayerCountTest, ::testing::ValuesIn(kCounts),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             // Test names cannot contain a minus sign, so -3 becomes "Minus3".
                             return (info.param.count < 0 ? "Minus" : "") + std::to_string(std::abs(info.param.count));
                         });

TEST_F(GachaLayerTest, NextPlaysTheEffectAgainAndItsEndBringsTheFirstCard)
{
    ASSERT_NE(enterWith(draw(1, R"("EFFECT_NAME": "effect_rare", "BEFORE_FLYER_NUM": 2, "AFTER_FLYER_NUM": 7)")),
              nullptr);
    EXPECT_EQ(flyers(), "11000");
    ASSERT_TRUE(_touches.tap(button("Next")));
    // AFTER_FLYER_NUM is 7, so the press takes the row from two flyers to all five.
    EXPECT_EQ(flyers(), "11111");
    EXPECT_EQ(running(doors()), "effect_rare");
    _driver.stepSeconds(2.0);
    // Pressed again, the effect starts over: its end is a whole effect away.
    next();
    _driver.stepSeconds(2.0);
    // Four seconds have passed since the first press but two since the second, and the doors are
    // still on top. An end counted from the first press would come too early.
    EXPECT_EQ(stack(), doorStack());
    ASSERT_TRUE(_driver.stepUntil([] { return stack().back() != "GachaLayer"; }, 120));
    // The card takes the place of the doors rather than lying over them.
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaResultLayer"}));
}

TEST_F(GachaLayerTest, TheEndOfOtherTimelinesIsIgnored)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    // Opens the doors without a press on Next, so the end of this timeline must not bring a card.
    doors()->openDoor();
    EXPECT_EQ(running(doors()), "end");
    _driver.stepSeconds(1.5);
    EXPECT_EQ(running(doors()), "");
    EXPECT_EQ(stack(), doorStack());
}

// Skip by (unit count, list skip, cut-in id, opening made): what the stack shows after it.
struct SkipCase {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    int units;
    int listSkip;
    int cutIn;
    // Whether the cut-in and the opening are already up when Skip is pressed.
    bool opened;
    // Layer names from the bottom up.
    std::vector<std::string> stack;
    bool vibrates;
};

// With more than one unit and a list skip of 0, Skip goes to the list and ignores the cut-in.
// Otherwise a positive cut-in id puts the cut-in over the doors, and zero or a negative id
// replaces the doors with the card. A list skip of 2 works like 1. Once the opening is up, the
// card replaces the cut-in and the opening, and the doors stay beneath.
const SkipCase kSkips[] = {
    {"OneUnitNoCutIn", 1, 0, 0, false, {"KWLayer", "GachaResultLayer"}, false},
    {"OneUnitCutIn", 1, 0, 2, false, {"KWLayer", "GachaLayer", "GachaDirectionLayer"}, true},
    {"OneUnitCutInOpened", 1, 0, 2, true, {"KWLayer", "GachaLayer", "GachaResultLayer"}, true},
    {"TwoUnitsList", 2, 0, 0, false, {"KWLayer", "GachaUnitListLayer"}, false},
    {"ThreeUnitsListWhateverTheCutIn", 3, 0, 3, false, {"KWLayer", "GachaUnitListLayer"}, false},
    {"ThreeUnitsListSkipCutIn", 3, 1, 3, false, {"KWLayer", "GachaLayer", "GachaDirectionLayer"}, true},
    {"ThreeUnitsListSkipNoCutIn", 3, 1, 0, false, {"KWLayer", "GachaResultLayer"}, false},
    {"ThreeUnitsListSkipNegativeCutIn", 3, 2, -1, false, {"KWLayer", "GachaResultLayer"}, false},
};

class GachaSkipTest : public GachaLayerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(GachaSkipTest, SkipGoesWhereTheTableSays)
{
    const SkipCase& c = GetParam();
    const std::string extra = R"("IS_UNIT_LIST_SKIP": )" + std::to_string(c.listSkip) + R"(, "EFFECT_ID2": )" +
                              std::to_string(c.cutIn) + R"(, "EFFECT_ID3": 2)";
    ASSERT_NE(enterWith(draw(c.units, extra)), nullptr);
    if (c.opened) {
        // The cut-in above the doors takes every tap; the press comes to the doors' handler.
        gachaScene()->nextDirectionLayer();
        gachaScene()->nextOpenLayer();
        skip();
    } else {
        // A real tap, so the row also fails if the button cannot be reached.
        ASSERT_TRUE(_touches.tap(button("Skip")));
    }
    EXPECT_EQ(stack(), c.stack);
    // The whole list of calls is compared, so a second vibration fails as well. In the opened row
    // the cut-in was put up before the press, and one vibration is still all that is expected.
    EXPECT_EQ(vibrations(), c.vibrates ? std::vector<std::vector<std::string>>{{"500"}}
                                       : std::vector<std::vector<std::string>>{});
}

INSTANTIATE_TEST_SUITE_P(Table, GachaSkipTest, ::testing::ValuesIn(kSkips),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST_F(GachaLayerTest, TheCutInVibratesAndItsDefaultBringsTheOpeningThenTheCard)
{
    ASSERT_NE(enterWith(draw(1, R"("EFFECT_ID2": 3, "EFFECT_ID3": 5)")), nullptr);
    skip();
    ASSERT_NE(gachaScene()->getDirectionLayer(), nullptr);
    EXPECT_EQ(running(gachaScene()->getDirectionLayer()), "default");
    EXPECT_EQ(vibrations(), (std::vector<std::vector<std::string>>{{"500"}}));
    ASSERT_TRUE(_driver.stepUntil([] { return gachaScene()->isOpenedLayer(); }, 300));
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaLayer", "GachaDirectionLayer", "GachaOpenLayer"}));
    // The doors open beneath the cut-in and the opening while these are still on the stack.
    EXPECT_EQ(running(doors()), "end");
    // The opening's call puts the card in place of the cut-in.
    ASSERT_TRUE(_driver.stepUntil([] { return stack().back() == "GachaResultLayer"; }, 300));
    EXPECT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaLayer", "GachaResultLayer"}));
    // Neither the opening nor the card adds a vibration to that of the cut-in.
    EXPECT_EQ(vibrations().size(), 1u);
    // The open doors beneath the card offer no buttons.
    ASSERT_TRUE(_driver.stepUntil([] { return running(doors()).empty(); }, 120));
    EXPECT_FALSE(button("Next")->isVisible());
    EXPECT_FALSE(button("Skip")->isVisible());
}

// Without an effect name of its own the door effect is "end", which the opening runs too.
TEST_F(GachaLayerTest, TheOpeningsEndOfTheDoorsBringsNoSecondCard)
{
    ASSERT_NE(enterWith(draw(1, R"("EFFECT_NAME": "none of the doors", "EFFECT_ID2": 1, "EFFECT_ID3": 1)")), nullptr);
    // The layout has no timeline of the document's name, so the record now reads "end".
    ASSERT_EQ(gachaScene()->getGachaData()->getEffectName(), "end");
    skip();
    ASSERT_TRUE(_driver.stepUntil([] { return stack().back() == "GachaResultLayer"; }, 300));
    // A second card would have the same class name in the stack, so the object itself is
    // remembered and compared.
    const auto* card = static_cast<const engine::Node*>(
        static_cast<KWLayer*>(gachaScene()->getContentsLayerStack()->getLastObject()));
    // Long enough for the "end" timeline of the doors to finish, which is when a second card could
    // come.
    _driver.stepSeconds(1.5);
    ASSERT_EQ(stack(), (std::vector<std::string>{"KWLayer", "GachaLayer", "GachaResultLayer"}));
    EXPECT_EQ(gachaScene()->getContentsLayerStack()->getLastObject(), card);
}

TEST_F(GachaLayerTest, TheLayoutsOfEachEffectId)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    // The range goes one past both ends: id 4 has an opening but no cut-in, and 0 and 6 have
    // neither and give null.
    for (int id = 0; id <= 6; ++id) {
        SCOPED_TRACE(id);
        engine::RefPtr<GachaDirectionLayer> cutIn(GachaDirectionLayer::createFromCcbiWithEffectId(id));
        engine::RefPtr<GachaOpenLayer> opening(GachaOpenLayer::createFromCcbiWithEffectId(id));
        EXPECT_EQ(static_cast<bool>(cutIn), id >= 1 && id <= 3);
        EXPECT_EQ(static_cast<bool>(opening), id >= 1 && id <= 5);
        if (cutIn) {
            // The end of this timeline brings the opening, so a cut-in layout without it would
            // hold up the draw.
            EXPECT_NE(cutIn->getAnimationManager()->getSequenceNamed("default"), nullptr);
        }
    }
    EXPECT_EQ(GachaDirectionLayer::layoutFileOf(2), "ccbi/gacha/GachaDirectionLayer_2.ccbi");
    EXPECT_EQ(GachaOpenLayer::layoutFileOf(5), "ccbi/gacha/GachaOpenLayer_5.ccbi");
}

TEST_F(GachaLayerTest, TheBackKeyDoesNothing)
{
    ASSERT_NE(enterWith(draw(1)), nullptr);
    KeyEventHandleLayer* keys = gachaScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The cast turns the layer into the observer type that the key layer stores, so pointers of
    // the same type are compared.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(doors()));
    _touches.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    ASSERT_NE(gachaScene(), nullptr);
    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_EQ(stack(), doorStack());
    EXPECT_EQ(running(doors()), "");
}

TEST_F(GachaLayerTest, TheDoorsStopObservingKeysWhenTheyLeave)
{
    ASSERT_NE(enterWith(draw(2)), nullptr);
    KeyEventHandleLayer* keys = gachaScene()->getHandleLayer();
    ASSERT_NE(keys->getObservers(), nullptr);
    // Shows that the doors were registered in the first place; otherwise the check after Skip
    // would prove nothing.
    EXPECT_TRUE(keys->getObservers()->containsObject(doors()));
    skip();
    EXPECT_FALSE(keys->getObservers()->containsObject(doors()));
    // With the delegate cleared, the animation manager can no longer report the end of a timeline
    // to a layer that has left.
    EXPECT_EQ(doors()->getAnimationManager()->getDelegate(), nullptr);
}

} // namespace
