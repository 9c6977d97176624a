/*
 * Checks the plate that shows a speaker's name: the timeline it runs for each side, and what
 * happens off the stage or without a label. showPlate() puts the layer under the fixture's
 * recorder, which notes what reaches the parent. setupWithData() then sets the name and starts the
 * timeline.
 */
#include "Classes/Speak/Direction/SpeakWindowFixture.h"

#include "Speak/Direction/SpeakNameLayer.h"

#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SpeakNameLayerTest : public SpeakWindowFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function returning void; callers assert on
    // the returned pointer instead.
    SpeakNameLayer* showPlate()
    {
        _layer = SpeakNameLayer::createFromCcbi();
        EXPECT_NE(_layer.get(), nullptr);
        if (_layer) {
            _recorder->addChild(_layer.get());
        }
        return _layer.get();
    }

    void TearDown() override
    {
        // Dropped before the base fixture takes down its own parts.
        _layer.reset();
        SpeakWindowFixture::TearDown();
    }

    engine::RefPtr<SpeakNameLayer> _layer;
};

TEST_F(SpeakNameLayerTest, ThePlateShowsTheNameOnTheSpeakersSide)
{
    struct Case {
        int side;
        const char* timeline;
        float plateX;
    };
    // Only 1 and 2 name a side; other numbers, even negative ones, fall back to the center. Left
    // and right both lie 190 from the center at 320.
    const std::vector<Case> cases = {{1, "left", 130.0f},
                                     {2, "right", 510.0f},
                                     {0, "center", 320.0f},
                                     {3, "center", 320.0f},
                                     {-1, "center", 320.0f}};
    ASSERT_NE(showPlate(), nullptr);
    engine::AnimationManager* manager = _layer->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(_layer->getNameLabel(), nullptr);
    // The timeline moves the label's parent, so the position is read there.
    engine::Node* plate = _layer->getNameLabel()->getParent();
    ASSERT_NE(plate, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("side " + std::to_string(c.side));
        const std::string name = "Mira " + std::to_string(c.side);
        _layer->setupWithData({name, c.side});
        EXPECT_EQ(_layer->getNameLabel()->getString(), name);
        EXPECT_EQ(manager->getRunningSequenceName(), c.timeline);
        // The plate may still be moving until then, so its position counts only afterwards.
        stepUntilStill(manager);
        EXPECT_EQ(manager->getLastCompletedSequenceName(), c.timeline);
        EXPECT_FLOAT_EQ(plate->getPositionX(), c.plateX);
    }
    // The plate's ends concern no one above it.
    EXPECT_TRUE(_recorder->heard.empty());
}

TEST_F(SpeakNameLayerTest, APlateOffTheStageNoLongerHearsItsTimelines)
{
    ASSERT_NE(showPlate(), nullptr);
    engine::AnimationManager* manager = _layer->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getDelegate(), _layer.get());
    // _layer still holds the layer, so the delegate is cleared by leaving the stage and not by
    // destruction.
    _layer->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
}

TEST_F(SpeakNameLayerTest, ANameLabelArrivingWithoutANodeIsReportedAndTheNameIsDropped)
{
    ASSERT_NE(showPlate(), nullptr);
    clearLog();
    // The name is recognized, hence true, even though no node came with it.
    EXPECT_TRUE(_layer->onAssignMember(_layer.get(), "nameLabel", nullptr));
    EXPECT_EQ(_layer->getNameLabel(), nullptr);
    EXPECT_TRUE(logged("nameLabel"));
    // There is no label to write to, but the timeline for side 2 must still run.
    _layer->setupWithData({"Oren", 2});
    EXPECT_EQ(_layer->getAnimationManager()->getRunningSequenceName(), "right");
}

} // namespace
