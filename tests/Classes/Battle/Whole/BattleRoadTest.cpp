#include "BattleRoadFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::HitPoints;
using testsupport::hitPointsAt;
using wholebattle::BattleRoadTest;
using wholebattle::DumpNode;
using wholebattle::DumpTree;
using wholebattle::RoadFrame;

// The embedded game server's battle_road_start.json, which the host plays too: Aria, Bram and Cyra
// (units 1 to 3, attack 300) against a Bog Slime (11, 170 HP) and a Mud Golem (12, 340 HP) that are
// too slow to act. Every hit does 170 (see battle_whole_expected.txt for the damage rule). The units
// act in number order, each with its first command on the first enemy standing: Aria opens with
// Blaze#Edge, a level-3 command, so with a cut-in of its name without the '#'; Bram and Cyra use
// Strike, level 1, so with its name over the executor.
struct Action {
    unsigned executor;
    unsigned target;
    const char* prelude; // the kind of node that opens the action
    const char* name;    // the text it shows
    const char* hpAfter; // the target's HP number once the hit is shown
    bool kills;
};

const Action kRoad[] = {
    {1, 11, "CharacterCutinV3Effect", "BlazeEdge", "0", true},
    {2, 12, "CharacterSerifEffect", "Strike", "170", false},
    {3, 12, "CharacterSerifEffect", "Strike", "0", true},
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

Point positionOf(const DumpNode& node)
{
    return {node.x(), node.y()};
}

bool near(const Point& a, const Point& b, float tolerance = 1.0f)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Effects and numbers stand over a character: about its middle, within its 120-point height.
bool over(const Point& point, const Point& home)
{
    return std::fabs(point.x - home.x) <= 30.0f && point.y >= home.y && point.y <= home.y + 120.0f;
}

// What the dumps showed of one action, frame after frame.
struct ActionSeen {
    unsigned executor = 0;
    Point home;
    Point targetHome;
    // The executor's motions in the order they played, repeats dropped.
    std::vector<std::string> motions;
    // How far in front of the target the executor stood when its attack began; -1 when it never
    // attacked.
    float attackGap = -1.0f;
    std::set<std::string> preludeTexts;
    bool hitOnTarget = false;
    std::set<std::string> numbersOnTarget;
    // The target's HP number and the length of its HP bar's value picture, first and last seen.
    std::string hpBefore;
    std::string hpAfter;
    float barBefore = -1.0f;
    float barAfter = -1.0f;
    int dropsOnTarget = 0;
};

class BattleRoad : public BattleRoadTest {
protected:
    // Reads one frame into the action it belongs to, or, between actions, checks that every unit
    // stands at its home.
    void see(const RoadFrame& frame)
    {
        const DumpTree tree(frame.dump);
        if (frame.step == BStepID::BATTLE_PROGRESS_AT && _unitHomes.empty()) {
            for (unsigned unit : {1u, 2u, 3u}) {
                if (const DumpNode* view = tree.view(unit)) {
                    _unitHomes[unit] = positionOf(*view);
                }
            }
        }
        seeDeaths(tree);
        const bool inAction = frame.phase != BattleActionDirector::PHASE_NONE && frame.executor != 0;
        if (!inAction) {
            _betweenActions = true;
            if (frame.step == BStepID::BATTLE_PROGRESS_AT) {
                for (const auto& [unit, home] : _unitHomes) {
                    const DumpNode* view = tree.view(unit);
                    if (view == nullptr || !near(positionOf(*view), home)) {
                        _away.push_back("unit " + std::to_string(unit) + " away in frame " +
                                        std::to_string(frame.frame));
                    }
                }
            }
            return;
        }
        if (_betweenActions) {
            _betweenActions = false;
            startAction(tree, static_cast<unsigned>(frame.executor));
        }
        seeAction(tree, _seen.back());
    }

    void startAction(const DumpTree& tree, unsigned executor)
    {
        ActionSeen seen;
        seen.executor = executor;
        const std::size_t index = _seen.size();
        if (const DumpNode* view = tree.view(executor)) {
            seen.home = positionOf(*view);
        }
        if (index < std::size(kRoad)) {
            if (const DumpNode* target = tree.view(kRoad[index].target)) {
                seen.targetHome = positionOf(*target);
            }
            const HitPoints before = hitPointsAt(tree, seen.targetHome.x, seen.targetHome.y);
            seen.hpBefore = before.number;
            seen.barBefore = before.bar;
        }
        _seen.push_back(seen);
    }

    void seeAction(const DumpTree& tree, ActionSeen& seen)
    {
        const std::size_t index = _seen.size() - 1;
        const DumpNode* executor = tree.view(seen.executor);
        if (executor == nullptr || index >= std::size(kRoad)) {
            return;
        }
        const Action& expected = kRoad[index];
        const std::string motion = executor->field("motion");
        // What it played before the action's own motions (its idling) is not the action's.
        const bool ownMotion = !seen.motions.empty() || motion == "dash-to-target";
        if (ownMotion && (seen.motions.empty() || seen.motions.back() != motion)) {
            seen.motions.push_back(motion);
            if (motion == "attack1" && seen.attackGap < 0.0f) {
                seen.attackGap = seen.targetHome.x - executor->x();
            }
        }
        seeTarget(tree, seen, expected);
    }

    static void seeTarget(const DumpTree& tree, ActionSeen& seen, const Action& expected)
    {
        for (int prelude : tree.ofKind(expected.prelude)) {
            for (const std::string& text : tree.shownTexts(prelude)) {
                seen.preludeTexts.insert(text);
            }
        }
        for (int hit : tree.ofKind("BattleCCBFxDamage")) {
            seen.hitOnTarget =
                seen.hitOnTarget ||
                (tree.shown(hit) && over(positionOf(tree.nodes()[static_cast<std::size_t>(hit)]), seen.targetHome));
        }
        for (int number : tree.ofKind("DamageValueTotalEffect")) {
            if (over(positionOf(tree.nodes()[static_cast<std::size_t>(number)]), seen.targetHome)) {
                for (const std::string& text : tree.shownTexts(number)) {
                    seen.numbersOnTarget.insert(text);
                }
            }
        }
        const HitPoints now = hitPointsAt(tree, seen.targetHome.x, seen.targetHome.y);
        seen.hpAfter = now.number;
        seen.barAfter = now.bar;
        seen.dropsOnTarget =
            std::max(seen.dropsOnTarget, tree.countBelow(tree.viewOf(expected.target), "BattleDropItemLayer"));
    }

    // The drops an enemy leaves are counted from the frame its view shows it dead.
    void seeDeaths(const DumpTree& tree)
    {
        for (unsigned enemy : {11u, 12u}) {
            const int view = tree.viewOf(enemy);
            if (view >= 0 && tree.nodes()[static_cast<std::size_t>(view)].field("motion") == "dead") {
                _dropsAfterDeath[enemy] =
                    std::max(_dropsAfterDeath[enemy], tree.countBelow(view, "BattleDropItemLayer"));
            }
        }
    }

    std::map<unsigned, Point> _unitHomes;
    std::vector<ActionSeen> _seen;
    std::vector<std::string> _away;
    std::map<unsigned, int> _dropsAfterDeath;
    bool _betweenActions = true;
};

TEST_F(BattleRoad, EachActionPlaysItsDirectionsOnTheScreenToAClear)
{
    ASSERT_TRUE(playRoad(wholebattle::serverFixtureText("battle_road_start.json"), {}, [this](const RoadFrame& frame) {
        see(frame);
    })) << "the battle reached the web scene";

    ASSERT_EQ(_seen.size(), std::size(kRoad));
    ASSERT_EQ(_unitHomes.size(), 3u);
    for (std::size_t i = 0; i < std::size(kRoad); ++i) {
        const Action& expected = kRoad[i];
        const ActionSeen& seen = _seen[i];
        SCOPED_TRACE("action " + std::to_string(i + 1) + " by unit " + std::to_string(expected.executor));
        EXPECT_EQ(seen.executor, expected.executor);
        EXPECT_TRUE(near(seen.home, _unitHomes[expected.executor])) << "it starts from its home";
        // The direction file: a dash to the target, the attack in front of it, the dash back.
        EXPECT_EQ(seen.motions, (std::vector<std::string>{"dash-to-target", "attack1", "back-dash"}));
        EXPECT_NEAR(seen.attackGap, 100.0f, 1.0f) << "it attacks from just in front of the target";
        EXPECT_EQ(seen.preludeTexts, std::set<std::string>{expected.name});
        EXPECT_TRUE(seen.hitOnTarget) << "the hit effect plays on the target";
        EXPECT_EQ(seen.numbersOnTarget, std::set<std::string>{"170"});
        EXPECT_EQ(seen.hpAfter, expected.hpAfter);
        EXPECT_NE(seen.hpBefore, seen.hpAfter);
        EXPECT_LT(seen.barAfter, seen.barBefore) << "the HP bar falls";
        EXPECT_GE(seen.dropsOnTarget, 1) << "the HP drops of the hit fall from the target";
        if (expected.kills) {
            // Dying, the enemy leaves its silver coins, its mana and its treasure box, beside the HP
            // drop of the hit, which lies there until the units collect it after the action.
            EXPECT_EQ(_dropsAfterDeath[expected.target], 4);
        }
    }
    EXPECT_EQ(_away, std::vector<std::string>{}) << "the units stand at home between actions";

    // Three hits, none answered: the combo reached 3. The rest as the rules give it.
    const std::map<std::string, std::string> fields = outcome().fields;
    const std::map<std::string, std::string> expected = {
        {"result", "1"},     {"comb", "3"},          {"damage_comb", "0"}, {"my_damage", "510"},
        {"vs_hp_rest", "0"}, {"my_hp_rest", "1800"}, {"my_alives", "111"}, {"vs_alives", "0"},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(fields.count(key) ? fields.at(key) : "<missing>", value) << key;
    }
}

} // namespace
