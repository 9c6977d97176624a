/*
 * Checks the touch and collision sizes of a skeleton image, its turning and scaling, its motions
 * and the glow shown while it is dragged. The area tests pass small fixture skeletons straight to
 * the static size functions; the others put a sample unit on a running scene, where the glow
 * advances only as frames are stepped. The glow's colour and program are read from the current
 * skeleton node. A new motion brings a new node, so the glow has to be put on it again while its
 * clock runs on.
 */
#include "Garden/Image/GardenImageSpine.h"

#include "Classes/QOX/PackWidgetStage.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Layout/KWGLProgramCache.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/TreeDump.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TrackEntry.h"
#include "support/BattleSystemReset.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kFixtures = std::string(DH_TEST_DATA_DIR) + "/garden/";

engine::SkeletonAnimation* fixtureSkeleton(const std::string& file)
{
    engine::SkeletonJson reader;
    return engine::SkeletonAnimation::createWithData(reader.readSkeletonDataFile(kFixtures + file));
}

// One fixture skeleton with a scale and the sizes expected from it. The scale may be negative to
// mirror the skeleton; the expected sizes never are.
struct AreaCase {
    const char* name;
    const char* file;
    engine::Vec2 scale;
    engine::Size touch;
    engine::Size collision;
};

class GardenImageSpineAreaTest : public ::testing::TestWithParam<AreaCase> {};

// shadowed.json: the body spans x -15..15, y 10..70; the shadow, 5 x 40 on a bone turned by 90
// degrees and stretched twice along its length, spans x -20..20, y -5..5. So the box is 40 x 75.
TEST_P(GardenImageSpineAreaTest, SizesComeFromTheBoxAndTheShadowSlotMadePositive)
{
    const AreaCase& c = GetParam();
    engine::SkeletonAnimation* skeleton = fixtureSkeleton(c.file);
    ASSERT_NE(skeleton, nullptr);
    // The touch area is three fifths of the skeleton's box, so 40 x 75 gives 24 x 45. The
    // collision area is the shadow's full extent, 40 x 10, with the bone's turn and stretch taken
    // into account.
    const engine::Size touch = GardenImageSpine::touchAreaOf(skeleton, c.scale);
    const engine::Size collision = GardenImageSpine::collisionAreaOf(skeleton, c.scale);
    EXPECT_FLOAT_EQ(touch.width, c.touch.width);
    EXPECT_FLOAT_EQ(touch.height, c.touch.height);
    EXPECT_FLOAT_EQ(collision.width, c.collision.width);
    EXPECT_FLOAT_EQ(collision.height, c.collision.height);
}

// Scale signs are dropped: with (-2, 0.5) the touch area 24 x 45 becomes 48 x 22.5 and the shadow
// 40 x 10 becomes 80 x 5. Without a shadow region the collision area is empty and only the body
// counts for touch, 30 x 60 giving 18 x 36.
INSTANTIATE_TEST_SUITE_P(
    GardenImageSpine, GardenImageSpineAreaTest,
    ::testing::Values(AreaCase{"Shadowed", "shadowed.json", {1, 1}, {24, 45}, {40, 10}},
                      AreaCase{"Mirrored", "shadowed.json", {-1, 1}, {24, 45}, {40, 10}},
                      AreaCase{"MirroredAndScaled", "shadowed.json", {-2, 0.5f}, {48, 22.5f}, {80, 5}},
                      AreaCase{"WithoutShadowSlot", "unshadowed.json", {1, 1}, {18, 36}, {0, 0}},
                      AreaCase{"ShadowSlotWithoutRegion", "boxshadowed.json", {1, 1}, {18, 36}, {0, 0}}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(GardenImageSpineAreaTest, NoSkeletonHasNoAreas)
{
    EXPECT_EQ(GardenImageSpine::touchAreaOf(nullptr, {1, 1}), engine::Size());
    EXPECT_EQ(GardenImageSpine::collisionAreaOf(nullptr, {1, 1}), engine::Size());
    // An image that was created but not set up has no skeleton, so its own getters must also give
    // empty sizes.
    GardenImageSpine* empty = GardenImageSpine::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTouchAreaSize(), engine::Size());
    EXPECT_EQ(empty->getCollisionAreaSize(), engine::Size());
    // Without a skeleton the glow cannot start.
    empty->playDragAnimation();
    EXPECT_FALSE(empty->isPlayingDragAnimation());
    engine::AutoreleasePool::getInstance().clear();
}

// A garden unit of the sample pack on a running scene: sample unit 10011, whose skeletons are
// 80 x 100 pictures with a 60 x 12 ground shadow.
class GardenImageSpineTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Set before writablePathForApp() is asked for below, so that the app folder belongs to
        // this test's own temporary folder.
        files->setWritablePath(_dir.path());
        files->setSearchPaths({KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath(),
                               testsupport::packagedResourcesPath()});
        ResourcesManager* resources = ResourcesManager::sharedManager();
        // The temporary folders and the motion resources have to be ready before the unit is set
        // up, since setup loads the unit's skeleton files through them.
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
        unit = GardenImageSpine::create();
        BattleCharacterForMotion::Config config{1, 10011, 2, 2, 4, 1};
        unit->setup(config);
        scene->addChild(unit);
    }
    void TearDown() override
    {
        // The unit goes first, while the resources and shaders it uses still exist. The shared
        // managers follow, then the pool, and the base stage is taken down at the very end.
        scene->removeAllChildren();
        testsupport::resetBattleSystem();
        ResourcesManager::Destroy();
        KWGLProgramCache::destroyShaderCache();
        KWGLProgramCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }

    // Four floats once a glow has set the colour, and an empty vector on a program state where it
    // was never set; the stop test depends on that difference.
    std::vector<float> glow() const
    {
        return unit->getSkeletonNode()->getGLProgramState()->getUniform(GardenImageSpine::kBrightColorUniform);
    }
    void expectGlow(float r, float g, float b, const std::string& when) const
    {
        const std::vector<float> colour = glow();
        ASSERT_EQ(colour.size(), 4u) << when;
        EXPECT_NEAR(colour[0], r, 1e-4f) << when;
        EXPECT_NEAR(colour[1], g, 1e-4f) << when;
        EXPECT_NEAR(colour[2], b, 1e-4f) << when;
        // Compared exactly, because the glow changes only red, green and blue and leaves the
        // fourth value at 1.
        EXPECT_EQ(colour[3], 1.0f) << when;
    }
    std::string programOf() const { return unit->getSkeletonNode()->getGLProgram()->getName(); }

    testsupport::TempAppDir _dir;
    GardenImageSpine* unit = nullptr;
};

TEST_F(GardenImageSpineTest, TouchAndCollisionAreasFollowScaleAndStayPositiveWhenTurned)
{
    ASSERT_NE(unit->getSkeletonNode(), nullptr);
    // Three fifths of the 80 x 100 picture is 48 x 60, and the shadow is taken whole as 60 x 12.
    EXPECT_FLOAT_EQ(unit->getTouchAreaSize().width, 48.0f);
    EXPECT_FLOAT_EQ(unit->getTouchAreaSize().height, 60.0f);
    EXPECT_FLOAT_EQ(unit->getCollisionAreaSize().width, 60.0f);
    EXPECT_FLOAT_EQ(unit->getCollisionAreaSize().height, 12.0f);

    // Moving right turns the skeleton, drawn facing left, around.
    unit->updateDirectionX(1.0f);
    EXPECT_EQ(unit->getDirection(), -1.0f);
    EXPECT_LT(unit->getScaleX(), 0.0f);
    // A new scale must keep the turn: direction -1 times 2 gives -2 across, while the areas double
    // to positive sizes, 48 to 96 and 60 to 120.
    unit->updateScale(2.0f);
    EXPECT_FLOAT_EQ(unit->getScaleX(), -2.0f);
    EXPECT_FLOAT_EQ(unit->getTouchAreaSize().width, 96.0f);
    EXPECT_FLOAT_EQ(unit->getTouchAreaSize().height, 120.0f);
    EXPECT_FLOAT_EQ(unit->getCollisionAreaSize().width, 120.0f);
    EXPECT_FLOAT_EQ(unit->getCollisionAreaSize().height, 24.0f);

    // Turning back changes the sign only; the scale of 2 set before must survive.
    unit->updateDirectionX(-1.0f);
    EXPECT_FLOAT_EQ(unit->getScaleX(), 2.0f);
    EXPECT_EQ(unit->getDirectionRight(), 1.0f);
    EXPECT_EQ(unit->getDirectionLeft(), -1.0f);
}

TEST_F(GardenImageSpineTest, PlayMotionHandsLoopSpeedAndScaleToTheNextMotion)
{
    unit->playMotion(5, false, 1.0f, 1.0f);
    BattleCharacterMotion* walk = unit->getMotion();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getID(), 5);
    EXPECT_FALSE(walk->getLoop());
    EXPECT_EQ(walk->getSkeletonTimeScale(), 1.0f);
    EXPECT_EQ(walk->getSkeletonScale(), engine::Vec2(1.0f, 1.0f));
    ASSERT_NE(unit->getSkeletonNode()->getCurrent(0), nullptr);
    // Motion 5 of the sample unit plays the animation "walk" on track 0.
    EXPECT_EQ(unit->getSkeletonNode()->getCurrent(0)->getAnimationName(), "walk");
}

// One of the two glows: noEntry picks the method that starts it, and peak holds its red, green and
// blue at the top.
struct GlowCase {
    const char* name;
    bool noEntry;
    // The colour at the top of the glow.
    float peak[3];
};

// Adds the parameter through WithParamInterface, because the scene fixture it builds on is already
// a test class and TestWithParam would bring in a second one.
class GardenImageSpineGlowTest : public GardenImageSpineTest, public ::testing::WithParamInterface<GlowCase> {};

// Both glows rise to their top in 1/3 s and fall back to nothing in as long again.
TEST_P(GardenImageSpineGlowTest, TheGlowRisesToItsTopInAThirdOfASecondAndFallsBack)
{
    const GlowCase& c = GetParam();
    c.noEntry ? unit->playDragNoEntryAnimation() : unit->playDragAnimation();
    EXPECT_EQ(unit->isPlayingDragNoEntryAnimation(), c.noEntry);
    // The two flags exclude each other: the glow that was not started must report false.
    EXPECT_EQ(unit->isPlayingDragAnimation(), !c.noEntry);
    EXPECT_EQ(programOf(), KWGLProgramCache::SHADER_NAME_BRIGHT);
    expectGlow(0, 0, 0, "at the start");
    const std::string dump = engine::dumpTree(unit);
    EXPECT_NE(dump.find(" program=\"ShaderBright\" uniform.u_brightColor=(0,0,0,1)"), std::string::npos) << dump;

    // The frame counts add up. At 1/60 s a frame the rise takes 20 frames and the period 40, so
    // frame 10 is at 10/20 = 0.5, frame 30 is at 0.5 on the way down, and frame 45 is 5 frames
    // into the next rise, 5/20 = 0.25.
    const struct {
        int frames;
        float share;
        const char* when;
    } steps[] = {{10, 0.5f, "after 1/6 s"},
                 {10, 1.0f, "after 1/3 s"},
                 {10, 0.5f, "after 1/2 s"},
                 {10, 0.0f, "after 2/3 s, one period"},
                 {5, 0.25f, "rising again"}};
    for (const auto& step : steps) {
        driver.stepFrames(step.frames);
        expectGlow(c.peak[0] * step.share, c.peak[1] * step.share, c.peak[2] * step.share, step.when);
    }
}

// The red glow peaks at 3 and not at 1, so halfway up its red is expected at 1.5 with green and
// blue at 0.
INSTANTIATE_TEST_SUITE_P(GardenImageSpine, GardenImageSpineGlowTest,
                         ::testing::Values(GlowCase{"White", false, {1, 1, 1}},
                                           GlowCase{"NoEntryRed", true, {3, 0, 0}}),
                         [](const ::testing::TestParamInfo<GlowCase>& info) { return std::string(info.param.name); });

TEST_F(GardenImageSpineTest, SwitchingGlowsStartsAgainFromNoColourAndStopRestoresTheStandardProgram)
{
    unit->playDragNoEntryAnimation();
    // By now red stands at 15/20 of 3, which is 2.25, so a colour carried over into the white glow
    // would show up below.
    driver.stepFrames(15);
    unit->playDragAnimation();
    EXPECT_TRUE(unit->isPlayingDragAnimation());
    EXPECT_FALSE(unit->isPlayingDragNoEntryAnimation());
    expectGlow(0, 0, 0, "just switched");
    driver.stepFrames(4);
    // Four frames of a 20-frame rise give 0.2, equal in all three channels.
    expectGlow(0.2f, 0.2f, 0.2f, "white from 0");

    unit->stopDragAnimation();
    EXPECT_FALSE(unit->isPlayingDragAnimation());
    EXPECT_FALSE(unit->isPlayingDragNoEntryAnimation());
    EXPECT_EQ(programOf(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    driver.stepFrames(5);
    // Empty and not black: the stop leaves a state without the colour, and a glow step still
    // running would have set it again during these five frames.
    EXPECT_TRUE(glow().empty()) << "no step runs after the stop";
    // The dump names a program only when it is not the standard one, so no entry means the node is
    // drawn normally again.
    EXPECT_EQ(engine::dumpTree(unit).find("program="), std::string::npos);
}

TEST_F(GardenImageSpineTest, AMotionPlayedDuringTheGlowKeepsGlowing)
{
    unit->playDragAnimation();
    driver.stepFrames(6);
    unit->playMotion(5, true, 1.0f, 1.0f);
    EXPECT_EQ(programOf(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR) << "a new skeleton node";
    // The next glow step finds the new node and gives it the bright program, so the glow is
    // missing from it only until a frame runs.
    driver.stepFrames(1);
    EXPECT_EQ(programOf(), KWGLProgramCache::SHADER_NAME_BRIGHT);
    // Six frames before the motion and one after make 7/20 = 0.35. A glow started anew with the
    // node would stand at 1/20 = 0.05.
    expectGlow(0.35f, 0.35f, 0.35f, "the colour runs on");
}

} // namespace
