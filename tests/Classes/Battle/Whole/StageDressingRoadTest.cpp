#include "BattleRoadFixture.h"

#include "Core/File/KWFileUtils.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using wholebattle::BattleRoadTest;
using wholebattle::DumpNode;
using wholebattle::DumpTree;
using wholebattle::RoadFrame;

// The pictures of the two background effects' layouts.
const char* const kMist = "images/battle_bg/fx_mist.png";
const char* const kEmbers = "images/battle_bg/fx_embers.png";

// The road battle dressed: battle_road_dressing.json is the road battle with the background
// effects "bg_mist" behind the characters and "bg_embers" in front of them, and the units' attack
// (direction file 101) shakes the background on its hit, as shake_commands/101.plist (the pack's
// file with a "BG" shake) asks. The writable folder is searched first, so that file wins.
class StageDressingRoad : public BattleRoadTest {
protected:
    void SetUp() override
    {
        BattleRoadTest::SetUp();
        const std::filesystem::path folder = std::filesystem::path(KWFileUtils::writablePathForApp()) / "commands";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(testData("Battle/shake_commands/101.plist"), folder / "101.plist",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The node's direct children of a kind.
    static std::vector<int> childrenOfKind(const DumpTree& tree, int parent, const std::string& kind)
    {
        std::vector<int> found;
        for (int i : tree.below(parent)) {
            if (tree.parentOf(i) == parent && tree.nodes()[static_cast<std::size_t>(i)].kind == kind) {
                found.push_back(i);
            }
        }
        return found;
    }

    // The first sprite below the node that shows the picture, or -1.
    static int pictureBelow(const DumpTree& tree, int parent, const std::string& picture)
    {
        for (int i : tree.below(parent)) {
            if (tree.nodes()[static_cast<std::size_t>(i)].field("image") == picture) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(StageDressingRoad, TheBackgroundScrollsAndShakesStageEffectsShowOnTheirLayersAndHitsCountUp)
{
    std::vector<float> floorXsInMovie;
    std::vector<float> mistXsInMovie;
    std::vector<std::string> shakePositions;
    bool shakeBetweenActions = false;
    int mistBehind = 0;
    int embersInFront = 0;
    std::vector<int> hits;
    long long movieStart = -1;
    const auto onFrame = [&](const RoadFrame& seen) {
        const DumpTree tree(seen.dump);
        const std::vector<int> backgrounds = tree.ofKind("BattleBGLayer");
        if (backgrounds.empty()) {
            return;
        }
        const int bg = backgrounds.front();
        // The layers by type, 0 to 3: the floor is the last one.
        const std::vector<int> layers = childrenOfKind(tree, bg, "ScrolledSpriteLayer");
        const std::vector<int> effectLayers = tree.ofKind("BattleStageEffectLayer");
        // The movie starts with the stage-information step; the stage scrolls for 3.8 seconds.
        if (seen.step == BStepID::SETUP_STAGE_INFO && movieStart < 0) {
            movieStart = seen.frame;
        }
        const bool inMovie = movieStart >= 0 && seen.frame < movieStart + 200;
        if (inMovie && layers.size() == 4) {
            for (int i : tree.below(layers.back())) {
                if (tree.nodes()[static_cast<std::size_t>(i)].kind == "Sprite") {
                    floorXsInMovie.push_back(tree.nodes()[static_cast<std::size_t>(i)].x());
                    break;
                }
            }
            const int mist = effectLayers.empty() ? -1 : pictureBelow(tree, effectLayers.front(), kMist);
            if (mist >= 0) {
                mistXsInMovie.push_back(tree.nodes()[static_cast<std::size_t>(mist)].x());
            }
        }
        // The back stage-effect layer is drawn before the characters, the front one after them.
        if (effectLayers.size() == 2) {
            mistBehind += pictureBelow(tree, effectLayers[0], kMist) >= 0 ? 1 : 0;
            embersInFront += pictureBelow(tree, effectLayers[1], kEmbers) >= 0 ? 1 : 0;
        }
        for (int sprite : childrenOfKind(tree, bg, "Sprite")) {
            const DumpNode& node = tree.nodes()[static_cast<std::size_t>(sprite)];
            if (node.field("tag") != "100") {
                continue;
            }
            if (seen.step == BStepID::BATTLE_IN_ACTION) {
                shakePositions.push_back(node.field("pos"));
            } else {
                shakeBetweenActions = true;
            }
        }
        for (int combo : tree.ofKind("BattleComboLayer")) {
            const std::vector<std::string> texts = tree.shownTexts(combo);
            if (texts.size() == 2 && texts[0] == "HIT") {
                const int count = std::atoi(texts[1].c_str());
                if (hits.empty() || hits.back() != count) {
                    hits.push_back(count);
                }
            }
        }
    };
    ASSERT_TRUE(playRoad(wholebattle::fixtureText("battle_road_dressing.json"), {}, onFrame));

    ASSERT_GE(floorXsInMovie.size(), 10u) << "the stage-start movie shows the floor";
    EXPECT_LT(floorXsInMovie.back(), floorXsInMovie.front()) << "the floor scrolls to the left in the movie";
    ASSERT_GE(mistXsInMovie.size(), 10u);
    EXPECT_LT(mistXsInMovie.back(), mistXsInMovie.front()) << "the background effects run their scroll timeline";

    EXPECT_GT(mistBehind, 0) << "the back effect plays behind the characters";
    EXPECT_GT(embersInFront, 0) << "the front effect plays in front of them";

    ASSERT_FALSE(shakePositions.empty()) << "a hit that asks for it shakes the background";
    EXPECT_GT(std::set<std::string>(shakePositions.begin(), shakePositions.end()).size(), 2u)
        << "the shake moves the picture around the centre";
    EXPECT_FALSE(shakeBetweenActions) << "a shake ends with its action";

    ASSERT_GE(hits.size(), 2u) << "the counter shows consecutive hits";
    EXPECT_EQ(hits.front(), 1);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_TRUE(hits[i] == hits[i - 1] + 1 || hits[i] == 1) << "hit " << i << ": " << hits[i];
    }
    EXPECT_GE(*std::max_element(hits.begin(), hits.end()), 2);
}

} // namespace
