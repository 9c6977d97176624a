#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A frame of the engine (actions, schedules, the visit of the tree) should take at most 1 ms even
// for a tree ten times a screen's, so the rest of the 16.7 ms frame stays the game's.
constexpr double kGoalMs = 1.0;

// One frame of a tree of `nodes` nodes (groups of 99 children under one layer-like node each) of
// which `actions` run an endless move-and-turn (every fourth child of a group, so 25 a group at
// most): 2,000 nodes and 500 actions are a screen; 20,000 and 5,000 ten of them at once.
void BM_SceneFrame(benchmark::State& state)
{
    const auto wantedNodes = static_cast<int>(state.range(0));
    const auto wantedActions = static_cast<int>(state.range(1));
    engine::Director::resetForTests();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    int nodes = 1;
    int actions = 0;
    for (int group = 0; nodes < wantedNodes; ++group) {
        engine::Node* parent = engine::Node::create();
        parent->setPosition(engine::Vec2(static_cast<float>(group % 20 * 40), 100.0f));
        scene->addChild(parent, group % 3);
        ++nodes;
        for (int i = 0; i < 99 && nodes < wantedNodes; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(32, 32));
            node->setPosition(engine::Vec2(static_cast<float>(i), static_cast<float>(i % 7) * 10.0f));
            parent->addChild(node, i % 5);
            ++nodes;
            if (actions < wantedActions && i % 4 == 0) {
                node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::MoveBy::create(0.5f, engine::Vec2(10, 0)), engine::RotateBy::create(0.5f, 90),
                    engine::MoveBy::create(0.5f, engine::Vec2(-10, 0)))));
                ++actions;
            }
        }
    }
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const double perFrame = state.iterations() > 0 ? ms / static_cast<double>(state.iterations()) : 0.0;
    state.counters["nodes"] = nodes;
    state.counters["actions"] = actions;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["ratio_to_goal"] = perFrame / kGoalMs;
    engine::Director::resetForTests();
}

BENCHMARK(BM_SceneFrame)->ArgNames({"nodes", "actions"})->Args({2000, 500})->Args({20000, 5000});

} // namespace
