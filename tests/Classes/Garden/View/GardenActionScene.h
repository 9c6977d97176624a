#pragma once

#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionActor.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenObjectParameter.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace gardenactiontest {

// The class of the action as a (mangled) name, "null" for none, so that failures print it.
inline std::string classOf(const GardenAction* action)
{
    return action ? typeid(*action).name() : "null";
}
template <typename T> std::string classNamed()
{
    return typeid(T).name();
}

// The tag a garden object runs its action sequences under.
constexpr int kSequenceTag = 100;

// An actor of the test's own: it writes down every start and finish it is asked for and, when
// told to, does what a garden object does with them: set the parameter up, run the sequence on its
// node, and play the successor when an action ends.
class RecordingActor : public GardenActionActor {
public:
    struct Call {
        std::string what; // "start" or "finish"
        GardenActionDirector* director;
        GardenAction* action;
    };

    void startAction(GardenActionDirector* director, GardenAction* action) override
    {
        calls.push_back({"start", director, action});
        if (node == nullptr) {
            return;
        }
        action->setupParameter(parameter);
        node->stopActionByTag(kSequenceTag);
        engine::Sequence* sequence = action->createSequence(parameter->parameter);
        sequence->setTag(kSequenceTag);
        node->runAction(sequence);
    }
    void finishAction(GardenActionDirector* director, GardenAction* action) override
    {
        calls.push_back({"finish", director, action});
        if (!chain) {
            return;
        }
        if (action->hasNextAction()) {
            director->playById(action->getNextActionID());
        } else {
            director->playRandom();
        }
    }

    std::vector<std::string> kinds() const
    {
        std::vector<std::string> list;
        for (const Call& call : calls) {
            list.push_back(call.what);
        }
        return list;
    }

    std::vector<Call> calls;
    // Set both to run sequences; set chain to play successors.
    engine::Node* node = nullptr;
    GardenObjectParameter* parameter = nullptr;
    bool chain = false;
};

// A running scene, a parameter and the random source put back to a known state around each case.
class GardenActionScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::resetForTests();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Random::holdAtMiddle(false);
        engine::Random::srand48(0);
        parameter = GardenObjectParameter::create();
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        engine::Random::holdAtMiddle(false);
        parameter.reset();
        engine::Director::resetForTests();
    }

    engine::Scene* scene = nullptr;
    engine::RefPtr<GardenObjectParameter> parameter;
    testsupport::FrameDriver driver;
};

} // namespace gardenactiontest
