#include "Classes/Title/TitleTestFixture.h"

#include "engine/render/TreeDump.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

// The first screens of a fresh install: nothing downloaded yet, so every text they show comes from
// the app package. Each is read as the player sees it, from the tree dump.
class FreshInstallTextsTest : public TitleTestFixture {
protected:
    void SetUp() override
    {
        TitleTestFixture::SetUp();
        keepOnlyThePackagedTexts();
    }

    // The alert shows a message and a caption on each button, none of them empty.
    static void expectAFilledAlert(const std::string& what, std::size_t labels)
    {
        const std::vector<std::string> texts = alertLabelTexts();
        EXPECT_EQ(texts.size(), labels) << what << ": " << ::testing::PrintToString(texts);
        for (const std::string& text : texts) {
            EXPECT_FALSE(text.empty()) << what << ": " << ::testing::PrintToString(texts);
        }
    }
};

TEST_F(FreshInstallTextsTest, TheNoticeShowsItsText)
{
    director()->runWithScene(SceneManager::sharedManager()->create(scene_def::SCENE_ATTENTION));
    _driver.stepFrames(1);
    const testsupport::DumpTree tree(engine::dumpTree(director()->getRunningScene()));
    const std::vector<int> labels = tree.ofKind("Label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_NE(tree.nodes()[static_cast<std::size_t>(labels.front())].field("text"), "");
}

TEST_F(FreshInstallTextsTest, TheConnectionErrorAlertShowsItsMessageAndButton)
{
    _server.failPath(kRegistrationPath, Fault::closeWithoutAnswer());
    TitleLayer* layer = enterTitle();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return alertOf(layer) != nullptr; }));
    expectAFilledAlert("registration failed", 2);
}

TEST_F(FreshInstallTextsTest, TheQuitAlertShowsItsQuestionAndBothButtons)
{
    storeLoginData("bG9naW4=");
    TitleLayer* layer = enterReadyTitle();
    ASSERT_NE(layer, nullptr);
    _touches.pressKey(engine::KeyCode::Back);
    ASSERT_NE(alertOf(layer), nullptr);
    expectAFilledAlert("back key", 3);
}

} // namespace
