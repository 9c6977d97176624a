#pragma once

#include "Garden/View/CollisionNode.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/CollisionNodeObserver.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace collisiontest {

// The names the test gave the nodes of a list, in list order.
inline std::vector<std::string> namesOf(const engine::Array* array)
{
    std::vector<std::string> names;
    if (!array) {
        return names;
    }
    for (engine::Ref* element : *array) {
        names.push_back(static_cast<engine::Node*>(element)->getName());
    }
    return names;
}

// One pass as the garden runs it every frame.
inline void runPass(CollisionNodeManager* manager)
{
    manager->updateAreaAll();
    manager->resetResultAll();
    manager->checkAll();
    manager->updateWithResultAll();
    manager->notifyCollidedIfNeededAll();
}

// Writes down every report as "<node> entered <names>", answers a fixed kind, and lets a test act
// inside a report.
class RecordingObserver : public CollisionNodeObserver {
public:
    explicit RecordingObserver(int kind = -1) : kind(kind) {}

    void collisionEntered(CollisionNode* node, engine::Array* entered) override
    {
        record(node, "entered", entered);
    }
    void collisionStayed(CollisionNode* node, engine::Array* stayed) override { record(node, "stayed", stayed); }
    void collisionExited(CollisionNode* node, engine::Array* exited) override { record(node, "exited", exited); }
    int typeOfNode(CollisionNode*) override { return kind; }

    int kind = -1;
    std::vector<std::string> reports;
    std::function<void(CollisionNode*)> onReport;

private:
    void record(CollisionNode* node, const char* what, engine::Array* array)
    {
        std::string line = node->getName() + " " + what;
        for (const std::string& name : namesOf(array)) {
            line += " " + name;
        }
        reports.push_back(line);
        if (onReport) {
            onReport(node);
        }
    }
};

// A running scene and a manager; nodes are placed by their world rectangle (anchor at the bottom
// left, directly on the scene) unless a test builds a tree of its own.
class CollisionScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::resetForTests();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        manager = CollisionNodeManager::create();
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        manager.reset();
        engine::Director::resetForTests();
    }

    // A managed node covering the rectangle, named for the lists.
    CollisionNode* place(const std::string& name, const engine::Rect& rect, engine::Node* parent = nullptr)
    {
        CollisionNode* node = CollisionNode::create(rect.size);
        node->setName(name);
        node->setAnchorPoint(engine::Vec2::ZERO);
        node->setPosition(rect.origin);
        (parent ? parent : scene)->addChild(node);
        manager->add(node);
        return node;
    }

    void pass() { runPass(manager.get()); }

    engine::Scene* scene = nullptr;
    engine::RefPtr<CollisionNodeManager> manager;
    testsupport::FrameDriver driver;
};

} // namespace collisiontest
