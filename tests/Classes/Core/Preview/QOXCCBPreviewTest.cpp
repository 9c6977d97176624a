/*
 * Plays ccbi files in a QOXCCBPreview and checks which contents it shows, when it counts as
 * finished and which ends its observer hears of. The fixture puts one preview with a recording
 * observer into a scene; a test calls play() and then steps the driver until a condition holds or
 * the step limit runs out. The recorded names are compared after that stepping, so they show both
 * the number and the order of the reports.
 */
#include "Classes/Core/Preview/PreviewTestFixture.h"

#include "Core/Preview/QOXCCBPreview.h"
#include "Core/Preview/QOXCCBPreviewObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down each end a preview reports.
class PreviewEnds : public QOXCCBPreviewObserver {
public:
    bool completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName) override
    {
        previews.push_back(preview);
        names.push_back(lastTimelineName);
        return true;
    }
    std::vector<QOXCCBPreview*> previews;
    std::vector<std::string> names;
};

class QOXCCBPreviewTest : public PreviewTestFixture {
protected:
    void SetUp() override
    {
        PreviewTestFixture::SetUp();
        _preview = QOXCCBPreview::create();
        ASSERT_NE(_preview, nullptr);
        _preview->setObserver(&_ends);
        _scene->addChild(_preview);
    }

    // The tag of the contents on show; -1 without one.
    int shownTag() const
    {
        // Two children at once also read as -1, so a tag proves that the old contents left when
        // the new ones came.
        if (_preview->getChildrenCount() != 1) {
            return -1;
        }
        return dynamic_cast<QOXCCBPreviewContents*>(_preview->getChildren()[0]) != nullptr
                   ? _preview->getChildren()[0]->getTag()
                   : -1;
    }

    QOXCCBPreview* _preview = nullptr;
    // The preview is handed the plain address of this member, so it has to stay in place while the
    // preview is stepped.
    PreviewEnds _ends;
};

TEST_F(QOXCCBPreviewTest, FollowsTheNextPathChainAndReportsOnlyTheLastFilesEnd)
{
    _preview->play("chain_first.ccbi");
    EXPECT_EQ(shownTag(), 1);
    EXPECT_FALSE(_preview->isFinished());
    EXPECT_EQ(_audio->musicPath(), "sounds/bgm/first.mp3");

    // "intro" ends after 0.5 s: the second file takes the first one's place, without a report.
    ASSERT_TRUE(_driver.stepUntil([&] { return shownTag() == 2; }, 60));
    EXPECT_TRUE(_ends.names.empty());
    EXPECT_FALSE(_preview->isFinished());

    // "appear" chains into "outro", whose end is the end of the chain.
    ASSERT_TRUE(_driver.stepUntil([&] { return _preview->isFinished(); }, 120));
    EXPECT_EQ(_ends.names, std::vector<std::string>{"outro"});
    EXPECT_EQ(_ends.previews, std::vector<QOXCCBPreview*>{_preview});
    // Another second of stepping shows that a finished preview does not report its end again.
    _driver.stepSeconds(1.0);
    EXPECT_EQ(_ends.names.size(), 1u);
}

struct UnreadableCase {
    const char* label;
    std::string path;
    // The last timeline the end reports.
    std::string lastTimeline;
};

class UnreadableFileTest : public QOXCCBPreviewTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, FinishesThePreviewAndReportsItsEnd)
{
    _preview->play(GetParam().path);
    ASSERT_TRUE(_driver.stepUntil([&] { return _preview->isFinished(); }, 120));
    EXPECT_EQ(_ends.names, std::vector<std::string>{GetParam().lastTimeline});
    EXPECT_EQ(_preview->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("cannot be played"));
}

// In the last case the first file does play: its timeline "only" ends, the next path then fails,
// and the end carries the name of the timeline that ran.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFileTest,
                         ::testing::Values(UnreadableCase{"MissingFile", "no_such_file.ccbi", ""},
                                           UnreadableCase{"NotAContents", "plain_layer.ccbi", ""},
                                           UnreadableCase{"MissingNextPath", "chain_broken.ccbi", "only"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(QOXCCBPreviewTest, PlayingAgainReplacesTheContentsAndClearsTheFinishedFlag)
{
    _preview->play("short.ccbi");
    ASSERT_TRUE(_driver.stepUntil([&] { return _preview->isFinished(); }, 60));
    _preview->play("long.ccbi");
    // No step runs between play() and this check, so play() itself has to clear the flag.
    EXPECT_FALSE(_preview->isFinished());
    EXPECT_EQ(shownTag(), 5);
    ASSERT_TRUE(_driver.stepUntil([&] { return _preview->isFinished(); }, 120));
    EXPECT_EQ(_ends.names, (std::vector<std::string>{"short_end", "long_end"}));
}

TEST_F(QOXCCBPreviewTest, APreviewWithoutObserverStillFinishes)
{
    _preview->setObserver(nullptr);
    _preview->play("short.ccbi");
    ASSERT_TRUE(_driver.stepUntil([&] { return _preview->isFinished(); }, 60));
    // Called by hand, the reporting path runs once more with no observer set, and it must cope
    // with a null argument as well.
    _preview->completedAllTimeLine(nullptr);
    EXPECT_TRUE(_ends.names.empty());
}

} // namespace
