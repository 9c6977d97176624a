#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/DebugEventSummarySelectScene.h"
#include "Debug/DebugIdSelectScene.h"
#include "Debug/DebugSpeakSelectScene.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

class DebugIdSelectBackTest : public DebugSceneTestFixture {};

// Back leaves each picker for the debug menu it was opened from.
TEST_F(DebugIdSelectBackTest, BackOpensThePickersDebugPage)
{
    const struct {
        scene_def::SceneId picker;
        int page;
    } cases[] = {{scene_def::SCENE_DEBUG_SPEAK_SELECT, DebugSpeakSelectScene::kBackPage},
                 {scene_def::SCENE_DEBUG_EVENT_SUMMARY_SELECT, DebugEventSummarySelectScene::kBackPage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        KWScene* picker = SceneManager::sharedManager()->replace(c.picker);
        ASSERT_NE(picker, nullptr);
        _driver.stepFrames(2);
        ASSERT_EQ(shownScene(), picker);
        auto* back = dynamic_cast<engine::ControlButton*>(picker->getChildByTag(DebugIdSelectScene::kBackTag));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getTitleForState(engine::Control::State::NORMAL), "Back");
        ASSERT_TRUE(_touches.tap(back));
        EXPECT_NE(waitForPage(c.page), nullptr);
        EXPECT_NE(debugScene(), nullptr);
    }
}

} // namespace
