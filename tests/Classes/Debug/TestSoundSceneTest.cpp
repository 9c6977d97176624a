/*
 * Runs the sound test scene on a written sound mapping and a recording audio backend, so that the
 * tests read what would have been played from the recorded calls. The scene opens on a choice of
 * categories, a tap there leads to a grid of tiles, and the BACK tile returns to the choice.
 * Pitch, pan and gain belong to the scene: a grid's sliders change them, its labels show them, and
 * they outlast the grid. Mapping and recorder have to be in place before the scene opens, and the
 * helpers that follow its state need openScene to have succeeded.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/TestSoundCategorySelectLayer.h"
#include "Debug/TestSoundItem.h"
#include "Debug/TestSoundLayer.h"
#include "Debug/TestSoundScene.h"
#include "support/AudioRecording.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::audioCalls;

// Three effects whose keys sort differently as text and as numbers, two music tracks and a
// file of neither kind.
const testsupport::SoundNumbers kMapping = {
    {"2", "sounds/app/se/se_002.mp3"}, {"10", "sounds/app/se/se_010.mp3"}, {"9", "sounds/web/se/se_009.mp3"},
    {"7", "sounds/bgm/bgm_007.mp3"},   {"12", "sounds/bgm/bgm_012.mp3"},   {"30", "sounds/voice/v_030.mp3"},
};

class TestSoundSceneTest : public DebugSceneTestFixture {
protected:
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        ASSERT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), kMapping, true));
        _audio = testsupport::recordAudio();
    }
    void TearDown() override
    {
        // The base fixture comes down while the recorder is still in place, so a sound call made
        // on the way still reaches it.
        DebugSceneTestFixture::TearDown();
        testsupport::stopRecordingAudio();
    }

    // Scene 32 showing the category choice.
    TestSoundScene* openScene()
    {
        _sound = dynamic_cast<TestSoundScene*>(SceneManager::sharedManager()->replace(scene_def::SCENE_TEST_SOUND));
        // A function that returns a value cannot use ASSERT, so the failure is recorded and the
        // caller asserts on the null.
        EXPECT_NE(_sound, nullptr);
        if (_sound == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(waitForState(TestSoundScene::kStateCategoriesRunning));
        return _sound;
    }
    // Steps up to 60 frames until the scene reports the state, then one more whether or not it was
    // reached. The result tells the two apart, since the extra frame alone proves nothing.
    bool waitForState(int state)
    {
        const bool reached = _driver.stepUntil([&] { return _sound->getRunningLayerId() == state; }, 60);
        _driver.stepFrames(1);
        return reached;
    }
    // Null when the layer now running is of another type, so a test also learns from it whether
    // the expected layer is showing.
    template <typename Layer> Layer* running() const { return dynamic_cast<Layer*>(_sound->getRunningLayer()); }

    // The category choice's button of that tag, tapped, then the frames of the state it asks for.
    TestSoundLayer* openGrid(int buttonTag, int runningState)
    {
        // Works only from the category choice. Null comes back when another layer is running or
        // the tap is not taken; a state that is not reached in time is recorded as a failure.
        auto* choice = running<TestSoundCategorySelectLayer>();
        EXPECT_NE(choice, nullptr);
        if (choice == nullptr || !_touches.tap(testsupport::findTagged(choice, buttonTag))) {
            return nullptr;
        }
        EXPECT_TRUE(waitForState(runningState));
        return running<TestSoundLayer>();
    }

    // Reduces the entries to their numbers, so that content and order are compared in one step.
    static std::vector<int> numbers(const std::vector<TestSoundData>& list)
    {
        std::vector<int> found;
        for (const TestSoundData& data : list) {
            found.push_back(data.mapNumber);
        }
        return found;
    }
    static std::string labelOf(TestSoundItem* item)
    {
        // The first label among the children counts. The substitute text turns a missing label
        // into a readable mismatch instead of a null access.
        for (engine::Node* child : item->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return label->getString();
            }
        }
        return "(no label)";
    }
    static std::string labelText(TestSoundLayer* grid, int tag)
    {
        auto* label = dynamic_cast<engine::Label*>(grid->getChildByTag(tag));
        return label != nullptr ? label->getString() : "(no label)";
    }
    static engine::ControlSlider* slider(TestSoundLayer* grid, int tag)
    {
        return dynamic_cast<engine::ControlSlider*>(grid->getChildByTag(tag));
    }
    // Looks a tile up by its number, not its place, because the tiles are sorted by key as text.
    // kBackNumber finds the BACK tile, and an unknown number gives null.
    static TestSoundItem* tile(TestSoundLayer* grid, int number)
    {
        for (TestSoundItem* item : grid->getItems()) {
            if (item->getMapNumber() == number) {
                return item;
            }
        }
        return nullptr;
    }
    // The point of the slider's track at that share of its width, on screen.
    static engine::Vec2 onSlider(engine::ControlSlider* control, float share)
    {
        // Share 0 is the left end and 1 the right end, at half the height. The point is made in
        // the slider's own space and then converted, since touches are given in world space.
        const engine::Size size = control->getContentSize();
        return control->convertToWorldSpace(engine::Vec2(size.width * share, size.height / 2.0f));
    }
    // Copies of the recorded calls of that name, oldest first. A result does not grow with later
    // calls, so a test asks again after each action.
    std::vector<engine::AudioCall> callsNamed(const std::string& name) const
    {
        std::vector<engine::AudioCall> found;
        for (const engine::AudioCall& call : _audio->calls()) {
            if (call.name == name) {
                found.push_back(call);
            }
        }
        return found;
    }

    engine::NullAudioBackend* _audio = nullptr;
    // Set by openScene and read without a null check by waitForState and running.
    TestSoundScene* _sound = nullptr;
};

TEST_F(TestSoundSceneTest, TheTilesFollowTheKeysAsTextWithTheBackTileLast)
{
    struct Case {
        const char* name;
        testsupport::SoundNumbers mapping;
        int category;
        std::vector<int> expected;
    };
    // As text "10" comes before "2" and "2" before "9", because the first characters decide; as
    // numbers 2 would lead. In the same way "12" comes before "7". Effects come from both the app
    // and the web folder, while the voice file under "30" belongs to neither category.
    const std::vector<Case> cases = {
        {"effects", kMapping, TestSoundData::kCategorySE, {10, 2, 9, TestSoundData::kBackNumber}},
        {"music", kMapping, TestSoundData::kCategoryBGM, {12, 7, TestSoundData::kBackNumber}},
        {"no music", {{"2", "sounds/app/se/se_002.mp3"}}, TestSoundData::kCategoryBGM, {TestSoundData::kBackNumber}},
        {"empty mapping", {}, TestSoundData::kCategorySE, {TestSoundData::kBackNumber}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), c.mapping, false));
        const std::vector<TestSoundData> list = TestSoundScene::loadSoundDataByType(c.category);
        EXPECT_EQ(numbers(list), c.expected);
        // The closing BACK entry carries the requested category too, even when no sound matched.
        for (const TestSoundData& data : list) {
            EXPECT_EQ(data.category, c.category);
        }
        EXPECT_TRUE(list.back().isBack());
        EXPECT_EQ(list.back().filePath, "-");
    }
    // The last case left an empty mapping behind, so the full one is written again before loading.
    // The lambda returns a value and therefore uses EXPECT.
    const std::vector<TestSoundData> effects = [&] {
        EXPECT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), kMapping, false));
        return TestSoundScene::loadSoundDataByType(TestSoundData::kCategorySE);
    }();
    ASSERT_EQ(effects.size(), 4u);
    EXPECT_EQ(effects[0].filePath, "sounds/app/se/se_010.mp3");

    // The resource pack's own mapping lies behind the device's: only an unreadable one is met here.
    std::ofstream(_dir.file("pack/sounds/mapping.plist")) << "not a property list";
    // The temporary stream closes at the end of its own statement, so the text is in the file
    // before this load. An unreadable mapping leaves just the BACK entry, as an empty one does.
    EXPECT_EQ(numbers(TestSoundScene::loadSoundDataByType(TestSoundData::kCategoryBGM)),
              std::vector<int>{TestSoundData::kBackNumber});
}

TEST_F(TestSoundSceneTest, AnEmptyListBuildsNoGrid)
{
    TestSoundLayer* grid = TestSoundLayer::create();
    ASSERT_NE(grid, nullptr);
    // The loader adds a BACK entry even to an empty mapping, so a list with no entries at all is
    // handed over directly here.
    grid->setupWithData({});
    EXPECT_EQ(grid->getChildrenCount(), 0u);
    EXPECT_EQ(grid->getScrollView(), nullptr);
}

TEST_F(TestSoundSceneTest, TheSceneStartsOnTheCategoryChoiceAndTheEffectGridShowsNumberedTiles)
{
    ASSERT_NE(openScene(), nullptr);
    auto* choice = running<TestSoundCategorySelectLayer>();
    ASSERT_NE(choice, nullptr);
    const std::vector<std::pair<int, std::string>> buttons = {{16, "SE"}, {17, "BGM"}, {18, "BACK"}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = dynamic_cast<engine::ControlButton*>(testsupport::findTagged(choice, buttons[i].first));
        ASSERT_NE(button, nullptr) << buttons[i].second;
        EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), buttons[i].second);
        // The buttons stand 100 apart from the top down: 860, 760 and 660.
        EXPECT_EQ(button->getPosition(), engine::Vec2(320.0f, 960.0f - 100.0f * static_cast<float>(i + 1)));
    }

    TestSoundLayer* grid = openGrid(TestSoundCategorySelectLayer::kTagSE, TestSoundScene::kStateSERunning);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getContentSize(), engine::Size(640.0f, 760.0f));
    const std::vector<TestSoundItem*>& items = grid->getItems();
    // Three effects and the BACK tile.
    ASSERT_EQ(items.size(), 4u);
    // A tile shows its key in brackets and below it the file name without folder and extension.
    const std::vector<std::string> texts = {"[10]\nse_010", "[2]\nse_002", "[9]\nse_009", "BACK"};
    // Four tiles of 150 x 100 in one row under the top of a container two rows high.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(labelOf(items[i]), texts[i]);
        EXPECT_EQ(items[i]->getCategory(), TestSoundData::kCategorySE);
        // The tiles start at x = 0, 150, 300 and 450. In a container 200 high, y = 100 is the
        // upper row.
        EXPECT_EQ(items[i]->getBoundingBox(), engine::Rect(150.0f * static_cast<float>(i), 100.0f, 150.0f, 100.0f));
    }
    auto* container = dynamic_cast<engine::LayerColor*>(items[0]->getParent());
    ASSERT_NE(container, nullptr);
    // Four tiles of 150 make the width of 600. The height counts 4 / 4 + 1 = 2 rows, so a full
    // last row is followed by an empty one.
    EXPECT_EQ(container->getContentSize(), engine::Size(600.0f, 200.0f));
    // The background is the first child, ahead of the label. Its colour sets the BACK tile apart
    // from the sound tiles.
    auto* backBackground = dynamic_cast<engine::LayerColor*>(items[3]->getChildren().front());
    auto* tileBackground = dynamic_cast<engine::LayerColor*>(items[0]->getChildren().front());
    ASSERT_NE(backBackground, nullptr);
    ASSERT_NE(tileBackground, nullptr);
    EXPECT_EQ(backBackground->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(tileBackground->getColor(), engine::Color3B(0, 0, 0));
    // Four units less than the tile in each direction, which leaves a gap between neighbours.
    EXPECT_EQ(tileBackground->getContentSize(), engine::Size(146.0f, 96.0f));

    // The labels print their values with six decimals. Untouched, pitch and gain are 1 and pan is
    // 0.
    EXPECT_EQ(labelText(grid, TestSoundLayer::kPitchLabelTag), "Pitch:1.000000");
    EXPECT_EQ(labelText(grid, TestSoundLayer::kPanLabelTag), "Pan:0.000000");
    EXPECT_EQ(labelText(grid, TestSoundLayer::kGainLabelTag), "Gain:1.000000");
    ASSERT_NE(slider(grid, TestSoundLayer::kPanSliderTag), nullptr);
    EXPECT_FLOAT_EQ(slider(grid, TestSoundLayer::kPanSliderTag)->getMinimumValue(), -1.0f);
    EXPECT_FLOAT_EQ(slider(grid, TestSoundLayer::kPitchSliderTag)->getMaximumValue(), 3.0f);
    EXPECT_EQ(slider(grid, TestSoundLayer::kGainSliderTag)->getPosition(), engine::Vec2(460.0f, 910.0f));
}

TEST_F(TestSoundSceneTest, AnEffectPlaysWithThePanOfItsSliderAndMusicPlaysPlainAndLooping)
{
    ASSERT_NE(openScene(), nullptr);
    TestSoundLayer* grid = openGrid(TestSoundCategorySelectLayer::kTagSE, TestSoundScene::kStateSERunning);
    ASSERT_NE(grid, nullptr);
    engine::ControlSlider* pan = slider(grid, TestSoundLayer::kPanSliderTag);
    ASSERT_NE(pan, nullptr);
    // The left end of the track stands for the minimum, -1. The scene's value and the label below
    // show that the tap took effect.
    _touches.tap(onSlider(pan, 0.0f));
    EXPECT_FLOAT_EQ(_sound->getPan(), -1.0f);
    EXPECT_EQ(labelText(grid, TestSoundLayer::kPanLabelTag), "Pan:-1.000000");

    ASSERT_TRUE(_touches.tap(tile(grid, 2)));
    std::vector<engine::AudioCall> effects = callsNamed("playEffect");
    ASSERT_EQ(effects.size(), 1u);
    ASSERT_EQ(effects[0].args.size(), 5u);
    EXPECT_NE(effects[0].args[0].find("sounds/app/se/se_002.mp3"), std::string::npos) << effects[0].text();
    // False means that the effect does not loop. The fourth argument is the pan from the slider;
    // the two values of 1 around it are the untouched pitch and gain.
    EXPECT_EQ(effects[0].args[1], "false");
    EXPECT_EQ(effects[0].args[2], "1");
    EXPECT_EQ(effects[0].args[3], "-1");
    EXPECT_EQ(effects[0].args[4], "1");

    // Back through the BACK tile to the music grid: the pan stays with the scene but music ignores it.
    ASSERT_TRUE(_touches.tap(tile(grid, TestSoundData::kBackNumber)));
    ASSERT_TRUE(waitForState(TestSoundScene::kStateCategoriesRunning));
    ASSERT_NE(running<TestSoundCategorySelectLayer>(), nullptr);
    TestSoundLayer* music = openGrid(TestSoundCategorySelectLayer::kTagBGM, TestSoundScene::kStateBGMRunning);
    ASSERT_NE(music, nullptr);
    // The new grid takes its slider and label values from the scene, not from the defaults, so the
    // pan set in the effect grid shows up again.
    EXPECT_FLOAT_EQ(slider(music, TestSoundLayer::kPanSliderTag)->getValue(), -1.0f);
    EXPECT_EQ(labelText(music, TestSoundLayer::kPanLabelTag), "Pan:-1.000000");
    ASSERT_EQ(music->getItems().size(), 3u);
    EXPECT_EQ(labelOf(music->getItems()[0]), "[12]\nbgm_012");
    ASSERT_TRUE(_touches.tap(tile(music, 7)));
    std::vector<engine::AudioCall> songs = callsNamed("playBackgroundMusic");
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_NE(songs[0].args[0].find("sounds/bgm/bgm_007.mp3"), std::string::npos) << songs[0].text();
    // True makes the track loop.
    EXPECT_EQ(songs[0].args[1], "true");
    // Still the one effect from before: the tap on a music tile has not gone through playEffect as
    // well.
    EXPECT_EQ(callsNamed("playEffect").size(), 1u);

    // Entering the next grid silences the music.
    const std::size_t stopsBefore = callsNamed("stopBackgroundMusic").size();
    ASSERT_TRUE(_touches.tap(tile(music, TestSoundData::kBackNumber)));
    ASSERT_TRUE(waitForState(TestSoundScene::kStateCategoriesRunning));
    ASSERT_NE(openGrid(TestSoundCategorySelectLayer::kTagSE, TestSoundScene::kStateSERunning), nullptr);
    EXPECT_GT(callsNamed("stopBackgroundMusic").size(), stopsBefore);
}

TEST_F(TestSoundSceneTest, ResetPutsTheSlidersBackWhenPressedNotWhenReleased)
{
    ASSERT_NE(openScene(), nullptr);
    TestSoundLayer* grid = openGrid(TestSoundCategorySelectLayer::kTagSE, TestSoundScene::kStateSERunning);
    ASSERT_NE(grid, nullptr);
    // Each slider goes to an end that differs from its default: pitch to 3, pan to 1 and gain to
    // 0. Otherwise a reset that missed one of them would go unnoticed.
    _touches.tap(onSlider(slider(grid, TestSoundLayer::kPitchSliderTag), 1.0f));
    _touches.tap(onSlider(slider(grid, TestSoundLayer::kPanSliderTag), 1.0f));
    _touches.tap(onSlider(slider(grid, TestSoundLayer::kGainSliderTag), 0.0f));
    EXPECT_FLOAT_EQ(_sound->getPitch(), 3.0f);
    EXPECT_FLOAT_EQ(_sound->getPan(), 1.0f);
    EXPECT_FLOAT_EQ(_sound->getGain(), 0.0f);
    EXPECT_EQ(labelText(grid, TestSoundLayer::kGainLabelTag), "Gain:0.000000");

    auto* reset = dynamic_cast<engine::ControlButton*>(grid->getChildByTag(TestSoundLayer::kResetTag));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->getPreferredSize(), engine::Size(140.0f, 70.0f));
    // The bounding box is in the grid's coordinates, so its middle is converted by the grid and
    // not by the button.
    const engine::Rect box = reset->getBoundingBox();
    const engine::Vec2 middle = grid->convertToWorldSpace(
        engine::Vec2(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f));
    // Press and release are sent separately. Scene values, sliders and labels all have to be back
    // before the finger lifts.
    _touches.began(middle);
    EXPECT_FLOAT_EQ(_sound->getPitch(), 1.0f);
    EXPECT_FLOAT_EQ(_sound->getPan(), 0.0f);
    EXPECT_FLOAT_EQ(_sound->getGain(), 1.0f);
    EXPECT_FLOAT_EQ(slider(grid, TestSoundLayer::kPitchSliderTag)->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider(grid, TestSoundLayer::kPanSliderTag)->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider(grid, TestSoundLayer::kGainSliderTag)->getValue(), 1.0f);
    EXPECT_EQ(labelText(grid, TestSoundLayer::kPitchLabelTag), "Pitch:1.000000");
    EXPECT_EQ(labelText(grid, TestSoundLayer::kPanLabelTag), "Pan:0.000000");
    EXPECT_EQ(labelText(grid, TestSoundLayer::kGainLabelTag), "Gain:1.000000");

    // Moved meanwhile, the release leaves the slider as it is.
    _sound->setPitch(2.0f);
    _touches.ended(middle);
    // A second reset on release would have brought the pitch back to 1.
    EXPECT_FLOAT_EQ(_sound->getPitch(), 2.0f);
}

TEST_F(TestSoundSceneTest, ATouchBesideATilePlaysNothing)
{
    ASSERT_NE(openScene(), nullptr);
    TestSoundLayer* grid = openGrid(TestSoundCategorySelectLayer::kTagSE, TestSoundScene::kStateSERunning);
    ASSERT_NE(grid, nullptr);
    TestSoundItem* first = tile(grid, 10);
    ASSERT_NE(first, nullptr);
    // The empty second row of the container, the strip right of the container, and the spot just
    // under the first tile.
    const engine::Rect box = first->getBoundingBox();
    // The points are in the container's space. With the first tile at (0, 100), the last one is
    // (10, 98), two units below its lower edge.
    for (const engine::Vec2& local : {engine::Vec2(75.0f, 50.0f), engine::Vec2(620.0f, 150.0f),
                                      engine::Vec2(box.origin.x + 10.0f, box.origin.y - 2.0f)}) {
        _touches.tap(first->getParent()->convertToWorldSpace(local));
    }
    // The frames give a late reaction time to show before the checks for silence.
    _driver.stepFrames(2);
    EXPECT_TRUE(callsNamed("playEffect").empty());
    EXPECT_TRUE(callsNamed("playBackgroundMusic").empty());
    // A touch taken for the BACK tile would have moved the scene on to another state.
    EXPECT_EQ(_sound->getRunningLayerId(), TestSoundScene::kStateSERunning);
}

TEST_F(TestSoundSceneTest, ATileScrolledOutOfTheViewPlaysNothingWhereItLiesUnderTheControls)
{
    // Forty effects: eleven rows, taller than the view, so the top rows lie above it.
    std::vector<std::string> keys;
    std::vector<std::string> paths;
    // Keys from 100 to 139 all have three digits, so they sort alike as text and as numbers, and
    // the tile at index i has the number 100 + i.
    for (int number = 100; number < 140; ++number) {
        keys.push_back(std::to_string(number));
        paths.push_back("sounds/app/se/se_" + std::to_string(number) + ".mp3");
    }
    testsupport::SoundNumbers many;
    // The pointers are taken only once both vectors are complete. Growth can move the strings, and
    // a c_str() taken earlier could then dangle.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        many.emplace_back(keys[i].c_str(), paths[i].c_str());
    }
    ASSERT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), many, true));
    // callsNamed reads through this pointer, so it is fetched anew after the mapping has been
    // replaced.
    _audio = testsupport::recordAudio();
    ASSERT_NE(openScene(), nullptr);
    TestSoundLayer* grid = openGrid(TestSoundCategorySelectLayer::kTagSE, TestSoundScene::kStateSERunning);
    ASSERT_NE(grid, nullptr);
    // Forty effects and the BACK tile: 41 / 4 + 1 = 11 rows.
    ASSERT_EQ(grid->getItems().size(), 41u);

    // Between the left sliders and the reset button, over a hidden tile of the third row.
    const engine::Vec2 free(305.0f, 850.0f);
    // Index 10 lies in row 10 / 4 = 2 counted from zero, the third from the top, and has the
    // number 110.
    TestSoundItem* hidden = grid->getItems()[10];
    const engine::Size size = hidden->getContentSize();
    // Makes sure that the point really lies inside the hidden tile. Without this check the silence
    // below could just mean that the tap missed it.
    ASSERT_TRUE(engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(hidden->convertToNodeSpace(free)));
    _touches.tap(free);
    EXPECT_TRUE(callsNamed("playEffect").empty());

    // Scrolled into the view, the same tile plays.
    grid->getScrollView()->setContentOffset(grid->getScrollView()->minContainerOffset());
    // The minimum offset pulls the tall container down until its top rows are in view, and the tap
    // aims at the tile's new place.
    ASSERT_TRUE(_touches.tap(hidden));
    ASSERT_EQ(callsNamed("playEffect").size(), 1u);
    EXPECT_NE(callsNamed("playEffect")[0].args[0].find("se_110.mp3"), std::string::npos);
}

TEST_F(TestSoundSceneTest, BackOnTheCategoryChoiceShowsTheTestMenu)
{
    ASSERT_NE(openScene(), nullptr);
    auto* choice = running<TestSoundCategorySelectLayer>();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(_touches.tap(testsupport::findTagged(choice, TestSoundCategorySelectLayer::kTagBack)));
    // Waits by page id, because waitForState would ask the sound scene for one of its own states.
    EXPECT_NE(waitForPage(TestSoundCategorySelectLayer::kTestMenuPageId), nullptr);
}

} // namespace
