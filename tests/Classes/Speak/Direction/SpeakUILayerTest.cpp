/*
 * Builds the story window's frame from its layout on the running story scene and checks the nodes
 * the layout binds into it. showFrame() creates the frame and keeps a reference in _layer, through
 * which the tests read the accessors. Two tests then call onAssignMember() by hand to replay a
 * layout that delivers a null or wrongly typed node, and read the log between clearLog() and
 * logged(). The last test removes the layouts from the search paths instead.
 */
#include "Classes/Speak/Direction/SpeakWindowFixture.h"

#include "Speak/Direction/SpeakNameLayer.h"
#include "Speak/Direction/SpeakTextLayer.h"
#include "Speak/Direction/SpeakUILayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class SpeakUILayerTest : public SpeakWindowFixture {
protected:
    // Returns null after a recorded failure, because gtest's ASSERT macros need a void function.
    // Callers wrap the call in ASSERT_NE before they touch _layer.
    SpeakUILayer* showFrame()
    {
        _layer = SpeakUILayer::createFromCcbi();
        EXPECT_NE(_layer.get(), nullptr);
        if (_layer) {
            _scene->addChild(_layer.get());
        }
        return _layer.get();
    }

    void TearDown() override
    {
        // Dropped before the base class empties the scene and resets the engine.
        _layer.reset();
        SpeakWindowFixture::TearDown();
    }

    engine::RefPtr<SpeakUILayer> _layer;
};

TEST_F(SpeakUILayerTest, TheFrameHoldsItsTitleBackButtonAndTheTwoAnchors)
{
    ASSERT_NE(showFrame(), nullptr);
    ASSERT_NE(_layer->getTitleLabel(), nullptr);
    ASSERT_NE(_layer->getCCCBBackButton(), nullptr);
    ASSERT_NE(_layer->getTextLayerNode(), nullptr);
    ASSERT_NE(_layer->getNameLayerNode(), nullptr);
    EXPECT_NE(_layer->getTextLayerNode(), _layer->getNameLayerNode());
    // The plate sits above the window.
    EXPECT_GT(_layer->getNameLayerNode()->getPositionY(), _layer->getTextLayerNode()->getPositionY());
    EXPECT_EQ(_layer->getDumpClassName(), "SpeakUILayer");
}

TEST_F(SpeakUILayerTest, TheBackButtonIsShownAndHidden)
{
    ASSERT_NE(showFrame(), nullptr);
    engine::Sprite* button = _layer->getCCCBBackButton();
    ASSERT_NE(button, nullptr);
    _layer->disableBackButton();
    EXPECT_FALSE(button->isVisible());
    _layer->enableBackButton();
    EXPECT_TRUE(button->isVisible());
    _layer->disableBackButton();
    EXPECT_FALSE(button->isVisible());
}

TEST_F(SpeakUILayerTest, AMemberArrivingWithoutANodeIsReportedAndLeftEmpty)
{
    struct Case {
        const char* name;
        // The getters return different node types; const void* gives them one signature for the
        // loop.
        std::function<const void*(const SpeakUILayer&)> member;
    };
    const std::vector<Case> cases = {
        {"titleLabel", [](const SpeakUILayer& l) -> const void* { return l.getTitleLabel(); }},
        {"textLayerNode", [](const SpeakUILayer& l) -> const void* { return l.getTextLayerNode(); }},
        {"nameLayerNode", [](const SpeakUILayer& l) -> const void* { return l.getNameLayerNode(); }},
        {"ccbBackButton", [](const SpeakUILayer& l) -> const void* { return l.getCCCBBackButton(); }},
    };
    ASSERT_NE(showFrame(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout must have filled the member first, or the null found after the assignment
        // would prove nothing.
        ASSERT_NE(c.member(*_layer), nullptr);
        // Cleared for each case, so that the name found below comes from this assignment.
        clearLog();
        EXPECT_TRUE(_layer->onAssignMember(_layer.get(), c.name, nullptr));
        EXPECT_EQ(c.member(*_layer), nullptr);
        EXPECT_TRUE(logged(c.name));
    }
    // Without a button the two calls do nothing; the frame stays usable.
    _layer->enableBackButton();
    _layer->disableBackButton();
    _layer->setupWithData({.text = "unchanged"});
    // Another target's member is not the frame's.
    engine::RefPtr<engine::Node> other = engine::Node::create();
    EXPECT_FALSE(_layer->onAssignMember(other.get(), "titleLabel", engine::Label::create()));
    EXPECT_EQ(_layer->getTitleLabel(), nullptr);
}

TEST_F(SpeakUILayerTest, ANodeOfTheWrongKindLeavesTheMemberEmpty)
{
    ASSERT_NE(showFrame(), nullptr);
    clearLog();
    // The back button is a Sprite. A plain Node still has its name claimed, hence true, but it is
    // dropped and reported.
    EXPECT_TRUE(_layer->onAssignMember(_layer.get(), "ccbBackButton", engine::Node::create()));
    EXPECT_EQ(_layer->getCCCBBackButton(), nullptr);
    EXPECT_TRUE(logged("ccbBackButton"));
}

TEST_F(SpeakUILayerTest, TheWindowLayersAreNullWithoutTheirLayouts)
{
    // Replaces the sample pack's path, so the three layouts can no longer be found.
    engine::FileUtils::getInstance()->setSearchPaths({_dir.path()});
    clearLog();
    EXPECT_EQ(SpeakUILayer::createFromCcbi(), nullptr);
    EXPECT_EQ(SpeakNameLayer::createFromCcbi(), nullptr);
    EXPECT_EQ(SpeakTextLayer::createFromCcbi(), nullptr);
    for (const char* file : {SpeakUILayer::kLayoutFile, SpeakNameLayer::kLayoutFile, SpeakTextLayer::kLayoutFile}) {
        EXPECT_TRUE(logged(file)) << file;
    }
}

} // namespace
