#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Builds a running scene holding one layer with `count` children side by side, each running an
// endless turn when `withActions`, and steps one frame so every node has entered and the release
// pool holds none of them. Returns the layer.
engine::Node* buildFlatTree(int count, bool withActions)
{
    engine::Director::resetForTests();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* layer = engine::Node::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(engine::Vec2(static_cast<float>(i % 64), static_cast<float>(i / 64)));
        layer->addChild(node);
        if (withActions) {
            node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
        }
    }
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);
    return layer;
}

// How the tree goes: its children removed one by one from the back (the layer stays), or the layer
// removed from the scene with them (exit and clean-up run through the tree, then it dies whole).
enum Teardown : int { EmptyTheLayer = 0, RemoveTheLayer = 1 };

double timeTeardown(int count, bool withActions, Teardown how)
{
    engine::Node* layer = buildFlatTree(count, withActions);
    auto start = std::chrono::steady_clock::now();
    if (how == EmptyTheLayer) {
        layer->removeAllChildren();
    } else {
        layer->removeFromParent();
    }
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

// Times tearing the tree down with clean-up: each node exits (pausing its actions), is cleaned up
// (stopping them) and dies. The anchor is the same tree without actions, torn down in the same
// iteration: "ratio" is what the actions add to a plain teardown, and "perNodeUs" shows whether
// the cost per node stays flat as the tree grows.
void BM_TeardownFlatTree(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto how = static_cast<Teardown>(state.range(1));
    double ours = 0.0;
    double anchor = 0.0;
    for (auto _ : state) {
        double seconds = timeTeardown(count, true, how);
        state.SetIterationTime(seconds);
        ours += seconds;
        anchor += timeTeardown(count, false, how);
    }
    engine::Director::resetForTests();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["oursMs"] = ours / iterations * 1e3;
    state.counters["anchorNoActionsMs"] = anchor / iterations * 1e3;
    state.counters["ratio"] = anchor > 0.0 ? ours / anchor : 0.0;
    state.counters["perNodeUs"] = ours / iterations / count * 1e6;
}

BENCHMARK(BM_TeardownFlatTree)
    ->ArgNames({"nodes", "removeTheLayer"})
    ->ArgsProduct({{1000, 4000, 16000}, {EmptyTheLayer, RemoveTheLayer}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
