#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of a screen-sized tree: 2,000 nodes (20 groups of 99 children under one layer-like
// node each) of which 500 run an endless move-and-turn.
void BM_SceneFrame2000Nodes500Actions(benchmark::State& state)
{
    engine::Director::resetForTests();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    int nodes = 1;
    int actions = 0;
    for (int group = 0; group < 20; ++group) {
        engine::Node* parent = engine::Node::create();
        parent->setPosition(engine::Vec2(static_cast<float>(group * 40), 100.0f));
        scene->addChild(parent, group % 3);
        ++nodes;
        for (int i = 0; i < 99 && nodes < 2000; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(32, 32));
            node->setPosition(engine::Vec2(static_cast<float>(i), static_cast<float>(i % 7) * 10.0f));
            parent->addChild(node, i % 5);
            ++nodes;
            if (actions < 500 && i % 4 == 0) {
                node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::MoveBy::create(0.5f, engine::Vec2(10, 0)), engine::RotateBy::create(0.5f, 90),
                    engine::MoveBy::create(0.5f, engine::Vec2(-10, 0)))));
                ++actions;
            }
        }
    }
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    state.counters["nodes"] = nodes;
    state.counters["actions"] = actions;
    engine::Director::resetForTests();
}

BENCHMARK(BM_SceneFrame2000Nodes500Actions);

} // namespace
