#include "BattleRoadFixture.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/Stage/BattleStageHeaderLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using wholebattle::BattleRoadTest;
using wholebattle::DumpNode;
using wholebattle::DumpTree;
using wholebattle::RoadFrame;

// The drop sprites tell their kind by their scale while they burst: silver coins of under 50 at
// 0.4 (0.32 until their spin first resets it), mana of 12 at 0.48 and treasure boxes at 0.64 (0.8
// of their table's scales).
enum class Kind { Coin, Mana, Box, Other };

Kind kindOf(const DumpNode& sprite)
{
    const float scale = std::fabs(sprite.y("scale"));
    const auto near = [&](float value) { return std::fabs(scale - value) < 0.01f; };
    if (near(0.32f) || near(0.4f)) {
        return Kind::Coin;
    }
    if (near(0.48f)) {
        return Kind::Mana;
    }
    if (near(0.64f)) {
        return Kind::Box;
    }
    return Kind::Other;
}

bool runs(const DumpNode& node, const char* tag)
{
    return node.field("actions").find(tag) != std::string::npos;
}

using DropsHeaderBenchRoad = BattleRoadTest;

// battle_road_start.json: the Bog Slime (11) and the Mud Golem (12) each leave 30 silver coins, 12 mana
// and treasure boxes of rarity 2. Dying, each bursts 3 coins, 6 mana crystals and its boxes, which
// lie on the stage until the drop-collect step sends them to the header's counters; the counters
// then show the stage's totals.
TEST_F(DropsHeaderBenchRoad, DyingEnemiesBurstCoinsManaAndBoxesThatFlyToTheHeaderWhoseCountersShowTheTotals)
{
    std::map<Kind, int> mostBursting;
    std::map<Kind, int> mostFlying;
    // The counters' aims in the stage's space, and how close a flying item of each kind came.
    std::map<int, engine::Vec2> aims;
    std::map<Kind, float> closest = {{Kind::Coin, 1e9f}, {Kind::Mana, 1e9f}, {Kind::Box, 1e9f}};
    std::map<Kind, float> farthest;
    std::map<int, std::vector<std::string>> counterTexts;
    std::map<int, Kind> batchKinds;
    int burstsRestarted = 0;
    int coins = 0;
    int mana = 0;
    int boxes = 0;
    const auto onFrame = [&](const RoadFrame& seen) {
        BattleDataManager* data = system() ? system()->getDataManager() : nullptr;
        BattleStageData* stage = data ? data->getStageData() : nullptr;
        if (stage != nullptr) {
            coins = stage->getSilverCoinNum();
            mana = stage->getManaNum();
            boxes = stage->getTresureBoxNumAll();
        }
        BattleStageLayer* stageLayer =
            system() && system()->getLayerManager() ? system()->getLayerManager()->getStageLayer() : nullptr;
        if (stageLayer != nullptr && stageLayer->getHeaderLayer() != nullptr) {
            for (int tag : {1, 2, 3}) {
                aims[tag] = stageLayer->getHeaderLayer()->getAimPositionAtItem(tag, stageLayer);
            }
        }
        const DumpTree tree(seen.dump);
        std::map<Kind, int> bursting;
        std::map<Kind, int> flying;
        // A drop's sprites share a batch node on the stage, added in the order of the drops and
        // never moved, so a batch keeps the kind its sprites showed while they burst.
        const std::vector<int> stages = tree.ofKind("BattleStageLayer");
        int batchIndex = 0;
        for (int batch : stages.empty() ? std::vector<int>{} : tree.below(stages.front())) {
            const DumpNode& node = tree.nodes()[static_cast<std::size_t>(batch)];
            if (node.kind != "SpriteBatchNode" || tree.parentOf(batch) != stages.front()) {
                continue;
            }
            Kind& kind = batchKinds.try_emplace(batchIndex++, Kind::Other).first->second;
            for (int i : tree.below(batch)) {
                const DumpNode& sprite = tree.nodes()[static_cast<std::size_t>(i)];
                if (kind == Kind::Other && runs(sprite, "1000")) {
                    kind = kindOf(sprite);
                }
                if (runs(sprite, "1000") && sprite.visible()) {
                    ++bursting[kind];
                }
                if (runs(sprite, "1001")) {
                    ++flying[kind];
                    const int tag = kind == Kind::Coin ? 1 : kind == Kind::Mana ? 2 : 3;
                    const float gap = std::hypot(sprite.x() - aims[tag].x, sprite.y() - aims[tag].y);
                    closest[kind] = std::min(closest[kind], gap);
                    farthest[kind] = std::max(farthest[kind], gap);
                }
            }
        }
        for (const auto& [kind, count] : bursting) {
            mostBursting[kind] = std::max(mostBursting[kind], count);
        }
        for (const auto& [kind, count] : flying) {
            mostFlying[kind] = std::max(mostFlying[kind], count);
        }
        for (int header : tree.ofKind("BattleStageHeaderLayer")) {
            for (int i : tree.below(header)) {
                const DumpNode& node = tree.nodes()[static_cast<std::size_t>(i)];
                if (node.kind == "BattleHeaderItem") {
                    const int tag = std::stoi(node.field("tag"));
                    const std::vector<std::string> texts = tree.shownTexts(i);
                    std::vector<std::string>& history = counterTexts[tag];
                    if (!texts.empty() && (history.empty() || history.back() != texts.front())) {
                        history.push_back(texts.front());
                    }
                }
                if (node.kind == "ParticleSystem" && node.field("active") == "1") {
                    ++burstsRestarted;
                }
            }
        }
    };
    ASSERT_TRUE(playRoad(wholebattle::serverFixtureText("battle_road_start.json"), {}, onFrame));

    EXPECT_EQ(mostBursting[Kind::Coin], 3) << "three coins burst from a dying enemy";
    EXPECT_EQ(mostBursting[Kind::Mana], 6) << "six mana crystals from 12 mana";
    EXPECT_GE(mostBursting[Kind::Box], 1);
    EXPECT_GE(mostFlying[Kind::Coin], 3);
    EXPECT_GE(mostFlying[Kind::Mana], 6);
    EXPECT_GE(mostFlying[Kind::Box], 1);
    // The flying items close in on their counters' aims: last seen within a few frames' flight.
    for (const Kind kind : {Kind::Coin, Kind::Mana, Kind::Box}) {
        EXPECT_GT(farthest[kind], 200.0f) << static_cast<int>(kind);
        EXPECT_LT(closest[kind], 0.15f * farthest[kind]) << static_cast<int>(kind);
    }
    EXPECT_GT(burstsRestarted, 0) << "arrivals restart the counters' bursts";

    EXPECT_EQ(coins, 60);
    EXPECT_EQ(mana, 24);
    EXPECT_EQ(boxes, 2);
    // Each collect after an action adds the drops of the enemy that fell in it.
    EXPECT_EQ(counterTexts[1], (std::vector<std::string>{"0", "30", "60"}));
    EXPECT_EQ(counterTexts[2], (std::vector<std::string>{"0", "12", "24"}));
    EXPECT_EQ(counterTexts[3], (std::vector<std::string>{"0", std::to_string(boxes / 2), std::to_string(boxes)}));
}

// battle_whole.json: six units, Fenn (6) on the bench, Cyra (3) with 100 HP. The bench icon slides
// in from the left at the battle start; when a fielded unit falls, Fenn comes in from the bench and
// its icon backs out of the row.
TEST_F(DropsHeaderBenchRoad, TheBenchIconSlidesInAndBacksOutWhenItsUnitComesIn)
{
    std::vector<float> xs;
    bool cameIn = false;
    const auto onFrame = [&](const RoadFrame& seen) {
        const DumpTree tree(seen.dump);
        const std::vector<int> rows = tree.ofKind("BenchWarmerDisplay");
        if (rows.empty()) {
            return;
        }
        for (int i : tree.below(rows.front())) {
            const DumpNode& icon = tree.nodes()[static_cast<std::size_t>(i)];
            if (icon.kind == "BattleUnitStatusIcon") {
                if (xs.empty() || xs.back() != icon.x()) {
                    xs.push_back(icon.x());
                }
                break;
            }
        }
        BattleDataManager* data = system() ? system()->getDataManager() : nullptr;
        BattleCharacter* fenn = data ? data->getUnitByNumber(6) : nullptr;
        cameIn = cameIn || (fenn != nullptr && fenn->getEnterBattleFromBenchFlag());
    };
    ASSERT_TRUE(playRoad(wholebattle::fixtureText("battle_whole.json"), {}, onFrame));
    ASSERT_TRUE(cameIn) << "Fenn comes in from the bench";
    ASSERT_GE(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs.front(), -100.0f) << "the icon starts left of the row";
    const auto home = std::find_if(xs.begin(), xs.end(), [](float x) { return std::fabs(x) < 0.01f; });
    ASSERT_NE(home, xs.end()) << "the icon reaches its place";
    EXPECT_NEAR(*std::max_element(xs.begin(), home), 0.0f, 20.0f) << "an eased entry, overshooting a little";
    EXPECT_FLOAT_EQ(xs.back(), -200.0f) << "the icon backs out once its unit is in the battle";
}

} // namespace
