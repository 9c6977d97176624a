/*
 * Runs the display page on a real scene and checks what it does on entering, playing and leaving.
 * Entering swaps in the page's own layout loaders and leaving puts the former ones back; in
 * between, a playback fills a container with one preview for each path, and the previews report
 * their ends to the page as their observer. The page decides from its array of previews whether
 * all of them have finished. The recording subclass keeps those answers in order, so the tests can
 * tell which report was the closing one.
 */
#include "Classes/Core/Preview/PreviewTestFixture.h"

#include "Core/Preview/Display.h"
#include "Core/Preview/QOXCCBPreview.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/LayerLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A display page that writes down the reports of its previews with its base's answer.
class RecordingDisplay : public CCCB::Display {
public:
    ENGINE_CREATE_FUNC(RecordingDisplay)

    bool completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName) override
    {
        // The base is asked before the report is stored, so each entry holds the answer as it
        // stood when that preview ended.
        const bool all = CCCB::Display::completedAllCcbi(preview, lastTimelineName);
        reports.emplace_back(lastTimelineName, all);
        return all;
    }
    std::vector<std::pair<std::string, bool>> reports;
};

class DisplayTest : public PreviewTestFixture {
protected:
    void SetUp() override
    {
        PreviewTestFixture::SetUp();
        _page = RecordingDisplay::create();
        ASSERT_NE(_page, nullptr);
    }

    // The scene is already running, so adding the page puts it on stage at once.
    void enter() { _scene->addChild(_page.get()); }

    static engine::NodeLoaderLibrary* library() { return engine::NodeLoaderLibrary::getInstance(); }

    // Gives an empty list while the page has no array yet. An object of another type shows up as
    // null rather than being dropped, so sizes still match the page's array.
    std::vector<QOXCCBPreview*> previews() const
    {
        std::vector<QOXCCBPreview*> found;
        if (_page->getPreviews() != nullptr) {
            for (engine::Ref* object : *_page->getPreviews()) {
                found.push_back(dynamic_cast<QOXCCBPreview*>(object));
            }
        }
        return found;
    }

    // Holds the page across removeFromParent, so a test can look at it afterwards and add it to
    // the scene again.
    engine::RefPtr<RecordingDisplay> _page;
};

TEST_F(DisplayTest, LoadersAreThePagesWhileItIsOnStageAndTheOldOnesAfterwards)
{
    // The menu scene's own loader under one of the names the page uses; none under the other.
    engine::RefPtr<engine::NodeLoader> scenesOwn(engine::LayerLoader::create());
    // The RefPtr keeps this loader alive while the page's own one takes its place in the library,
    // so the pointer comparisons below stay meaningful.
    library()->registerNodeLoader("MenuItemAnimationImage", scenesOwn.get());
    ASSERT_FALSE(library()->isRegistered("CCBLabelTTFSharpShadow"));

    enter();
    EXPECT_TRUE(library()->isRegistered("CCBLabelTTFSharpShadow"));
    EXPECT_NE(library()->getNodeLoader("MenuItemAnimationImage"), scenesOwn.get());
    // A preview file with image items reads while the page is on stage.
    EXPECT_NE(QOXCCBPreviewContents::createFromCcbi("steps.ccbi"), nullptr);

    // Leaving has two cases to undo: a name that had a loader gets that same loader back, and a
    // name that had none is unregistered again.
    _page->removeFromParent();
    EXPECT_EQ(library()->getNodeLoader("MenuItemAnimationImage"), scenesOwn.get());
    EXPECT_FALSE(library()->isRegistered("CCBLabelTTFSharpShadow"));

    // A second visit does the same.
    enter();
    _page->removeFromParent();
    EXPECT_EQ(library()->getNodeLoader("MenuItemAnimationImage"), scenesOwn.get());
    EXPECT_FALSE(library()->isRegistered("CCBLabelTTFSharpShadow"));
}

TEST_F(DisplayTest, EachPlaybackReplacesAllPreviewsByOnePerPath)
{
    // Before the page has entered there is nothing to play on, so the call leaves it without an
    // array of previews.
    _page->playbackOnPreview({"short.ccbi"});
    EXPECT_EQ(_page->getPreviews(), nullptr);

    enter();
    engine::Node* container = _page->getPreviewContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getContentSize(), _page->getContentSize());
    EXPECT_EQ(container->getParent(), _page.get());

    _page->playbackOnPreview({"short.ccbi", "long.ccbi"});
    const std::vector<QOXCCBPreview*> first = previews();
    ASSERT_EQ(first.size(), 2u);

    _page->playbackOnPreview({"short.ccbi", "long.ccbi", "chain_first.ccbi"});
    const std::vector<QOXCCBPreview*> second = previews();
    ASSERT_EQ(second.size(), 3u);
    // The two previews of the first playback have left the container; had they stayed, it would
    // hold 2 + 3 = 5 children.
    EXPECT_EQ(container->getChildrenCount(), 3u);
    for (QOXCCBPreview* preview : second) {
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->getParent(), container);
        EXPECT_EQ(preview->getObserver(), _page.get());
        EXPECT_EQ(preview->getChildrenCount(), 1u);
    }
    _page->removeFromParent();
    // A repeated setup, even off stage, keeps the existing container instead of building another.
    _page->setupPreviewContainer();
    EXPECT_EQ(_page->getPreviewContainer(), container);
}

TEST_F(DisplayTest, PathsArePlayedOnlyAsFarAsThereArePreviews)
{
    enter();
    // Two previews are set up by hand, so the number of paths can differ from them: with one path
    // the second preview stays empty, and with three the last path is left over and no third
    // preview is made.
    _page->setupPreview(2, _page->getPreviewContainer());
    _page->playbackOnPreview(_page->getPreviews(), {"short.ccbi"});
    ASSERT_EQ(previews().size(), 2u);
    EXPECT_EQ(previews()[0]->getChildrenCount(), 1u);
    EXPECT_EQ(previews()[1]->getChildrenCount(), 0u);
    _page->playbackOnPreview(_page->getPreviews(), {"short.ccbi", "long.ccbi", "chain_first.ccbi"});
    EXPECT_EQ(previews()[1]->getChildrenCount(), 1u);
    _page->playbackOnPreview(nullptr, {"short.ccbi"});
}

TEST_F(DisplayTest, TheLastPreviewToEndIsTheOneThatFindsAllFinished)
{
    enter();
    // The longer file comes first in the list, so the order of the reports shows that they follow
    // the ends and not the paths.
    _page->playbackOnPreview({"long.ccbi", "short.ccbi"});
    ASSERT_TRUE(_driver.stepUntil([&] { return _page->reports.size() == 2; }, 120));
    EXPECT_EQ(_page->reports, (std::vector<std::pair<std::string, bool>>{{"short_end", false}, {"long_end", true}}));
}

struct FinishedCase {
    const char* label;
    // One object a letter: 'u' an unfinished preview, 'f' a finished one, 'o' another object.
    std::string objects;
    bool all;
};

// Joins the page fixture with the cases, because previews need the engine that the fixture sets
// up.
class FinishAllTest : public DisplayTest, public ::testing::WithParamInterface<FinishedCase> {};

TEST_P(FinishAllTest, AnswersWhetherEveryPreviewOfTheArrayHasFinished)
{
    engine::Array* array = engine::Array::create();
    for (char kind : std::string(GetParam().objects)) {
        if (kind == 'o') {
            array->addObject(engine::String::create("not a preview"));
            continue;
        }
        QOXCCBPreview* preview = QOXCCBPreview::create();
        if (kind == 'f') {
            // A file that cannot be read finishes the preview at once.
            preview->play("no_such_file.ccbi");
        }
        array->addObject(preview);
    }
    // Objects of other types do not count either way: "ofo" is finished through its one preview,
    // and an empty array is finished because nothing in it is still running.
    EXPECT_EQ(CCCB::Display::isFinishAll(array), GetParam().all);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishAllTest,
                         ::testing::Values(FinishedCase{"Empty", "", true}, FinishedCase{"AllFinished", "ff", true},
                                           FinishedCase{"OneUnfinished", "fuf", false},
                                           FinishedCase{"OtherObjectsSkipped", "ofo", true},
                                           FinishedCase{"OnlyUnfinished", "u", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DisplayTest, NoArrayAndNoPreviewCountAsFinished)
{
    EXPECT_TRUE(CCCB::Display::isFinishAll(nullptr));
    EXPECT_TRUE(CCCB::Display::isFinish(nullptr));
}

} // namespace
