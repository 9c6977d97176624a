#include "BattleRoadFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Scene/KWScene.h"
#include "support/TextEdit.h"

#include "engine/director/Director.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using wholebattle::BattleRoadTest;
using wholebattle::DumpTree;

// Of one frame: whether the loading screen was among the battle's modal layers, and the battle
// step it ran in.
struct Frame {
    bool loadingScreenShown = false;
    BStepID step = BStepID::INVALID;
};

// What a road showed: every frame, and the dumps of the frames in which a loading layer of the
// kind asked for was on the stage. A road runs thousands of frames, so only those dumps are kept.
struct Road {
    std::vector<Frame> frames;
    std::vector<DumpTree> loading;
};

// A normal battle from its start document, with the server half of the pack, on a scene that shows
// the battle layer's modal layers, so that the loading screen is on the stage as in the game.
class LoadingRoadTest : public BattleRoadTest {
protected:
    // Plays the road fixture with the members added to its start document, until the first
    // wave's turns run, or to the battle's end when `toTheEnd` is set; the frames showing a loading
    // layer of the kind keep their dumps.
    Road playWith(const std::string& members, const std::string& kind, bool toTheEnd)
    {
        const std::string anchor = R"("error_cd": 0,)";
        const std::string document =
            testsupport::replaced(wholebattle::fixtureText("battle_whole.json"), anchor, anchor + " " + members + ",");
        startBattle(document, wholebattle::constantRandomList(0.5f));
        BattleLayer* layer = system()->getLayerManager()->getBattleLayer();
        engine::RefPtr<KWScene> modalHost = engine::createWithInit<KWScene>();
        if (layer == nullptr || !modalHost) {
            ADD_FAILURE() << "no battle screen";
            return {};
        }
        engine::Director::getInstance()->getRunningScene()->addChild(modalHost.get());
        layer->setManagedScene(modalHost.get());
        Road road;
        _reachedWeb = play({}, 20000, [&](long long) {
            DumpTree tree(engine::dumpTree(modalHost.get()));
            road.frames.push_back({!tree.ofKind("BattleDataSettingLayer").empty(), system()->getStep()});
            if (!tree.ofKind(kind).empty()) {
                road.loading.push_back(std::move(tree));
            }
            return toTheEnd || system()->getStep() != BStepID::BATTLE_PROGRESS_AT;
        });
        return road;
    }

    // Once gone the loading screen does not come back, and it went before the first wave's steps.
    static void expectShownOnlyWhileTheDataIsSetUp(const std::vector<Frame>& frames)
    {
        bool gone = false;
        for (const Frame& frame : frames) {
            const bool shown = frame.loadingScreenShown;
            EXPECT_FALSE(shown && gone) << "the loading screen came back";
            EXPECT_TRUE(!shown || frame.step == BStepID::INIT) << static_cast<int>(frame.step);
            gone = gone || (!shown && frame.step != BStepID::INIT);
        }
        EXPECT_TRUE(gone);
    }

    // The pictures of the sprites shown below the first node of that kind.
    static std::vector<std::string> shownPictures(const DumpTree& tree, const std::string& kind)
    {
        std::vector<std::string> pictures;
        const std::vector<int> found = tree.ofKind(kind);
        for (int i : found.empty() ? std::vector<int>{} : tree.below(found.front())) {
            const std::string image = tree.nodes()[static_cast<std::size_t>(i)].field("image");
            if (!image.empty() && tree.shown(i)) {
                pictures.push_back(image);
            }
        }
        return pictures;
    }

    // Whether a text shown anywhere in the tree begins with the prefix.
    static bool showsTextStarting(const DumpTree& tree, const std::string& prefix)
    {
        const std::vector<std::string> texts = tree.shownTexts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.starts_with(prefix); });
    }

    static bool has(const std::vector<std::string>& list, const std::string& item)
    {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    bool _reachedWeb = false;
};

TEST_F(LoadingRoadTest, TheBattleStartsBehindTheLoadingPicturesItsStartDataNames)
{
    const Road road = playWith(R"("loading_id": "3#7")", "BattleLoadingImageLayer", true);
    const std::vector<DumpTree>& loading = road.loading;
    ASSERT_GE(loading.size(), 30u) << "the picture's half-second fade-in is waited for";
    expectShownOnlyWhileTheDataIsSetUp(road.frames);
    int threes = 0;
    int sevens = 0;
    for (const DumpTree& tree : loading) {
        EXPECT_TRUE(tree.ofKind("CCBBattleLoadingIntroduction").empty());
        const std::vector<std::string> pictures = shownPictures(tree, "BattleLoadingImageLayer");
        threes += has(pictures, "images/battle_loading/3.png");
        sevens += has(pictures, "images/battle_loading/7.png");
    }
    EXPECT_GT(threes, 0);
    EXPECT_GT(sevens, 0) << "the two pictures take turns while the data is set up";
    // Before its first frame the screen was updated twice, by its host and by the battle layer.
    EXPECT_TRUE(showsTextStarting(loading.front(), "NOW LOADING ..  "));
    EXPECT_TRUE(has(shownPictures(loading.front(), "BattleLoadingImageLayer"), "images/battle_loading/7.png"));
    EXPECT_TRUE(_reachedWeb) << "the battle plays on to its end";
    EXPECT_EQ(postedFields()["result"], "1");
}

TEST_F(LoadingRoadTest, TheBattleStartsBehindTheUnitItsStartDataIntroduces)
{
    const Road road = playWith(R"("loading_character": {"m_card_id": 40034, "rare": 4, "attribute": 4, "type": "type1",
                 "name": "Gale Archer", "skill_name": "Storm Volley", "command2": "", "message": "Never misses."})",
                               "CCBBattleLoadingIntroduction", false);
    const std::vector<DumpTree>& loading = road.loading;
    ASSERT_GE(loading.size(), 30u) << "the half-second \"type1_start\" timeline is waited for";
    expectShownOnlyWhileTheDataIsSetUp(road.frames);
    const DumpTree& first = loading.front();
    EXPECT_TRUE(first.ofKind("BattleLoadingImageLayer").empty());
    const std::vector<std::string> texts = first.shownTexts();
    for (const char* text : {"Gale Archer", "Storm Volley", "1.FIGHT", "2.-", "Never misses."}) {
        EXPECT_TRUE(has(texts, text)) << text;
    }
    const std::vector<std::string> pictures = shownPictures(first, "CCBBattleLoadingIntroduction");
    for (const char* picture : {"phtml/sp/image/card/char/40034.png", "images/battle_loading/stand4.png",
                                "images/battle_loading/rarity_4.png"}) {
        EXPECT_TRUE(has(pictures, picture)) << picture;
    }
    EXPECT_FALSE(has(pictures, "phtml/sp/image/char/colle/11.png")) << "the second type's picture stays hidden";
    // The loading line gets one more dot each frame of the data set-up.
    bool twoDots = false;
    for (const DumpTree& tree : loading) {
        twoDots = twoDots || showsTextStarting(tree, "NOW LOADING ..  ");
    }
    EXPECT_TRUE(twoDots);
}

} // namespace
