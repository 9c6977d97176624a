/*
 * Runs the whole motion player on a scene and checks how its strip of panels, its top bar, its
 * unit and its background answer taps, drags, pinches and long presses. The fixture's open() puts
 * the player on the scene, gives it a page and a unit and runs one frame; PreviewPage plays the
 * page, handing out neighbouring units and index text and recording closes. Input goes through the
 * injected touches, and results are read from the node tree, the count of sounds played and the
 * shared skeleton cache. The strip has to come to rest before the next paging tap, because paging
 * is ignored while it slides.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerPreview.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Character.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBG.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfo.h"
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerHelp.h"
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerPreviewObserver.h"
#include "Collection/Unit/QOXCollectionUnit.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Touch/TouchUtils.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXMotionPlayerUnit.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The width is also the distance between two panels, so the strip positions expected below are its
// multiples: 0, -640, -1280 and -1920.
constexpr float kViewWidth = 640.0f;
constexpr float kViewHeight = 960.0f;

// Unit 10011 of the skeleton samples: a flying spear unit; 10012 a walking sword unit.
QOXUnit::Master flyer()
{
    QOXUnit::Master master;
    master.m_card_id = 10011;
    master.atk_type = 2;
    master.move = 2;
    master.attribute = 4;
    master.rare = 3;
    master.name = "Sky Lancer";
    return master;
}
QOXUnit::Master walker()
{
    QOXUnit::Master master;
    master.m_card_id = 10012;
    master.atk_type = 1;
    master.move = 1;
    master.attribute = 2;
    master.rare = 5;
    master.name = "Iron Blade";
    return master;
}

// The page's side of the player: a row of units paged through by step, the index text, and what
// it heard of the close.
class PreviewPage : public QOXMotionPlayerPreviewObserver {
public:
    void closePreview(QOXMotionPlayerPreview* preview) override
    {
        ++closes;
        // Taken during the call, because the player leaves its parent soon after and the order of
        // the two could not be checked later.
        parentAtClose = preview->getParent();
        // Runs last, since the callback may release the player; the pointer is not touched after
        // it.
        if (onClose) {
            onClose(preview);
        }
    }
    QOXUnit::Master getUnitOfShiftedIndex(QOXMotionPlayerPreview*, int step) override
    {
        // Noted before the range check, so a request that is turned down still shows up in steps.
        steps.push_back(step);
        const int next = shown + step;
        if (next < 0 || next >= static_cast<int>(units.size())) {
            // A default record has id 0, which the player takes as no unit. shown is left alone
            // here: with two units and shown at 1, a step of 1 is refused, and a following step of
            // -1 still lands on 0.
            return {};
        }
        shown = next;
        return units[static_cast<std::size_t>(shown)];
    }
    std::string getUnitIndexString(QOXMotionPlayerPreview*) override
    {
        char text[32];
        // shown counts from zero and the text from one, so the first of two units reads 0001/0002.
        std::snprintf(text, sizeof text, "%04d/%04d", shown + 1, static_cast<int>(units.size()));
        return text;
    }

    // The flyer comes first to agree with shown at 0 and with the default unit of open(). Opening
    // with another unit does not move shown.
    std::vector<QOXUnit::Master> units{flyer(), walker()};
    int shown = 0;
    std::vector<int> steps;
    int closes = 0;
    engine::Node* parentAtClose = nullptr;
    std::function<void(QOXMotionPlayerPreview*)> onClose;
};

// The player laid over the page scene as the collection page lays it: a portrait 640 x 960 screen,
// the skeleton samples of the downloaded pack with the app folder first on the search paths (where
// the motion resources gather a character's files) and the motion resources started.
class QOXMotionPlayerPreviewTest : public MotionPlayerPanelFixture {
protected:
    void SetUp() override
    {
        MotionPlayerPanelFixture::SetUp();
        engine::Director::getInstance()->setFrameSize(engine::Size(kViewWidth, kViewHeight));
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // setSearchPaths replaces the whole list, so the current paths are read, extended at the
        // front and written back.
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), KWFileUtils::writablePathForApp());
        files->setSearchPaths(paths);
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
    }

    // Added, told of its page and set up with the unit, one frame later.
    QOXMotionPlayerPreview* open(const QOXUnit::Master& master = flyer())
    {
        QOXMotionPlayerPreview* preview = QOXMotionPlayerPreview::create();
        // ASSERT macros return void and cannot be used in a function with a result, so the failure
        // is recorded here and null is returned for the caller to assert on.
        EXPECT_NE(preview, nullptr);
        if (preview == nullptr) {
            return nullptr;
        }
        preview->setContentSize(engine::Director::getInstance()->getVisibleSize());
        preview->setPosition(engine::Vec2::ZERO);
        // The close tests look the player up by this tag to see whether it is still on the scene.
        preview->setTag(100);
        _scene->addChild(preview);
        // The page has to be known before the set-up, because the bar's index text is asked of it.
        preview->setObserver(&_page);
        preview->setupWithUnit(master);
        preview->reset();
        _driver.stepFrames(1);
        return preview;
    }

    // The ids of the skeletons now held, as strings. No motion resources or no skeleton table
    // counts as an empty cache. The keys are sorted because a dictionary promises no order, and
    // the tests compare whole lists.
    static std::vector<std::string> cachedSkeletons()
    {
        MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
        if (motions == nullptr || motions->getSpineData() == nullptr) {
            return {};
        }
        std::vector<std::string> keys = motions->getSpineData()->keys();
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    static float stripX(QOXMotionPlayerPreview* preview) { return preview->getControllersBase()->getPositionX(); }
    // Until the strip has stopped.
    void settleStrip(QOXMotionPlayerPreview* preview)
    {
        // The limit of 120 makes a strip that never stops fail this expectation instead of hanging
        // the test.
        EXPECT_TRUE(_driver.stepUntil([preview] { return !preview->isControllersMoving(); }, 120));
    }
    // Looks only at the direct children of the strip and returns the first one of the wanted type,
    // or null when there is none, as after an empty record.
    template <typename T> static T* panelOf(QOXMotionPlayerPreview* preview)
    {
        for (engine::Node* child : preview->getControllersBase()->getChildren()) {
            if (auto* panel = dynamic_cast<T*>(child)) {
                return panel;
            }
        }
        return nullptr;
    }
    static engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
    {
        // dynamic_cast passes a null through, so a title that no button carries comes back as
        // null.
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getCurrentTitle() == title;
        }));
    }
    // Both fingers in one move event, as the platform reports a pinch.
    void moveBoth(const engine::Vec2& first, const engine::Vec2& second)
    {
        // The touches are only queued here, so a frame has to run before their effect can be
        // checked. Ids 1 and 2 must belong to fingers that are already down.
        engine::Director::getInstance()->getEventDispatcher()->queueTouches(engine::EventTouch::EventCode::Moved,
                                                                            {{1, first}, {2, second}});
        _driver.stepFrames(1);
    }
    // Both counts are running totals. Calling changeControllerByIndex directly adds nothing to
    // them, while a tap on a paging button does.
    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
    int cancels() const { return audioCalls("playEffect", QOXPageLayer::kCancelSound); }

    // Away from the unit, the strip (bottom 200 points) and the bar (top 120 points).
    const engine::Vec2 _open{100.0f, 400.0f};
    PreviewPage _page;
};

TEST_F(QOXMotionPlayerPreviewTest, EnteringBuildsTheSubLayersInDrawingOrderAndARecordWithIdZeroShowsNothing)
{
    QOXMotionPlayerPreview* preview = open(QOXUnit::Master{});
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getDumpClassName(), "QOXMotionPlayerPreview");
    // This list fixes the order of the panels from left to right: motions, configuration,
    // background colours, help.
    EXPECT_EQ(preview->getControllerTypes(), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(preview->getChildrenCount(), 4u);
    const auto& children = preview->getChildren();
    EXPECT_EQ(children[0], preview->getBackGround());
    EXPECT_EQ(children[1], preview->getUnit());
    EXPECT_EQ(children[2], preview->getControllersBase());
    EXPECT_EQ(children[3], preview->getCommonInfo());
    ASSERT_NE(preview->getCommonInfo(), nullptr);
    EXPECT_EQ(preview->getCommonInfo()->getObserver(), preview);
    ASSERT_NE(preview->getTouchUtils(), nullptr);
    EXPECT_EQ(preview->getTouchIdForMoveUnit(), 0);
    // The pinch, turn and unit paging tests build on this starting rate of 2.
    EXPECT_FLOAT_EQ(preview->getUnit()->getSizeRate(), 2.0f);
    EXPECT_FLOAT_EQ(preview->getUnit()->getScale(), 2.0f);

    // Nothing was set up for the empty record: no unit, no panels, no labels.
    EXPECT_EQ(preview->getUnitData().m_card_id, 0);
    EXPECT_EQ(preview->getUnit()->getMotion(), nullptr);
    EXPECT_EQ(preview->getUnit()->getCharacter(), nullptr);
    EXPECT_EQ(preview->getControllersBase()->getChildrenCount(), 0u);
    EXPECT_EQ(preview->getCommonInfo()->getUnitNameLabel()->getString(), "");
    EXPECT_EQ(preview->getCommonInfo()->getIndexLabel()->getString(), "");
    EXPECT_TRUE(cachedSkeletons().empty());
}

TEST_F(QOXMotionPlayerPreviewTest, AUnitSetsUpTheStripTheBarAndTheUnitAtItsHome)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getUnitData().m_card_id, 10011);
    EXPECT_EQ(preview->getUnitData().name, "Sky Lancer");

    // The panels side by side, one screen width apart, in the list's order, each reporting here.
    engine::Layer* base = preview->getControllersBase();
    ASSERT_EQ(base->getChildrenCount(), 4u);
    const auto& panels = base->getChildren();
    auto* motions = dynamic_cast<QOXMotionPlayerMotionChanger*>(panels[0]);
    auto* config = dynamic_cast<QOXMotionPlayerConfigChanger*>(panels[1]);
    auto* colours = dynamic_cast<QOXMotionPlayerBGChanger*>(panels[2]);
    ASSERT_NE(motions, nullptr);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(colours, nullptr);
    EXPECT_NE(dynamic_cast<QOXMotionPlayerHelp*>(panels[3]), nullptr);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i]->getPosition(), engine::Vec2(kViewWidth * static_cast<float>(i), 0.0f)) << i;
    }
    EXPECT_EQ(motions->getObserver(), preview);
    EXPECT_EQ(config->getObserver(), preview);
    EXPECT_EQ(colours->getObserver(), preview);
    // Three panels count a full screen each and the last one its own width, so the strip is 1920
    // points plus the width of the help panel.
    EXPECT_EQ(base->getContentSize(), engine::Size(kViewWidth * 3 + panels[3]->getContentSize().width, kViewHeight));
    EXPECT_EQ(base->getPosition(), engine::Vec2::ZERO);

    // The bar along the top, with the unit's name and the page's index.
    QOXMotionPlayerCommonInfo* bar = preview->getCommonInfo();
    // Bottom edge plus height equals the screen height, so the bar sits flush with the top.
    EXPECT_EQ(bar->getPositionY() + bar->getContentSize().height, kViewHeight);
    EXPECT_EQ(bar->getUnitNameLabel()->getString(), "Sky Lancer");
    EXPECT_EQ(bar->getIndexLabel()->getString(), "0001/0002");
    EXPECT_TRUE(bar->getNextControllerButton()->isVisible()) << "four panels keep the paging buttons";

    // The background covers the screen in opaque black.
    engine::LayerColor* colour = preview->getBackGround()->getColorLayer();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getContentSize(), engine::Size(kViewWidth, kViewHeight));
    EXPECT_EQ(colour->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(colour->getOpacity(), 255);

    // The unit idles, standing centred with its top half-way up the space above 450 points.
    QOXMotionPlayerUnit* unit = preview->getUnit();
    ASSERT_NE(unit->getMotion(), nullptr);
    EXPECT_EQ(unit->getMotion()->getID(), 2);
    ASSERT_NE(unit->getSkeletonNode(), nullptr);
    // Worked out: 960 - 450 leaves 510, half of that is 255, and 450 + 255 - 100 gives a y of 605,
    // the number used after the reset below.
    EXPECT_EQ(unit->getPosition(), engine::Vec2(320.0f, 450.0f + (kViewHeight - 450.0f) / 2.0f - 100.0f));
    EXPECT_EQ(cachedSkeletons(), (std::vector<std::string>{"10011"}));

    // Dragged away, reset brings it home.
    unit->setPosition(engine::Vec2(10.0f, 10.0f));
    preview->reset();
    EXPECT_EQ(unit->getPosition(), engine::Vec2(320.0f, 605.0f));
}

TEST_F(QOXMotionPlayerPreviewTest, SettingUpAnotherUnitKeepsOnlyItsSkeletonAndBuildsThePanelsAfresh)
{
    QOXMotionPlayerPreview* preview = open(walker());
    ASSERT_NE(preview, nullptr);
    // The reference keeps the old panel alive after the strip lets go of it, so its parent can
    // still be asked for.
    engine::RefPtr<engine::Node> firstPanel(preview->getControllersBase()->getChildren()[0]);
    ASSERT_EQ(cachedSkeletons(), (std::vector<std::string>{"10012"}));
    preview->setupWithUnit(flyer());
    // The cache holds the new id alone, so setting up a unit also drops the skeleton of the one
    // before it.
    EXPECT_EQ(cachedSkeletons(), (std::vector<std::string>{"10011"}));
    EXPECT_EQ(preview->getControllersBase()->getChildrenCount(), 4u);
    EXPECT_EQ(firstPanel->getParent(), nullptr) << "the earlier panels went";
    EXPECT_EQ(preview->getUnit()->getCharacter()->getCharacterData()->getMasterID(), 10011);
}

TEST_F(QOXMotionPlayerPreviewTest, TheStripPagesByOnePanelWithoutWrappingAndIgnoresTapsWhileSliding)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXMotionPlayerCommonInfo* bar = preview->getCommonInfo();
    engine::ControlButton* next = bar->getNextControllerButton();
    engine::ControlButton* previous = bar->getPrevControllerButton();

    _touch.tap(centreOf(previous));
    EXPECT_FALSE(preview->isControllersMoving()) << "nothing lies left of the first panel";
    EXPECT_EQ(stripX(preview), 0.0f);

    _touch.tap(centreOf(next));
    EXPECT_TRUE(preview->isControllersMoving());
    // Sent without letting the strip settle. Had it counted, the strip would come to rest at -1280
    // instead of -640.
    _touch.tap(centreOf(next));
    settleStrip(preview);
    EXPECT_EQ(stripX(preview), -640.0f) << "the second tap came while the strip was still sliding";
    // One tap on the previous button and two on the next button, of which only one moved the
    // strip.
    EXPECT_EQ(clicks(), 3) << "every tap clicks, ignored or not";

    // Starts from -640. The third tap finds the strip at its last panel and leaves it at -1920
    // instead of going round to 0.
    for (float expected : {-1280.0f, -1920.0f, -1920.0f}) {
        _touch.tap(centreOf(next));
        settleStrip(preview);
        EXPECT_EQ(stripX(preview), expected);
    }
    _touch.tap(centreOf(previous));
    settleStrip(preview);
    EXPECT_EQ(stripX(preview), -1280.0f);
    EXPECT_EQ(preview->getControllersBase()->getPositionY(), 0.0f);
}

TEST_F(QOXMotionPlayerPreviewTest, ThePanelButtonsPageStraightToTheirPanel)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXMotionPlayerCommonInfo* bar = preview->getCommonInfo();
    // These buttons are numbered from one and the panels from zero: button 03 leads to index 2, at
    // -1280. Following the tap on button 02 would have ended at -640.
    _touch.tap(centreOf(bar->getController03Button()));
    EXPECT_TRUE(preview->isControllersMoving());
    _touch.tap(centreOf(bar->getController02Button()));
    settleStrip(preview);
    EXPECT_EQ(stripX(preview), -1280.0f) << "a panel button while the strip slides is ignored";

    struct Case {
        int index;
        float x;
        bool moves;
    };
    // The rows share one player and depend on their order. The strip begins at -1280; asking for
    // the panel already shown moves nothing, and the indexes 4 and -1 lie outside the four panels
    // and are ignored.
    const Case cases[] = {{3, -1920.0f, true}, {3, -1920.0f, false}, {0, 0.0f, true},
                          {4, 0.0f, false},    {-1, 0.0f, false},    {1, -640.0f, true}};
    for (const Case& c : cases) {
        preview->changeControllerByIndex(c.index);
        // Read straight after the call with no frame in between, so the moving flag has to be set
        // by the call itself.
        EXPECT_EQ(preview->isControllersMoving(), c.moves) << c.index;
        settleStrip(preview);
        EXPECT_EQ(stripX(preview), c.x) << c.index;
    }
}

TEST_F(QOXMotionPlayerPreviewTest, ALongPressOffTheUnitTogglesTheStripAndTheBarByScale)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    engine::Node* base = preview->getControllersBase();
    engine::Node* bar = preview->getCommonInfo();

    _touch.longPress(_open, 0.9);
    // The wait takes the total past the long-touch time, which lies between 0.9 and 1.1 seconds.
    // It shows that lifting the finger ends the count, not merely that the count had not run out
    // yet.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(base->getScale(), 1.0f) << "lifted before the long-touch time";

    _touch.longPress(_open, 1.1);
    EXPECT_EQ(base->getScale(), 0.0f);
    EXPECT_EQ(bar->getScale(), 0.0f);
    EXPECT_TRUE(base->isVisible()) << "hidden by scale, not by visibility";
    EXPECT_TRUE(bar->isVisible());

    // The same press brings both back, so it still has to arrive while the strip and the bar are
    // scaled to nothing.
    _touch.longPress(_open, 1.1);
    EXPECT_EQ(base->getScale(), 1.0f);
    EXPECT_EQ(bar->getScale(), 1.0f);

    _touch.longPress(centreOf(preview->getUnit()), 1.5);
    EXPECT_EQ(base->getScale(), 1.0f) << "a press on the unit grabs it instead";
}

TEST_F(QOXMotionPlayerPreviewTest, MovingTwentyPointsLiftingOrASecondFingerCancelsTheLongPress)
{
    struct Case {
        const char* what;
        std::function<void(testsupport::TouchInjector&, const engine::Vec2&)> gesture;
        float scale;
        // The fingers the gesture leaves down.
        std::vector<int> down;
    };
    const Case cases[] = {
        {"a 19-point move",
         [](testsupport::TouchInjector& touch, const engine::Vec2& at) {
             touch.began(at);
             // One point under the limit, so the press still counts as long and the expected scale
             // is 0, the toggled state.
             touch.moved(at + engine::Vec2(19.0f, 0.0f));
         },
         0.0f,
         {0}},
        {"a 20-point move",
         [](testsupport::TouchInjector& touch, const engine::Vec2& at) {
             touch.began(at);
             // 12 across and 16 up make a distance of exactly 20. Neither part reaches 20 alone,
             // so this row checks that the straight distance is measured and that 20 itself
             // already cancels.
             touch.moved(at + engine::Vec2(12.0f, 16.0f));
         },
         1.0f,
         {0}},
        {"a lift",
         [](testsupport::TouchInjector& touch, const engine::Vec2& at) {
             touch.began(at);
             touch.ended(at);
         },
         1.0f,
         {}},
        {"a cancel",
         [](testsupport::TouchInjector& touch, const engine::Vec2& at) {
             touch.began(at);
             touch.cancelled(at);
         },
         1.0f,
         {}},
        {"a second finger",
         [](testsupport::TouchInjector& touch, const engine::Vec2& at) {
             touch.began(at, 1);
             touch.began(at + engine::Vec2(200.0f, 0.0f), 2);
         },
         1.0f,
         {1, 2}},
    };
    for (const Case& c : cases) {
        // A new player for each row, since a strip hidden by one gesture would otherwise decide
        // the start of the next.
        QOXMotionPlayerPreview* preview = open();
        ASSERT_NE(preview, nullptr);
        c.gesture(_touch, _open);
        _driver.stepSeconds(1.5);
        EXPECT_EQ(preview->getControllersBase()->getScale(), c.scale) << c.what;
        EXPECT_EQ(preview->getCommonInfo()->getScale(), c.scale) << c.what;
        // Fingers still down are lifted before the player goes, so no touch carries over into the
        // next row. A touch begun without an id has id 0.
        for (int finger : c.down) {
            _touch.ended(_open, finger);
        }
        preview->removeFromParent();
    }
}

TEST_F(QOXMotionPlayerPreviewTest, TheUnitFollowsTheFingerThatGrabbedItUntilItIsLifted)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXMotionPlayerUnit* unit = preview->getUnit();
    const engine::Vec2 home = unit->getPosition();
    const engine::Vec2 grab = centreOf(unit);

    // Id 7 differs from the initial value 0, so finding it below proves that the grabbing finger
    // was stored.
    _touch.drag(grab, grab + engine::Vec2(-60.0f, -90.0f), 0.25, 7);
    EXPECT_EQ(preview->getTouchIdForMoveUnit(), 7);
    EXPECT_NEAR(unit->getPositionX(), home.x - 60.0f, 1e-3);
    EXPECT_NEAR(unit->getPositionY(), home.y - 90.0f, 1e-3);
    EXPECT_FALSE(unit->isMoveEnabled()) << "lifted";

    // A finger that starts off the unit moves nothing, even under the grabbing finger's id.
    const engine::Vec2 moved = unit->getPosition();
    // The id 7 stays stored after the lift, so the id alone would match here. The drag is refused
    // because it starts off the unit and moving was switched off when the finger was lifted.
    _touch.drag(engine::Vec2(560.0f, 300.0f), engine::Vec2(600.0f, 350.0f), 0.25, 7);
    EXPECT_EQ(unit->getPosition(), moved);
    EXPECT_EQ(preview->getControllersBase()->getScale(), 1.0f) << "a drag is no long press";
}

TEST_F(QOXMotionPlayerPreviewTest, PinchingResizesTheUnitInFivePercentStepsWithinItsLimits)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXMotionPlayerUnit* unit = preview->getUnit();
    float left = 200.0f;
    float right = 440.0f;
    const float y = 400.0f;
    _touch.began(engine::Vec2(left, y), 1);
    _touch.began(engine::Vec2(right, y), 2);

    struct Step {
        const char* what;
        float spread;
        float rate;
    };
    // One move event changes the rate by one step, however far the fingers went: 10 points apart
    // gives 2.0 * 1.05 = 2.1, and 4 points apart gives 2.1 * 1.05 = 2.205. An unchanged distance
    // does nothing, and closing in multiplies by 0.95, giving about 2.095.
    const Step steps[] = {
        {"apart", 10.0f, 2.1f},
        {"apart again", 4.0f, 2.205f},
        {"held", 0.0f, 2.205f},
        {"together", -6.0f, 2.205f * 0.95f},
    };
    for (const Step& s : steps) {
        // Each finger takes half of the change, so the midpoint stays at 320 while the distance
        // goes from 240 to 250, 254, 254 and 248.
        left -= s.spread / 2.0f;
        right += s.spread / 2.0f;
        moveBoth(engine::Vec2(left, y), engine::Vec2(right, y));
        EXPECT_NEAR(unit->getSizeRate(), s.rate, 1e-4) << s.what;
        EXPECT_NEAR(unit->getScaleY(), s.rate, 1e-4) << s.what;
    }
    // One finger moving on its own neither drags nor resizes.
    const float rate = unit->getSizeRate();
    const engine::Vec2 place = unit->getPosition();
    _touch.moved(engine::Vec2(left - 30.0f, y), 1);
    EXPECT_EQ(unit->getSizeRate(), rate);
    EXPECT_EQ(unit->getPosition(), place);

    // Without a limit these moves would enlarge the unit more than six times; the rate has to stop
    // exactly at its maximum.
    for (int i = 0; i < 40; ++i) {
        left -= 2.0f;
        right += 2.0f;
        moveBoth(engine::Vec2(left, y), engine::Vec2(right, y));
    }
    EXPECT_FLOAT_EQ(unit->getSizeRate(), QOXMotionPlayerUnit::kMaxSizeRate);
    // The way back closes by 2 points a move, from 408 to 248, so the fingers never cross. Eighty
    // steps of 0.95 are far more than the way down to the minimum needs.
    for (int i = 0; i < 80; ++i) {
        left += 1.0f;
        right -= 1.0f;
        moveBoth(engine::Vec2(left, y), engine::Vec2(right, y));
    }
    EXPECT_FLOAT_EQ(unit->getSizeRate(), QOXMotionPlayerUnit::kMinSizeRate);
    EXPECT_EQ(preview->getControllersBase()->getScale(), 1.0f) << "two fingers are no long press";
}

TEST_F(QOXMotionPlayerPreviewTest, AMotionButtonPlaysItsMotion)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    engine::ControlButton* walk = buttonTitled(panelOf<QOXMotionPlayerMotionChanger>(preview), "Walk");
    ASSERT_NE(walk, nullptr);
    _touch.tap(centreOf(walk));
    ASSERT_NE(preview->getUnit()->getMotion(), nullptr);
    EXPECT_EQ(preview->getUnit()->getMotion()->getID(), 5);
    EXPECT_EQ(clicks(), 1);
    // A call without a changer is dropped before it plays a motion or makes a sound.
    preview->selectedMotionAtChanger(nullptr, 2);
    EXPECT_EQ(preview->getUnit()->getMotion()->getID(), 5) << "no changer, no change";
    EXPECT_EQ(clicks(), 1);
}

TEST_F(QOXMotionPlayerPreviewTest, SpeedAndLoopChangesReplayTheMotionWithBothSettings)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXMotionPlayerUnit* unit = preview->getUnit();
    // Motion 5 is not the idle motion 2 that set-up starts, so a replay that fell back to the
    // default would be noticed.
    unit->playMotion(5);
    // The configuration panel lies one screen to the right and has to be slid into view before its
    // buttons can be tapped.
    preview->changeControllerByIndex(1);
    settleStrip(preview);
    auto* config = panelOf<QOXMotionPlayerConfigChanger>(preview);
    ASSERT_NE(config, nullptr);

    struct Step {
        const char* button;
        bool loop;
        float speed;
    };
    // The settings add up from row to row: each tap changes one and must keep the other. OFF, for
    // example, leaves the speed at the 1.5 that Faster set, and Slower leaves the loop off.
    const Step steps[] = {{"Faster", true, 1.5f}, {"OFF", false, 1.5f}, {"Slower", false, 1.0f}, {"ON", true, 1.0f}};
    int expectedClicks = clicks();
    for (const Step& s : steps) {
        engine::ControlButton* button = buttonTitled(config, s.button);
        ASSERT_NE(button, nullptr) << s.button;
        const BattleCharacterMotion* before = unit->getMotion();
        _touch.tap(centreOf(button));
        BattleCharacterMotion* motion = unit->getMotion();
        ASSERT_NE(motion, nullptr);
        // A different motion object is the sign that the change was applied by playing again, not
        // by altering the running motion.
        EXPECT_NE(motion, before) << s.button << ": the motion plays again";
        EXPECT_EQ(motion->getID(), 5) << s.button;
        EXPECT_EQ(motion->getLoop(), s.loop) << s.button;
        EXPECT_FLOAT_EQ(motion->getSkeletonTimeScale(), s.speed) << s.button;
        EXPECT_FLOAT_EQ(unit->getSkeletonNode()->getTimeScale(), s.speed) << s.button;
        EXPECT_EQ(clicks(), ++expectedClicks) << s.button;
    }
}

TEST_F(QOXMotionPlayerPreviewTest, TheTurnButtonFlipsTheFacingAndKeepsTheSize)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    preview->changeControllerByIndex(1);
    settleStrip(preview);
    engine::ControlButton* turn = buttonTitled(panelOf<QOXMotionPlayerConfigChanger>(preview), "Turn");
    ASSERT_NE(turn, nullptr);
    QOXMotionPlayerUnit* unit = preview->getUnit();
    for (float direction : {-1.0f, 1.0f}) {
        _touch.tap(centreOf(turn));
        EXPECT_EQ(unit->getDirection(), direction);
        // The facing is carried by the sign of the horizontal scale and the size by its amount: -2
        // after the first turn, 2 after the second, with the vertical scale at 2 throughout.
        EXPECT_FLOAT_EQ(unit->getScaleX(), 2.0f * direction);
        EXPECT_FLOAT_EQ(unit->getScaleY(), 2.0f);
    }
    EXPECT_EQ(clicks(), 2);
}

TEST_F(QOXMotionPlayerPreviewTest, ASwatchColoursTheBackground)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    preview->changeControllerByIndex(2);
    settleStrip(preview);
    auto* changer = panelOf<QOXMotionPlayerBGChanger>(preview);
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->getColors(), nullptr);
    // Guards the lookup of index 5 below, which needs at least six swatches.
    ASSERT_GT(changer->getColors()->count(), 5u);
    auto* blue = dynamic_cast<engine::Node*>(changer->getColors()->getObjectAtIndex(5));
    ASSERT_NE(blue, nullptr);
    _touch.tap(centreOf(blue));
    EXPECT_EQ(preview->getBackGround()->getColorLayer()->getColor(), blue->getColor());
    // The background starts out black, so a black swatch would let the comparison above pass
    // without any change.
    EXPECT_NE(blue->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(preview->getBackGround()->getColorLayer()->getOpacity(), 255);
    EXPECT_EQ(clicks(), 1);
    preview->selectedColorAtChanger(nullptr);
    EXPECT_EQ(clicks(), 1) << "no changer, no click";
}

TEST_F(QOXMotionPlayerPreviewTest, TheUnitButtonsShowTheNeighbourAndKeepOnlyItsSkeleton)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    QOXMotionPlayerCommonInfo* bar = preview->getCommonInfo();
    QOXMotionPlayerUnit* unit = preview->getUnit();
    // What belongs to the view rather than to the unit.
    unit->setPosition(engine::Vec2(300.0f, 500.0f));
    // Each setting is moved off its starting value so that a reset would show: the facing from 1
    // to -1, and the rate from 2.0 to 2.0 * 1.05 = 2.1.
    unit->updateDirection(-1.0f);
    unit->scaleUp(0.05f);
    preview->getBackGround()->setColor(engine::Color3B(0, 0, 255));
    preview->changeControllerByIndex(1);
    settleStrip(preview);

    _touch.tap(centreOf(bar->getNextUnitButton()));
    EXPECT_EQ(_page.steps, (std::vector<int>{1}));
    EXPECT_EQ(preview->getUnitData().m_card_id, 10012);
    EXPECT_EQ(unit->getCharacter()->getCharacterData()->getMasterID(), 10012);
    ASSERT_NE(unit->getSkeletonNode(), nullptr);
    EXPECT_EQ(cachedSkeletons(), (std::vector<std::string>{"10012"}));
    EXPECT_EQ(bar->getUnitNameLabel()->getString(), "Iron Blade");
    EXPECT_EQ(bar->getIndexLabel()->getString(), "0002/0002");
    EXPECT_EQ(unit->getPosition(), engine::Vec2(300.0f, 500.0f));
    EXPECT_EQ(unit->getDirection(), -1.0f);
    EXPECT_FLOAT_EQ(unit->getSizeRate(), 2.1f);
    EXPECT_EQ(preview->getBackGround()->getColorLayer()->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(stripX(preview), -640.0f);
    EXPECT_EQ(preview->getControllersBase()->getChildrenCount(), 4u);

    // Past the last unit the page has none: the unit on show stays, its skeleton with it.
    _touch.tap(centreOf(bar->getNextUnitButton()));
    // The page is asked again even at the end of its list, and its record with id 0 is what keeps
    // the current unit on show.
    EXPECT_EQ(_page.steps, (std::vector<int>{1, 1}));
    EXPECT_EQ(preview->getUnitData().m_card_id, 10012);
    EXPECT_EQ(bar->getUnitNameLabel()->getString(), "Iron Blade");
    EXPECT_EQ(cachedSkeletons(), (std::vector<std::string>{"10012"}));

    _touch.tap(centreOf(bar->getPrevUnitButton()));
    EXPECT_EQ(_page.steps, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(preview->getUnitData().m_card_id, 10011);
    EXPECT_EQ(bar->getIndexLabel()->getString(), "0001/0002");
    EXPECT_EQ(cachedSkeletons(), (std::vector<std::string>{"10011"}));
    // Two taps on next and one on previous; the refused one clicks as well.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(QOXMotionPlayerPreviewTest, UnitPagingStopsOnlyAtOwnedUnitsWhoseMotionIsReleased)
{
    // Neither put on the scene nor given a unit, because the check asks only about the item passed
    // in.
    QOXMotionPlayerPreview* preview = QOXMotionPlayerPreview::create();
    ASSERT_NE(preview, nullptr);
    struct Case {
        const char* what;
        Contents* item;
        bool matched;
    };
    auto collected = [](bool owned, int motionStatus) {
        QOXCollectionUnit* unit = QOXCollectionUnit::create(10011);
        unit->setHasStatus(owned);
        unit->setMotionUsableStatus(motionStatus);
        return unit;
    };
    // Owned like the matching unit, so the refusal can only come from its type.
    QOXUnit* plain = QOXUnit::create(10011);
    plain->setHasStatus(true);
    const Case cases[] = {
        {"nothing", nullptr, false},
        {"a unit that is no collection unit", plain, false},
        {"owned and released", collected(true, 0), true},
        {"owned but locked", collected(true, QOXCollectionUnit::kLocked), false},
        {"owned with another status", collected(true, 2), false},
        {"released but not owned", collected(false, 0), false},
    };
    for (const Case& c : cases) {
        // Both calls must agree: the second and third arguments differ between them, yet the
        // verdict depends on the item alone.
        EXPECT_EQ(preview->isMatchedIndexSearch(c.item, 1, 0), c.matched) << c.what;
        EXPECT_EQ(preview->isMatchedIndexSearch(c.item, -1, 3), c.matched) << c.what;
    }
}

TEST_F(QOXMotionPlayerPreviewTest, BackTellsThePageAndLeavesIt)
{
    QOXMotionPlayerPreview* preview = open();
    ASSERT_NE(preview, nullptr);
    _touch.tap(centreOf(preview->getCommonInfo()->getBackButton()));
    EXPECT_EQ(_page.closes, 1);
    EXPECT_EQ(_page.parentAtClose, _scene) << "the page hears before the player leaves";
    EXPECT_EQ(_scene->getChildByTag(100), nullptr);
    // Leaving plays the cancel sound in place of the click, not on top of it.
    EXPECT_EQ(cancels(), 1);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(QOXMotionPlayerPreviewTest, APageThatLetsGoOfThePlayerWhileHearingTheCloseIsSafe)
{
    engine::RefPtr<QOXMotionPlayerPreview> held(open());
    ASSERT_TRUE(held);
    QOXMotionPlayerPreview* preview = held.get();
    // Drops the scene's reference and the test's own while close() is still running, so close()
    // must not rely on either to keep the player alive. held is captured by reference because the
    // callback has to empty the variable itself.
    _page.onClose = [&held](QOXMotionPlayerPreview* closing) {
        closing->removeFromParent();
        held.reset();
    };
    preview->close();
    EXPECT_EQ(_page.closes, 1);
    EXPECT_EQ(_scene->getChildByTag(100), nullptr);

    // Without a page the player simply leaves (held here, so it can still be asked after).
    engine::RefPtr<QOXMotionPlayerPreview> alone(open());
    ASSERT_TRUE(alone);
    // With the observer cleared the page hears nothing, so its count stays at the 1 from the first
    // close.
    alone->setObserver(nullptr);
    alone->close();
    EXPECT_EQ(alone->getParent(), nullptr);
    EXPECT_EQ(_page.closes, 1);
}

TEST_F(QOXMotionPlayerPreviewTest, EnteringAgainKeepsTheUnitAndThePanelsOnShow)
{
    // Between removal and the second addChild the scene holds no reference, so this one keeps the
    // player alive.
    engine::RefPtr<QOXMotionPlayerPreview> preview(open());
    ASSERT_TRUE(preview);
    QOXMotionPlayerUnit* unit = preview->getUnit();
    preview->removeFromParentAndCleanup(false);
    _scene->addChild(preview.get());
    _driver.stepFrames(1);
    // Entering a second time must not build the sub-layers again, which would leave eight children
    // here. The unit and the panels have to be the ones set up before, as no new set-up call is
    // made.
    EXPECT_EQ(preview->getChildrenCount(), 4u);
    EXPECT_EQ(preview->getUnit(), unit);
    EXPECT_EQ(preview->getControllersBase()->getChildrenCount(), 4u);
    // Its touches still arrive.
    _touch.longPress(_open, 1.1);
    EXPECT_EQ(preview->getControllersBase()->getScale(), 0.0f);
}

} // namespace
