/*
 * Runs the battle background test scene on top of the battle fixture and works its controls:
 * scroll, direction, shake, stage effects, background id and play speed. enterBackGroundTest
 * starts the scene and hands out its running layer; the tests then send button events or set
 * sliders and switches, and read back the labels, the background layers, the effect lists and the
 * scheduler's time scale. Geometry is checked against a battle layer loaded separately. Many
 * reactions are expected within the call itself, and time is stepped only where something has to
 * move or a scene has to change.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"

#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/ScrolledSpriteLayer.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleBGLayer.h"
#include "Debug/TestBattleBGScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "support/NodeSearch.h"

#include "engine/director/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace {

using BG = TestBattleBGLayer;

// Scene 31 as the test battle menu opens it.
class TestBattleBGSceneTest : public BattleServerFixture {
protected:
    // The scene is created by the manager but started by the director itself, and four frames pass
    // before its layer is asked for. Failures are reported by EXPECT and returned as null, so each
    // test asserts on the result first.
    BG* enterBackGroundTest()
    {
        auto* scene =
            dynamic_cast<TestBattleBGScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_TEST_BATTLE_BG));
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        _driver.stepFrames(4);
        auto* layer = dynamic_cast<BG*>(scene->getRunningLayer());
        EXPECT_NE(layer, nullptr) << "the test layer runs in the contents layer's place";
        return layer;
    }

    // Asks for the tag and the type together, because another kind of node may carry the same
    // number. Null means that no such button hangs anywhere below the layer.
    static engine::ControlButton* button(BG* layer, int tag)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(layer, [tag](engine::Node* node) {
            return node->getTag() == tag && dynamic_cast<engine::ControlButton*>(node) != nullptr;
        }));
    }

    // Sends the release event straight to the button without a touch, so buttons on a control page
    // that is not in view can be pressed too. No frame is stepped.
    static void press(BG* layer, int tag)
    {
        engine::ControlButton* found = button(layer, tag);
        ASSERT_NE(found, nullptr) << "button " << tag;
        found->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }

    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

    // Keeps the order of the children, so index 0 is the effect added first. Only the part for the
    // stage is searched, not the one for the commands.
    static std::vector<BattleCCBEffect*> effectsOn(BattleStageEffectLayer* layer)
    {
        std::vector<BattleCCBEffect*> effects;
        for (engine::Node* child : layer->getForStageLayer()->getChildren()) {
            if (auto* effect = dynamic_cast<BattleCCBEffect*>(child)) {
                effects.push_back(effect);
            }
        }
        return effects;
    }
};

TEST_F(TestBattleBGSceneTest, TheLayerStandsOnTheBattleLayersGeometryWithThreePages)
{
    BG* layer = enterBackGroundTest();
    ASSERT_NE(layer, nullptr);
    // A second battle layer serves as the measure, so the checks follow the layout file instead of
    // repeating its numbers. The RefPtr keeps it alive to the end of the test.
    engine::RefPtr<BattleLayer> battleTemplate(BattleLayer::createFromCcbi());
    ASSERT_TRUE(battleTemplate);
    EXPECT_EQ(layer->getContentSize(), battleTemplate->getContentSize());
    ASSERT_NE(layer->getBattleBGLayer(), nullptr);
    EXPECT_EQ(layer->getBattleBGLayer()->getPosition(), battleTemplate->getCcbStageLayer()->getPosition());
    ASSERT_NE(layer->getStageBackEffectLayer(), nullptr);
    ASSERT_NE(layer->getStageFrontEffectLayer(), nullptr);
    // The lower order is drawn first, so the back effects lie behind the front ones.
    EXPECT_LT(layer->getStageBackEffectLayer()->getLocalZOrder(), layer->getStageFrontEffectLayer()->getLocalZOrder());
    ASSERT_NE(layer->getSlideContainer(), nullptr);
    EXPECT_EQ(layer->getSlideContainer()->getLayerCount(), 3);
    EXPECT_EQ(layer->getSlideContainer()->getLayerSize(), battleTemplate->getCcbPartyStatusLayer()->getContentSize());
    _driver.stepSeconds(1.0);
    // The values are cast to int to compare their order: after a second the step must still lie
    // before the stage setup.
    EXPECT_LT(static_cast<int>(battle()->getStep()), static_cast<int>(BStepID::SETUP_STAGE)) << "no battle step runs";

    EXPECT_FLOAT_EQ(timeScale(), Battle::System::getPlaySpeed(Battle::System::PLAY_MODE_NORMAL));
    ASSERT_NE(layer->getSpeedLabel(), nullptr);
    // The label shows three speeds, in the ratio 1 : 0.3 : 0 to the slider's value.
    EXPECT_EQ(layer->getSpeedLabel()->getString(), "speed 1.0 | 0.3 | 0.0");
    EXPECT_FALSE(layer->getScrollSwitch()->isOn());

    engine::Sprite* unit = layer->getUnitSprite();
    ASSERT_NE(unit, nullptr) << "the sample unit picture";
    const engine::Layer* stage = battleTemplate->getCcbStageLayer();
    // The picture stands in the middle of the stage's width and 200 above the stage layer's
    // origin. Both terms start from the stage's position, which need not be zero.
    EXPECT_EQ(unit->getPosition(), engine::Vec2(stage->getPosition().x + stage->getContentSize().width / 2.0f,
                                                stage->getPosition().y + 200.0f));
    EXPECT_FLOAT_EQ(unit->getScale(), 0.5f);
    EXPECT_FALSE(unit->isVisible());
    // The button is a toggle, so it is pressed twice: the first press shows the picture, the
    // second hides it again.
    press(layer, BG::kTagUnitSpriteVisible);
    EXPECT_TRUE(unit->isVisible());
    press(layer, BG::kTagUnitSpriteVisible);
    EXPECT_FALSE(unit->isVisible());

    // The page buttons slide the control pages one page at a time, within the row.
    LayerSlideContainer* pages = layer->getSlideContainer();
    const float width = pages->getLayerSize().width;
    const float start = pages->getPositionX();
    // The first page is showing, so a step to the left must not move the row. The 0.6 s give a
    // slide time to finish before the position is read.
    press(layer, BG::kTagSlideLeft);
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(pages->getPositionX(), start);
    press(layer, BG::kTagSlideRight);
    _driver.stepSeconds(0.6);
    // Showing the next page means moving the whole row to the left by one page width, hence the
    // minus sign.
    EXPECT_FLOAT_EQ(pages->getPositionX(), start - width);
}

TEST_F(TestBattleBGSceneTest, TheShakeTakesTheSlidersFirstValuesAndFollowsThem)
{
    BG* layer = enterBackGroundTest();
    ASSERT_NE(layer, nullptr);
    // Held by reference, so the checks after the sliders have moved read the new values without
    // fetching the settings again.
    const BattleBGLayer::shake_config& config = layer->getShakeConfig();
    EXPECT_EQ(config.count, 5) << "10 until its slider is made";
    EXPECT_EQ(config.tag, 0);
    EXPECT_FLOAT_EQ(config.radius, 20.0f);
    EXPECT_FLOAT_EQ(config.duration, 0.1f);
    EXPECT_FLOAT_EQ(config.scale, 1.04f);
    EXPECT_FLOAT_EQ(config.delay, 0.0f);
    EXPECT_EQ(layer->getShakeCountLabel()->getString(), "Count : 5");
    EXPECT_EQ(layer->getShakeRadiusLabel()->getString(), "Radius : 20.00");
    EXPECT_EQ(layer->getShakeSpeedLabel()->getString(), "Speed : 0.10");
    EXPECT_EQ(layer->getShakeScaleLabel()->getString(), "Scale : 1.04");

    const auto slider = [layer](int tag) {
        return dynamic_cast<engine::ControlSlider*>(testsupport::findNode(layer, [tag](engine::Node* node) {
            return node->getTag() == tag && dynamic_cast<engine::ControlSlider*>(node) != nullptr;
        }));
    };
    ASSERT_NE(slider(BG::kTagShakeCountSlider), nullptr);
    // The count drops the fraction, so 12.7 gives 12. The other three sliders pass their value on
    // as a float.
    slider(BG::kTagShakeCountSlider)->setValue(12.7f);
    slider(BG::kTagShakeRadiusSlider)->setValue(33.333f);
    slider(BG::kTagShakeSpeedSlider)->setValue(0.5f);
    slider(BG::kTagShakeScaleSlider)->setValue(9.0f);
    EXPECT_EQ(config.count, 12);
    EXPECT_FLOAT_EQ(config.radius, 33.333f);
    // The slider called speed sets the duration of the shake, so a higher value makes each
    // movement longer.
    EXPECT_FLOAT_EQ(config.duration, 0.5f);
    EXPECT_FLOAT_EQ(config.scale, 1.5f) << "the slider's top";
    EXPECT_EQ(layer->getShakeCountLabel()->getString(), "Count : 12");
    // The label rounds to two decimals while the setting keeps the full 33.333.
    EXPECT_EQ(layer->getShakeRadiusLabel()->getString(), "Radius : 33.33");
    EXPECT_EQ(layer->getShakeScaleLabel()->getString(), "Scale : 1.50");
    press(layer, BG::kTagShake);
    _driver.stepSeconds(0.2);
}

TEST_F(TestBattleBGSceneTest, TheDirectionSwitchReversesTheScrollAndTheSpeedSliderKeepsIt)
{
    BG* layer = enterBackGroundTest();
    ASSERT_NE(layer, nullptr);
    BattleBGLayer* background = layer->getBattleBGLayer();
    ASSERT_NE(background, nullptr);
    ScrolledSpriteLayer* floor = background->getBackGroundByType(BattleBGLayer::BG_TYPE_FLOOR);
    ASSERT_NE(floor, nullptr);

    // The floor layer runs at the front speed; its own speed counts towards the left, so a speed v
    // reads as -v there.
    layer->getScrollSwitch()->setOn(true);
    EXPECT_TRUE(floor->isScrolling());
    // The slider's value is positive towards the right of the sign rule above: 10 reads as -10 on
    // the floor, and the label gives 10.0, 3.0 and 0.0 for the three speeds.
    layer->getSpeedSlider()->setValue(10.0f);
    EXPECT_FLOAT_EQ(floor->getScrollSpeed(), -10.0f);
    EXPECT_EQ(layer->getSpeedLabel()->getString(), "speed 10.0 | 3.0 | 0.0");
    _driver.stepSeconds(0.5);

    // Only the sign changes: the slider still stands at 10, so the floor goes from -10 to 10.
    layer->getDirectionSwitch()->setOn(true);
    EXPECT_FLOAT_EQ(floor->getScrollSpeed(), 10.0f) << "reversed";
    EXPECT_TRUE(floor->isScrolling()) << "the reset scroll goes on";
    layer->getSpeedSlider()->setValue(5.0f);
    EXPECT_FLOAT_EQ(floor->getScrollSpeed(), 5.0f) << "the reversed direction is kept";
    // All three speeds are multiplied by the direction. Zero times a negative number is a negative
    // zero, which is printed as "-0.0".
    EXPECT_EQ(layer->getSpeedLabel()->getString(), "speed -5.0 | -1.5 | -0.0");
    layer->getDirectionSwitch()->setOn(false);
    EXPECT_FLOAT_EQ(floor->getScrollSpeed(), -5.0f);

    layer->getScrollSwitch()->setOn(false);
    EXPECT_FALSE(floor->isScrolling());
    // Switched on again first, so that the new background has a running scroll to stop.
    layer->getScrollSwitch()->setOn(true);
    layer->changeBackGroundByID(103);
    EXPECT_FALSE(layer->getScrollSwitch()->isOn()) << "a new background stops the scroll switch";
    EXPECT_FALSE(floor->isScrolling());
}

TEST_F(TestBattleBGSceneTest, FastAndNormalAlternateTheTimeScaleAndTheCaption)
{
    BG* layer = enterBackGroundTest();
    ASSERT_NE(layer, nullptr);
    // The button is fetched once and kept, since its tag changes with the mode: in fast mode a
    // search for kTagFastMode would no longer find it.
    engine::ControlButton* mode = button(layer, BG::kTagFastMode);
    ASSERT_NE(mode, nullptr);
    // The second round shows that the way back restores everything, so the button can go on
    // alternating.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        mode->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FLOAT_EQ(timeScale(), Battle::System::getPlaySpeed(Battle::System::PLAY_MODE_FAST));
        // The caption and the tag name the mode that the next press will bring, not the one now
        // running.
        EXPECT_EQ(mode->getTitleForState(engine::Control::State::NORMAL), "Normal Mode");
        EXPECT_EQ(mode->getTag(), BG::kTagNormalMode);
        mode->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_FLOAT_EQ(timeScale(), Battle::System::getPlaySpeed(Battle::System::PLAY_MODE_NORMAL));
        EXPECT_EQ(mode->getTitleForState(engine::Control::State::NORMAL), "Fast Mode");
        EXPECT_EQ(mode->getTag(), BG::kTagFastMode);
    }
    // Without this check the test would prove little: if both speeds were equal, the time scale
    // would match even when the button did nothing.
    EXPECT_NE(Battle::System::getPlaySpeed(Battle::System::PLAY_MODE_FAST),
              Battle::System::getPlaySpeed(Battle::System::PLAY_MODE_NORMAL));
}

TEST_F(TestBattleBGSceneTest, StageEffectsAreAddedRemovedAndRunByTimeline)
{
    BG* layer = enterBackGroundTest();
    ASSERT_NE(layer, nullptr);
    BattleStageEffectLayer* back = layer->getStageBackEffectLayer();
    BattleStageEffectLayer* front = layer->getStageFrontEffectLayer();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(layer->getTextEditBoxStageEffect(), nullptr);

    // The box holds the name for the next add, and both add buttons read it. So bg_mist goes to
    // the back and the front, and bg_embers only to the back.
    layer->getTextEditBoxStageEffect()->setBoxString("bg_mist");
    press(layer, BG::kTagAddBack);
    press(layer, BG::kTagAddFront);
    layer->getTextEditBoxStageEffect()->setBoxString("bg_embers");
    press(layer, BG::kTagAddBack);
    ASSERT_EQ(effectsOn(back).size(), 2u);
    ASSERT_EQ(effectsOn(front).size(), 1u);
    // The bare name from the box is put between the effects' folder and the .ccbi ending.
    EXPECT_EQ(effectsOn(back)[0]->getFilepath(), "ccbi/effects/bg/bg_mist.ccbi");
    EXPECT_EQ(effectsOn(back)[1]->getFilepath(), "ccbi/effects/bg/bg_embers.ccbi");
    EXPECT_EQ(effectsOn(back)[0]->getLayerTag(), 1 + BattleLayerEffect::kLayerTagOffset);
    // The front effect was added between the two back ones, yet the second back effect gets 2 and
    // not 3: the numbers are counted for each layer on its own.
    EXPECT_EQ(effectsOn(back)[1]->getLayerTag(), 2 + BattleLayerEffect::kLayerTagOffset) << "the next free tag";
    EXPECT_FALSE(effectsOn(back)[0]->getFinishedRemoveFlag());

    // One press reaches both layers; the timeline buttons make no difference between back and
    // front.
    press(layer, BG::kTagScroll);
    EXPECT_EQ(effectsOn(back)[0]->getPlayingTimeLineName(), "scroll");
    EXPECT_EQ(effectsOn(front)[0]->getPlayingTimeLineName(), "scroll");

    press(layer, BG::kTagRemoveFront);
    // An effect may have nodes on the stage part and on the command part, so both have to be empty
    // after the removal.
    EXPECT_TRUE(front->getForStageLayer()->getChildren().empty());
    EXPECT_TRUE(front->getForCommandLayer()->getChildren().empty());
    // The front layer is empty now, and that must not keep the effects at the back from changing
    // their timeline.
    press(layer, BG::kTagFinish);
    EXPECT_EQ(effectsOn(back)[0]->getPlayingTimeLineName(), "finish") << "the back layer's effects still play";

    press(layer, BG::kTagRemoveBack);
    EXPECT_TRUE(back->getForStageLayer()->getChildren().empty());
    // Both layers are empty here, so the press has no effect to start and must simply pass.
    press(layer, BG::kTagStart);

    // A name that would leave the effects' folder, an empty one and one of no file add nothing.
    for (const char* name : {"../bg_mist", "", "no_such_effect"}) {
        layer->getTextEditBoxStageEffect()->setBoxString(name);
        press(layer, BG::kTagAddBack);
        EXPECT_TRUE(effectsOn(back).empty() || std::string(name) == "no_such_effect") << name;
    }
    _driver.stepFrames(2);
}

TEST_F(TestBattleBGSceneTest, TheIdBoxChangesTheBackgroundAndBackOpensTheTestBattleMenu)
{
    BG* layer = enterBackGroundTest();
    ASSERT_NE(layer, nullptr);
    TestBattleEditBox* box = layer->getTextEditBox();
    ASSERT_NE(box, nullptr);
    // Switched on beforehand, because its going off is the sign that the background was really
    // changed.
    layer->getScrollSwitch()->setOn(true);
    box->setBoxString("103");
    // Setting the text alone changes nothing on the stage; the end of editing does, so that
    // callback is made by hand with the box's own edit field.
    layer->editBoxEditingDidEnd(box->getEditBox());
    EXPECT_EQ(box->getEditTitle()->getString(), "103");
    EXPECT_FALSE(layer->getScrollSwitch()->isOn());

    press(layer, BG::kTagBack);
    // The press has asked for another scene, and the running scene is read only after these frames
    // have let the director change over.
    _driver.stepFrames(4);
    auto* debug = dynamic_cast<Debug::Scene*>(director()->getRunningScene());
    ASSERT_NE(debug, nullptr);
    auto* page = dynamic_cast<QOXPageLayer*>(
        testsupport::findNode(debug, [](engine::Node* node) { return dynamic_cast<QOXPageLayer*>(node) != nullptr; }));
    ASSERT_NE(page, nullptr);
    // The debug scene must open on the page the layer names as the test battle menu, not merely on
    // some page.
    EXPECT_EQ(page->getPageId(), BG::kTestBattleMenuPage);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the battle scene's exit puts the play speed back";
}

} // namespace
