/*
 * Checks how the shared resolution manager turns the director's frame size into a design size and
 * a resource folder. A test sets a frame on the director, runs the set-up with a policy, then
 * reads the outcome from both the manager and the director, because the set-up changes each of
 * them. Both are process-wide singletons, so the fixture wipes them before and after a test.
 */
#include "Core/Text/MultiResorutionManager.h"

#include "Resource/ResourcesManager.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Director;
using engine::ResolutionPolicy;

class MultiResorutionManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        ResourcesManager::Destroy();
        MultiResorutionManager::Destroy();
    }
    void TearDown() override
    {
        MultiResorutionManager::Destroy();
        ResourcesManager::Destroy();
        Director::resetForTests();
    }
};

struct FrameCase {
    float width;
    float height;
    float designHeight;
    const char* directory;
};

TEST_F(MultiResorutionManagerTest, TheFrameChoosesTheDesignHeightAndTheResourceGroup)
{
    // Width over height decides the design height: 640 / 1136 is about 0.5634, so 641 / 1136,
    // about 0.5643, already falls to 960. The folder does not follow that ratio: 320 x 568 is tall
    // and still gets the small group.
    const std::vector<FrameCase> cases = {
        {1080.0f, 1920.0f, 1136.0f, "resources-large"}, // 0.5625 is at most 640 / 1136
        {768.0f, 1024.0f, 960.0f, "resources-large"},
        {640.0f, 1136.0f, 1136.0f, "resources-large"},  // exactly the ratio counts as tall
        {641.0f, 1136.0f, 960.0f, "resources-large"},
        {320.0f, 480.0f, 960.0f, "resources-small"},
        {320.0f, 568.0f, 1136.0f, "resources-small"},
    };
    for (const FrameCase& c : cases) {
        Director::getInstance()->setFrameSize({c.width, c.height});
        // The manager is not destroyed between cases, so each set-up has to replace the sizes and
        // folder chosen by the one before.
        MultiResorutionManager* manager = MultiResorutionManager::sharedManager();
        manager->setupMultiResorutionParameters(static_cast<int>(ResolutionPolicy::FixedWidth));
        EXPECT_EQ(manager->designSize().width, 640.0f) << c.width << "x" << c.height;
        EXPECT_EQ(manager->designSize().height, c.designHeight) << c.width << "x" << c.height;
        EXPECT_EQ(Director::getInstance()->getDesignResolutionSize().height, c.designHeight);
        EXPECT_EQ(Director::getInstance()->getResolutionPolicy(), ResolutionPolicy::FixedWidth);
        ASSERT_NE(manager->resourceDirectoryName(), nullptr);
        EXPECT_EQ(manager->resourceDirectoryName()->getString(), c.directory) << c.width;
    }
}

TEST_F(MultiResorutionManagerTest, NothingIsChosenBeforeTheSetUp)
{
    MultiResorutionManager* manager = MultiResorutionManager::sharedManager();
    EXPECT_EQ(manager->designSize().width, 0.0f);
    EXPECT_EQ(manager->designSize().height, 0.0f);
    EXPECT_EQ(manager->resourceDirectoryName(), nullptr);
    EXPECT_EQ(manager->resorutionGroupSize().width, 0.0f);

    Director::getInstance()->setFrameSize({768.0f, 1024.0f});
    manager->setupMultiResorutionParameters(static_cast<int>(ResolutionPolicy::ShowAll));
    EXPECT_EQ(Director::getInstance()->getResolutionPolicy(), ResolutionPolicy::ShowAll);
    // The group size is a value apart from the design size: the table above gives this same frame
    // a design height of 960, while the group stays 1136 high.
    EXPECT_EQ(manager->resorutionGroupSize().width, 640.0f);
    EXPECT_EQ(manager->resorutionGroupSize().height, 1136.0f);
}

} // namespace
