/*
 * Tests how the tutorial battle is entered and what the tutorial layer changes on the battle
 * screen. The scene test first dirties the state that outlives a scene (the saved deck, the static
 * step, the stored flag), then checks that creating the scene resets it and leaves the tutorial's
 * data manager in the shared battle system. The layer tests set up the battle data first and build
 * the layer on top of it, then read positions, visibility and touch state back from the layer's
 * parts.
 */
#include "TutorialBattleFixture.h"

#include "Battle/DeckInfo.h"
#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Battle/Stage/DragItem.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoDataManager.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Core/Scene/SceneManager.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace {

using tutotest::TutorialBattleTest;

class BattleTutoSceneTest : public TutorialBattleTest {
protected:
    // Deck 0 remembers a choice, as a normal battle leaves it.
    void rememberAChoice() const
    {
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(std::string(DH_TEST_DATA_DIR) +
                                                                                     "/Battle/sv_deck_info_03.plist");
        // A failing ASSERT leaves only this helper, not the test that called it, so the caller
        // still runs on to its own checks.
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, _dir.file("sv_deck_info_00.plist")));
        // Reading the copy back proves that it loads as deck 0. Without this, an empty map later
        // could mean a bad file instead of a cleared choice.
        ASSERT_FALSE(rememberedChoice().empty());
    }

    static engine::ValueMap rememberedChoice()
    {
        // A new DeckInfo loads the file on each call, so the result is what is stored now and not
        // what an earlier object held. A deck without select info counts as empty.
        Battle::DeckInfo deck(0);
        deck.load();
        return deck.getCommandSelectInfo() ? deck.getCommandSelectInfo()->getSelectedTagMap() : engine::ValueMap{};
    }
};

TEST_F(BattleTutoSceneTest, EachEntryStartsAtStepZeroWithoutRememberedCommands)
{
    // The second round enters again after a tutorial scene was already made, so anything the first
    // entry left behind would show.
    for (int entry = 0; entry < 2; ++entry) {
        rememberAChoice();
        // Any step but 0 works here; starting at 0, the check below would pass even if the entry
        // never touched it.
        BattleTutoScene::_step = 40;
        engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", false);
        KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_BATTLE_TUTORIAL);
        ASSERT_NE(dynamic_cast<BattleTutoScene*>(scene), nullptr) << "entry " << entry;
        EXPECT_EQ(BattleTutoScene::_step, 0) << "entry " << entry;
        EXPECT_TRUE(rememberedChoice().empty()) << "entry " << entry;
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false));
        Battle::System* system = Battle::System::sharedSystem();
        EXPECT_NE(dynamic_cast<BattleTutoDataManager*>(system->getDataManager()), nullptr) << "entry " << entry;
        EXPECT_TRUE(system->isTutorial());
    }
}

TEST_F(BattleTutoSceneTest, TheLayerShowsAtBattleStartWithUnitTwoRaisedAndTheSpeedButtonsLifted)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    // Where a normal battle layer puts unit 2.
    engine::RefPtr<BattleLayer> normal = BattleLayer::create();
    normal->setupForBattleStart();
    // The height comes from a normal layer over the same battle data, so the test fixes only the
    // tutorial's offset and not the layout's own numbers.
    const float normalY = normal->getStageLayer()->getCharacterLayerByNo(2)->getDefaultPosition().y;
    normal.reset();

    _layer = BattleTutoLayer::createFromCcbi();
    ASSERT_TRUE(_layer);
    _layer->setupForInit();
    EXPECT_FALSE(_layer->isVisible());
    ASSERT_NE(_layer->getTutoInfoLayer(), nullptr);
    EXPECT_EQ(_layer->getTutoInfoLayer()->getParent(), _layer.get());

    _layer->setupForBattleStart();
    EXPECT_TRUE(_layer->isVisible());
    BattleCharacterLayer* raised = _layer->getStageLayer()->getCharacterLayerByNo(2);
    ASSERT_NE(raised, nullptr);
    // With a normal height of 100, unit 2 must stand at 150 here.
    EXPECT_FLOAT_EQ(raised->getDefaultPosition().y, normalY + 50.0f);
    EXPECT_FALSE(_layer->getDragControllerLayer()->isVisible());
    BattleProgressController* progress = _layer->getStageLayer()->getProgressController();
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->getFastButton(), nullptr);
    EXPECT_FLOAT_EQ(progress->getFastButton()->getGlobalZOrder(), 10.0f);
}

TEST_F(BattleTutoSceneTest, AStageThatHidesTheUpperInterfaceLeavesTheSpeedButtonsAlone)
{
    std::string text = tutotest::tutorialStartText();
    // The member goes in right behind the first brace and brings its own comma, so a reply that
    // begins with a brace then begins {"head_ui": 5, and stays valid.
    text.insert(text.find('{') + 1, "\"head_ui\": 5, ");
    ASSERT_TRUE(setUpBattle(text));
    // Proves that the edit reached the stage data before the missing button is put down to it.
    ASSERT_TRUE(system()->isTutorialHideUpperUI());
    ASSERT_NE(showTutoLayer(false), nullptr);
    // Such a stage has no play-speed buttons to lift.
    BattleProgressController* progress = _layer->getStageLayer()->getProgressController();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getFastButton(), nullptr);
}

// Notes whether it takes its own touches.
class NotingDragItem : public DragItem {
public:
    void dragItemInit() override { ownTouches = false; }
    void reregisterTouchEvent() override { ownTouches = true; }
    void tappedBegan(engine::Touch*, engine::Event*) override {}
    void tappedEnded(engine::Touch*, engine::Event*) override {}
    void dragInside(engine::Touch*, engine::Event*) override {}
    void dragOutside(engine::Touch*, engine::Event*) override {}
    engine::Rect getTouchRect() override { return engine::Rect(0, 0, 10, 10); }
    engine::Vec2 getGlobalPosition() override { return engine::Vec2::ZERO; }
    // Starts true, so the false seen while the controller shows can only come from dragItemInit,
    // and the later true only from reregisterTouchEvent.
    bool ownTouches = true;
};

TEST_F(BattleTutoSceneTest, TheCommandButtonsTakeNoTouchWhileTheDragControllerShows)
{
    ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
    ASSERT_NE(showTutoLayer(false), nullptr);
    NotingDragItem item;
    _layer->getDragControllerLayer()->addDragItem(&item);
    _layer->setDragControllerVisible(true);
    EXPECT_TRUE(_layer->getDragControllerLayer()->isVisible());
    EXPECT_FALSE(item.ownTouches);
    _layer->setDragControllerVisible(false);
    EXPECT_FALSE(_layer->getDragControllerLayer()->isVisible());
    EXPECT_TRUE(item.ownTouches);
}

} // namespace
