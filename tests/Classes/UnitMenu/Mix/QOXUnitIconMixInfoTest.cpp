/*
 * Checks the marks laid over a unit icon: the experience number, the skill mark and the pulsing
 * shine. A test adds a mark node to a running scene, calls its setup methods, steps frames and
 * looks the children up by tag. The pulse has two ways to run: on a shared synchronizer, which has
 * to be stepped by hand through play(), or as an action of the shine itself, which the engine's
 * own frames drive. Much of the checking is about counts, since repeated setup calls must reuse
 * nodes and must not pile up pulses.
 */
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"

#include "UnitMenu/List/ActionSynchronizer.h"

#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The time given to the synchronizer per step, so 90 steps make 1.5 s and 180 make 3 s.
constexpr float kFrame = 1.0f / 60.0f;
const engine::Size kIconSize(80.0f, 80.0f);

// The marks over icons on a running scene of the design size, with the sample pack's pictures.
class QOXUnitIconMixInfoTest : public testsupport::EngineTestFixture {
public:
    std::vector<std::string> searchPaths() const override { return {testsupport::serverResourcesPath()}; }

protected:
    void SetUp() override
    {
        EngineTestFixture::SetUp();
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(640.0f, 960.0f));
        director->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // One frame passes before a test adds its marks, so the frames counted in the tests belong
        // to the marks alone.
        driver.stepFrames(1);
        sync = ActionSynchronizer::create();
    }
    void TearDown() override
    {
        // Released by hand because the member itself would let go only when the fixture object is
        // destroyed, which is after the base TearDown has run.
        sync.reset();
        EngineTestFixture::TearDown();
    }

    // The synchronizer is handed over before the node joins the scene and before any shine is set
    // up, since the way a pulse runs is settled when it starts. Pass false for a node that has
    // none.
    QOXUnitIconMixInfo* addInfo(bool synchronized = true)
    {
        QOXUnitIconMixInfo* info = QOXUnitIconMixInfo::create();
        if (synchronized) {
            info->setActionSynchronizer(sync.get());
        }
        scene->addChild(info);
        return info;
    }
    // Frames forwarded to the synchronizer as the page's update forwards them.
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Both steps are needed: the first advances the pulses held by the synchronizer, the
            // second lets the engine run a frame of the scene.
            sync->update(kFrame);
            driver.stepFrames(1);
        }
    }
    static engine::Label* label(QOXUnitIconMixInfo* info)
    {
        // A missing child and a child of another type both give null, so callers assert on the
        // result before using it.
        return dynamic_cast<engine::Label*>(info->getChildByTag(QOXUnitIconMixInfo::kTagExpLabel));
    }
    static engine::Sprite* sprite(QOXUnitIconMixInfo* info, int tag)
    {
        return dynamic_cast<engine::Sprite*>(info->getChildByTag(tag));
    }

    engine::Scene* scene = nullptr;
    testsupport::FrameDriver driver;
    engine::RefPtr<ActionSynchronizer> sync;
};

TEST_F(QOXUnitIconMixInfoTest, SetupPlacesTheNumberAndTheMarkAndReusesThem)
{
    QOXUnitIconMixInfo* info = addInfo();
    // Called with no number yet, this must do nothing; in particular it must not create the label
    // early.
    info->setExpColor(engine::Color3B(188, 188, 188));
    EXPECT_EQ(info->getChildrenCount(), 0u) << "no colour before the number exists";

    info->setup(kIconSize, "120", true);
    EXPECT_EQ(info->getContentSize(), kIconSize);
    engine::Label* number = label(info);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "120");
    // Half of the width 80 gives x 40, while y is a fixed 4 below the icon's bottom edge.
    EXPECT_EQ(number->getPosition(), engine::Vec2(40.0f, -4.0f));
    EXPECT_EQ(number->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(number->getSystemFontSize(), 24.0f);
    // 24 / 5 is 4.8, and the whole-number outline size drops the fraction.
    EXPECT_EQ(number->getOutlineSize(), 4) << "a fifth of the font size";
    EXPECT_EQ(number->getOutlineColor(), engine::Color4B::BLACK);
    EXPECT_EQ(number->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(number->getVerticalAlignment(), engine::TextVAlignment::CENTER);
    engine::Sprite* mark = sprite(info, QOXUnitIconMixInfo::kTagSkillMark);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    // The mark's own top right corner is pinned to the icon's, so it stays inside the icon
    // whatever the picture's size.
    EXPECT_EQ(mark->getPosition(), engine::Vec2(80.0f, 80.0f));
    EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(1.0f, 1.0f));

    // Another size moves the existing nodes: the number goes to 100 / 2 = 50 and the mark to the
    // new corner. With false the mark is hidden, not removed, so the count of children stays 2.
    info->setup(engine::Size(100.0f, 90.0f), "", false);
    EXPECT_EQ(info->getChildrenCount(), 2u) << "the same number and mark, no duplicates";
    EXPECT_EQ(label(info), number);
    EXPECT_EQ(number->getString(), "");
    EXPECT_EQ(number->getPosition(), engine::Vec2(50.0f, -4.0f));
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(mark->getPosition(), engine::Vec2(100.0f, 90.0f));

    info->setExpColor(engine::Color3B(188, 188, 188));
    // The colour lands in the label's text colour with full alpha added, so that is read here
    // rather than the node's colour.
    EXPECT_EQ(number->getTextColor(), engine::Color4B(188, 188, 188, 255));
    info->setExpColor(engine::Color3B::WHITE);
    EXPECT_EQ(number->getTextColor(), engine::Color4B::WHITE);
}

TEST_F(QOXUnitIconMixInfoTest, TheShineStartsItsPulseOnlyWhenAHiddenShineIsShown)
{
    QOXUnitIconMixInfo* info = addInfo();
    // Asked for hidden, the shine is still created and placed at the middle, but no pulse is put
    // on the clock.
    info->setupSkillShineAnimation(kIconSize, false);
    engine::Sprite* shine = sprite(info, QOXUnitIconMixInfo::kTagShine);
    ASSERT_NE(shine, nullptr);
    EXPECT_FALSE(shine->isVisible());
    EXPECT_EQ(shine->getPosition(), engine::Vec2(40.0f, 40.0f));
    EXPECT_EQ(sync->getActions()->count(), 0u);

    info->setupSkillShineAnimation(kIconSize, true);
    // The shine is visible by now, so this second call finds no change from hidden to shown and
    // starts nothing.
    info->setupSkillShineAnimation(kIconSize, true);
    EXPECT_TRUE(shine->isVisible());
    ASSERT_EQ(sync->getActions()->count(), 1u) << "shown twice, started once";
    auto* pulse = static_cast<engine::ActionInterval*>(sync->getActions()->getObjectAtIndex(0));
    EXPECT_EQ(pulse->getTag(), QOXUnitIconMixInfo::kTagShineAction);
    EXPECT_EQ(pulse->getTarget(), shine);
    // With ONE and ONE the shine's colour is added to what lies beneath, so the pulse works by
    // changing the grey level: 65 is the faint end, 125 the bright one.
    EXPECT_EQ(shine->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::ONE, engine::BlendFunc::ONE}));
    EXPECT_EQ(shine->getOpacity(), 100);
    EXPECT_EQ(shine->getColor(), engine::Color3B(65, 65, 65));

    play(90); // 1.5 s: the brightest point of the cycle
    EXPECT_EQ(shine->getColor(), engine::Color3B(125, 125, 125));
    // Another 1.5 s completes the 3 s cycle, back at the starting grey.
    play(90);
    EXPECT_EQ(shine->getColor(), engine::Color3B(65, 65, 65));

    // Played again, the old pulse makes way for the new one.
    info->playSkillUpAnimation();
    EXPECT_EQ(sync->getActions()->count(), 1u);

    info->setupSkillShineAnimation(kIconSize, false);
    // Going from hidden to shown starts the pulse anew, so this would give a count of two if an
    // older one were left beside it.
    info->setupSkillShineAnimation(kIconSize, true);
    EXPECT_EQ(sync->getActions()->count(), 1u) << "hidden and shown again: one pulse still";
}

TEST_F(QOXUnitIconMixInfoTest, IconsMadeLaterPulseInStepAndLeaveTheClockWhenTheyGo)
{
    QOXUnitIconMixInfo* first = addInfo();
    first->setupSkillShineAnimation(kIconSize, true);
    play(50);
    // The reference keeps the node alive after it leaves the scene, so the test decides when it is
    // freed.
    engine::RefPtr<QOXUnitIconMixInfo> second(addInfo());
    second->setupSkillShineAnimation(kIconSize, true);
    play(37);
    engine::Sprite* a = sprite(first, QOXUnitIconMixInfo::kTagShine);
    engine::Sprite* b = sprite(second.get(), QOXUnitIconMixInfo::kTagShine);
    // The nodes were set up 50 frames apart, yet both must stand at frame 87 of the 180-frame
    // cycle. A pulse begun from zero would put the second one at frame 37, with a darker grey.
    EXPECT_EQ(a->getColor(), b->getColor());
    // Rules out the empty success in which neither pulse moved and both shines kept their starting
    // colour.
    EXPECT_NE(a->getColor(), engine::Color3B(65, 65, 65));
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u) << "the page's clock alone runs the pulse";

    // An icon scrolled away and freed takes its pulse off the clock, which goes on stepping the rest.
    second->removeFromParent();
    // Drops the reference after the removal above, in that order because the pointer is needed for
    // the call. Freeing the node is what must take its pulse off the clock.
    second.reset();
    EXPECT_EQ(sync->getActions()->count(), 1u);
    // Steps the clock once the second shine is gone, so a pulse left behind would be run against a
    // freed target here.
    play(10);
    EXPECT_EQ(static_cast<engine::ActionInterval*>(sync->getActions()->getObjectAtIndex(0))->getTarget(), a);
}

TEST_F(QOXUnitIconMixInfoTest, WithoutASynchronizerTheShineRunsItsOwnPulse)
{
    QOXUnitIconMixInfo* info = addInfo(false);
    // There is no shine yet to animate, and the call must not create one.
    info->playSkillUpAnimation();
    EXPECT_EQ(info->getChildrenCount(), 0u) << "nothing without the shine";

    info->setupSkillShineAnimation(kIconSize, true);
    engine::Sprite* shine = sprite(info, QOXUnitIconMixInfo::kTagShine);
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->getNumberOfRunningActions(), 1u);
    ASSERT_NE(shine->getActionByTag(QOXUnitIconMixInfo::kTagShineAction), nullptr);
    info->playSkillUpAnimation();
    EXPECT_EQ(shine->getNumberOfRunningActions(), 1u) << "the old pulse stopped first";
    // No synchronizer is involved, so the engine's frames alone move the pulse. It was restarted
    // just above with no frame in between, so 90 frames bring it to its brightest.
    driver.stepFrames(90);
    EXPECT_EQ(shine->getColor(), engine::Color3B(125, 125, 125));
}

} // namespace
