/*
 * Tests the full-screen unit picture: black behind a centred sprite, closed by a tap with the
 * cancel sound. A touch catcher lies under the viewer and a recording audio backend counts sounds,
 * so a test can tell what the viewer swallowed and what it played. `show` puts the viewer on the
 * scene above the catcher and steps a frame; after that a null parent means it has closed.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "QOX/Unit/QOXUnitPicture.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "support/AudioRecording.h"
#include "support/TouchCatcher.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr const char* kCancelSound = "sounds/app/se/cancel.mp3";

// The viewer over a touch catcher on a running scene, with the pack's pictures and recorded sounds.
class QOXUnitPictureTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        // Comes first because the base sets up the scene that the catcher is added to.
        PackWidgetStage::SetUp();
        audio = testsupport::recordAudio();
        testsupport::addTouchCatcher(scene, 0, &below);
    }
    void TearDown() override
    {
        testsupport::stopRecordingAudio();
        PackWidgetStage::TearDown();
    }

    // Closing removes the viewer, which frees it: the test holds its own reference.
    engine::RefPtr<QOXUnitPicture> show(int pictureId)
    {
        engine::RefPtr<QOXUnitPicture> picture(QOXUnitPicture::create(pictureId));
        // `create` may give null; the caller's ASSERT then reports it.
        if (picture) {
            scene->addChild(picture.get(), 1);
            driver.stepFrames(1);
        }
        return picture;
    }
    // Counts plays since the calls were last cleared, so a test with several cases clears them in
    // between.
    int cancelSounds() const { return testsupport::audioCallCount(audio, "playEffect", kCancelSound); }

    engine::NullAudioBackend* audio = nullptr;
    int below = 0;
};

TEST_F(QOXUnitPictureTest, ShowsThePictureCentredOnBlackAndLeavesNoTextureInTheCache)
{
    // The path is built from the id alone, so no picture is loaded here.
    EXPECT_EQ(QOXUnitPicture::getFilePath(2012), "phtml/sp/image/char/colle/2012.png");
    engine::RefPtr<QOXUnitPicture> picture = show(11);
    ASSERT_TRUE(picture);
    const engine::Size size = picture->getContentSize();
    EXPECT_EQ(size, engine::Director::getInstance()->getVisibleSize());

    testsupport::DumpTree tree(engine::dumpTree(scene));
    const std::vector<int> viewers = tree.ofKind("QOXUnitPicture");
    ASSERT_EQ(viewers.size(), 1u);
    const std::vector<int> inside = tree.below(viewers[0]);
    // The children are read by index below: first the black layer, then the sprite drawn over it.
    ASSERT_EQ(inside.size(), 2u);
    const testsupport::DumpNode& black = tree.nodes()[inside[0]];
    EXPECT_EQ(black.kind, "LayerColor");
    EXPECT_EQ(black.field("size"), tree.nodes()[viewers[0]].field("size"));
    EXPECT_EQ(black.field("color"), "(0,0,0)");
    EXPECT_EQ(black.field("opacity"), "255");
    const testsupport::DumpNode& shown = tree.nodes()[inside[1]];
    EXPECT_EQ(shown.kind, "Sprite");
    EXPECT_FLOAT_EQ(shown.x(), size.width / 2);
    EXPECT_FLOAT_EQ(shown.y(), size.height / 2);
    EXPECT_EQ(shown.field("size"), "(640,800)");

    auto* sprite = dynamic_cast<engine::Sprite*>(picture->getChildren().back());
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    // The sprite holds its texture but the cache does not, so the cache cannot keep a large
    // picture in memory once the viewer is gone.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(QOXUnitPicture::getFilePath(11)), nullptr);
}

TEST_F(QOXUnitPictureTest, OnlyATapClosesItWithTheCancelSound)
{
    // Each case plays one gesture and says whether it closes the viewer. The two taps differ in
    // where they land, beside or on the picture.
    const struct {
        const char* name;
        std::function<void(testsupport::TouchInjector&)> play;
        bool closes;
    } cases[] = {
        {"a tap", [](auto& f) { f.tap(Vec2(100, 100)); }, true},
        {"a tap on the picture", [](auto& f) { f.tap(Vec2(480, 320)); }, true},
        {"a long press", [](auto& f) { f.longPress(Vec2(100, 100), 1.2); }, false},
        {"a drag", [](auto& f) { f.drag(Vec2(100, 100), Vec2(160, 100), 0.3); }, false},
        {"a cancelled touch", [](auto& f) {
             // The touch begins like a tap but is cancelled, so it must not count as one.
             f.began(Vec2(100, 100));
             f.cancelled(Vec2(100, 100));
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the sound of the case before, so the count below is 0 or 1 for this gesture
        // alone.
        audio->clearCalls();
        engine::RefPtr<QOXUnitPicture> picture = show(28);
        ASSERT_TRUE(picture);
        // Paired with the release at the end of the loop body; an early exit between the two would
        // leak the viewer.
        picture->retain();
        c.play(fingers);
        EXPECT_EQ(picture->getParent() == nullptr, c.closes);
        EXPECT_EQ(cancelSounds(), c.closes ? 1 : 0);
        // `below` is never reset, so one touch let through would fail this case and those after
        // it.
        EXPECT_EQ(below, 0) << "the viewer keeps every touch";
        // Clears away a viewer that the gesture left open, so it does not cover the next one.
        picture->removeFromParent();
        picture->release();
    }
}

TEST_F(QOXUnitPictureTest, AMissingPictureShowsBlackAndStillCloses)
{
    engine::RefPtr<QOXUnitPicture> picture = show(999);
    ASSERT_TRUE(picture);
    // The black layer is the single child: a picture that cannot be loaded adds no sprite, and the
    // viewer is still made.
    ASSERT_EQ(picture->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(picture->getChildren().front()), nullptr);
    fingers.tap(Vec2(100, 100));
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(cancelSounds(), 1);
}

TEST_F(QOXUnitPictureTest, EnteringAgainKeepsOnePictureAndOneListener)
{
    engine::RefPtr<QOXUnitPicture> picture = show(11);
    ASSERT_TRUE(picture);
    // Keeps the viewer alive while it has no parent; the release follows once the scene holds it
    // again.
    picture->retain();
    picture->removeFromParent();
    scene->addChild(picture.get(), 1);
    picture->release();
    driver.stepFrames(1);
    // Black layer and sprite, as after the first entry. Building them again would make four.
    EXPECT_EQ(picture->getChildrenCount(), 2u);
    fingers.tap(Vec2(100, 100));
    EXPECT_EQ(picture->getParent(), nullptr);
    // A second listener left from the first entry could play the sound twice.
    EXPECT_EQ(cancelSounds(), 1);
}

} // namespace
