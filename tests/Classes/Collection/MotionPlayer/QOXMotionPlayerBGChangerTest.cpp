/*
 * Loads the colour changer panel from its layout, touches it through the injected touch path and
 * checks which colours reach an observer. Most tests go through load(), which puts the panel on
 * stage and then attaches a shared recorder, so a layout override has to be written before that
 * call. Swatches are reached by their index in the changer's colour list and touched at their
 * centres on screen. The last two tests cover the background layer that takes a colour and the
 * combined controller, which passes both motions and colours to one recorder.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Collection/MotionPlayer/QOXMotionPlayerBG.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColor.h"
#include "Collection/MotionPlayer/QOXMotionPlayerControllerAllInOne.h"
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerObserver.h"

#include "engine/input/Touch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hears colours and motions, as the viewer does.
class ViewerRecorder : public QOXMotionPlayerBGChangerObserver, public QOXMotionPlayerMotionChangerObserver {
public:
    void selectedColorAtChanger(QOXMotionPlayerBGChanger* changer) override
    {
        // The callback carries no colour, so the changer must have stored the new selection before
        // it notifies.
        colors.push_back(changer->getSelectedColor());
    }
    void selectedMotionAtChanger(QOXMotionPlayerMotionChanger*, int motionId) override { motions.push_back(motionId); }
    std::vector<engine::Color3B> colors;
    std::vector<int> motions;
};

class QOXMotionPlayerBGChangerTest : public MotionPlayerPanelFixture {
protected:
    QOXMotionPlayerBGChanger* load()
    {
        // show() also steps one frame, so the panel is on stage before a test touches it. The
        // recorder is attached afterwards and hears nothing from the loading itself.
        QOXMotionPlayerBGChanger* changer = show(QOXMotionPlayerBGChanger::createFromCcbi());
        if (changer != nullptr) {
            changer->setObserver(&_recorder);
        }
        return changer;
    }
    static QOXMotionPlayerBGLayerColor* swatch(QOXMotionPlayerBGChanger* changer, std::size_t index)
    {
        engine::Array* colors = changer->getColors();
        // The result is null for a missing list, for an index past the end and for an entry of
        // another class.
        if (colors == nullptr || index >= colors->count()) {
            return nullptr;
        }
        return dynamic_cast<QOXMotionPlayerBGLayerColor*>(colors->getObjectAtIndex(index));
    }

    ViewerRecorder _recorder;
};

TEST_F(QOXMotionPlayerBGChangerTest, ListsTheSwatchesOfTheGroupsTaggedFrom100InLayoutOrder)
{
    QOXMotionPlayerBGChanger* changer = load();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->getDumpClassName(), "QOXMotionPlayerBGChanger");
    ASSERT_NE(changer->getColors(), nullptr);
    // Two groups of four; the caption node (tag 1) is no group.
    ASSERT_EQ(changer->getColors()->count(), 8u);
    // Indices run on across the groups: with four swatches in each, 0 to 3 are the first group and
    // 4 to 7 the second, so 6 is the third swatch of the second group.
    EXPECT_EQ(swatch(changer, 1)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(swatch(changer, 6)->getColor(), engine::Color3B(200, 40, 40));
    // Black is reported before anything has been tapped.
    EXPECT_EQ(changer->getSelectedColor(), engine::Color3B::BLACK);
    ASSERT_NE(changer->getTouchUtils(), nullptr);
    EXPECT_FLOAT_EQ(changer->getTouchUtils()->getValidMoveDistanceAsTap(), 100.0f);
}

TEST_F(QOXMotionPlayerBGChangerTest, ATouchEndingWithinTheTapToleranceSelectsTheSwatchItBeganOn)
{
    QOXMotionPlayerBGChanger* changer = load();
    ASSERT_NE(changer, nullptr);
    const engine::Vec2 blue = centreOf(swatch(changer, 5));
    struct Case {
        const char* what;
        engine::Vec2 end;
        double seconds;
        bool selects;
    };
    // Distance and time both decide. The held touch ends exactly where it began yet selects
    // nothing after 1.2 s, while slides lasting 0.2 s still count up to 99 points.
    const Case cases[] = {
        {"a tap", blue, 0.05, true},
        // Further than the stock 20 points, well within the changer's 100.
        {"a 60-point slide", blue + engine::Vec2(60.0f, 0.0f), 0.2, true},
        {"a 99-point slide", blue + engine::Vec2(0.0f, 99.0f), 0.2, true},
        {"a 150-point drag", blue + engine::Vec2(150.0f, 0.0f), 0.2, false},
        {"a held touch", blue, 1.2, false},
    };
    for (const Case& c : cases) {
        _recorder.colors.clear();
        _touch.drag(blue, c.end, c.seconds, 1);
        _driver.stepFrames(1);
        if (c.selects) {
            // Comparing the whole vector also catches a second notification for the same touch.
            // The colour is that of the swatch under the start point, wherever the touch ended.
            EXPECT_EQ(_recorder.colors, (std::vector<engine::Color3B>{engine::Color3B(0, 0, 255)})) << c.what;
        } else {
            EXPECT_TRUE(_recorder.colors.empty()) << c.what;
        }
    }
}

TEST_F(QOXMotionPlayerBGChangerTest, ATouchBesideEverySwatchIsNotClaimed)
{
    QOXMotionPlayerBGChanger* changer = load();
    ASSERT_NE(changer, nullptr);
    QOXMotionPlayerBGLayerColor* first = swatch(changer, 0);
    // The point is given in the swatch's own coordinates, so x = -5 lies five points left of its
    // edge, whatever the layout's position.
    const engine::Vec2 beside = first->convertToWorldSpace(engine::Vec2(-5.0f, 10.0f));
    engine::RefPtr<engine::Touch> touch(new engine::Touch());
    // The RefPtr holds a reference of its own, so giving up the one from new leaves it the sole
    // owner.
    touch->release();
    touch->setTouchInfo(3, beside);
    // The handler is called directly because its return value is the claim itself, which an
    // injected touch would not show.
    EXPECT_FALSE(changer->onTouchBegan(touch.get(), nullptr));
    // One point in from the corner is already inside the swatch.
    touch->setTouchInfo(3, first->convertToWorldSpace(engine::Vec2(1.0f, 1.0f)));
    EXPECT_TRUE(changer->onTouchBegan(touch.get(), nullptr));
    // Ends the claimed touch, so that none is still in progress when the injected tap follows.
    changer->onTouchEnded(touch.get(), nullptr);

    // The touch just ended lay on a swatch and may have been recorded, so the list is emptied
    // before the tap that must stay silent.
    _recorder.colors.clear();
    _touch.tap(beside, 2);
    EXPECT_TRUE(_recorder.colors.empty());
}

TEST_F(QOXMotionPlayerBGChangerTest, WithoutAContainerTheGroupsAreTheChangersOwnChildren)
{
    // The override must exist before load() reads the layout. Here the group nodes hang directly
    // under the root, and the one tagged 5 sits between two valid groups to show that it is
    // skipped rather than ending the search.
    overrideLayout(QOXMotionPlayerBGChanger::kLayoutFile, R"({"root": {"class": "QOXMotionPlayerBGChanger",
        "children": [
          {"class": "Node", "tag": 100, "children": [
            {"class": "QOXMotionPlayerBGLayerColor", "color": [10, 20, 30], "size": [80, 60], "position": [0, 0]}]},
          {"class": "Node", "tag": 5, "children": [
            {"class": "QOXMotionPlayerBGLayerColor", "color": [1, 1, 1], "size": [80, 60], "position": [200, 0]}]},
          {"class": "Node", "tag": 101, "children": [
            {"class": "QOXMotionPlayerBGLayerColor", "color": [40, 50, 60], "size": [80, 60], "position": [400, 0]}]}
        ]}})");
    QOXMotionPlayerBGChanger* changer = load();
    ASSERT_NE(changer, nullptr);
    ASSERT_NE(changer->getColors(), nullptr);
    // Three swatches are laid out, but the one under tag 5 is not counted: tags 100 and 101 give
    // one each, so index 1 is the swatch of group 101.
    ASSERT_EQ(changer->getColors()->count(), 2u);
    EXPECT_EQ(swatch(changer, 1)->getColor(), engine::Color3B(40, 50, 60));
    _touch.tap(centreOf(swatch(changer, 0)));
    EXPECT_EQ(_recorder.colors, (std::vector<engine::Color3B>{engine::Color3B(10, 20, 30)}));
}

TEST_F(QOXMotionPlayerBGChangerTest, AnEmptyContainerLeavesNoList)
{
    overrideLayout(QOXMotionPlayerBGChanger::kLayoutFile,
                   R"({"root": {"class": "QOXMotionPlayerBGChanger", "children": [{"class": "Node", "tag": 10}]}})");
    QOXMotionPlayerBGChanger* changer = load();
    ASSERT_NE(changer, nullptr);
    // The child tagged 10 has no groups in it, and the list is then null rather than an empty
    // array, so users of getColors() must check for null.
    EXPECT_EQ(changer->getColors(), nullptr);
    // A touch must also be harmless while there is no list to search.
    _touch.tap(engine::Vec2(40.0f, 40.0f));
    EXPECT_TRUE(_recorder.colors.empty());
}

TEST_F(QOXMotionPlayerBGChangerTest, TheBackgroundTakesTheColourAndKeepsItsOpacity)
{
    QOXMotionPlayerBG* background = show(QOXMotionPlayerBG::create());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getDumpClassName(), "QOXMotionPlayerBG");
    engine::LayerColor* layer = background->getColorLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), background);
    // Colour, opacity and position are moved off the values expected below, so the checks prove
    // that setupSubLayers() resets them.
    layer->setColor(engine::Color3B::GREEN);
    layer->setOpacity(10);
    layer->setPosition(engine::Vec2(7.0f, 7.0f));
    background->setupSubLayers(engine::Size(640.0f, 400.0f));
    EXPECT_EQ(layer->getContentSize(), engine::Size(640.0f, 400.0f));
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(layer->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(layer->getOpacity(), 255);
    // A half-transparent layer shows that setColor() replaces the colour alone; at 255 a reset of
    // the opacity would go unnoticed.
    layer->setOpacity(128);
    background->setColor(engine::Color3B(200, 40, 40));
    EXPECT_EQ(layer->getColor(), engine::Color3B(200, 40, 40));
    EXPECT_EQ(layer->getOpacity(), 128);
}

TEST_F(QOXMotionPlayerBGChangerTest, TheAllInOneControllerTellsThePreviewOfMotionsAndColours)
{
    QOXMotionPlayerControllerAllInOne* controller = show(QOXMotionPlayerControllerAllInOne::createFromCcbi());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getDumpClassName(), "QOXMotionPlayerControllerAllInOne");
    QOXMotionPlayerBGChanger* changer = controller->getBGChanger();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->getParent(), controller);
    EXPECT_EQ(controller->getButtons().size(), 10u);
    EXPECT_FALSE(controller->getHighLight()->isVisible());
    ASSERT_NE(changer->getColors(), nullptr);
    ASSERT_EQ(changer->getColors()->count(), 8u);

    // One call hands the recorder to the controller for motions and to its nested changer for
    // colours, so it must implement both observer interfaces.
    controller->setPreview(&_recorder);
    EXPECT_EQ(controller->getObserver(), &_recorder);
    EXPECT_EQ(changer->getObserver(), &_recorder);
    engine::ControlButton* idle = nullptr;
    for (engine::ControlButton* button : controller->getButtons()) {
        // The button is found by its tag, so the test does not depend on the order of the list.
        // The same number comes back as the motion id: tag 2 is heard as motion 2.
        if (button->getTag() == 2) {
            idle = button;
        }
    }
    ASSERT_NE(idle, nullptr);
    _touch.tap(centreOf(idle));
    EXPECT_EQ(_recorder.motions, (std::vector<int>{2}));
    // The highlight, hidden after loading, is moved under the pressed button instead of being
    // placed by coordinates.
    EXPECT_EQ(controller->getHighLight()->getParent(), idle);
    // Index 7 is the last of the eight swatches; the tap shows that the changer still gets touches
    // when nested in the controller.
    _touch.tap(centreOf(swatch(changer, 7)));
    EXPECT_EQ(_recorder.colors, (std::vector<engine::Color3B>{engine::Color3B(240, 200, 60)}));
}

} // namespace
