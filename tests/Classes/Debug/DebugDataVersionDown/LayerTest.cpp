/*
 * Lays the data version layer over a running scene and checks its two rows, one for the resource
 * version and one for the master version. The resource version lives in UserDefault and the master
 * version in ResourcesManager, so openLayer fills both before the layer is created, and the tests
 * read both to see what a button or an edit stored. Rows are reached by id through box(), buttons
 * by tag and title through button().
 */
#include "Classes/Connection/LayerTestFixture.h"

#include "Debug/DebugDataVersionDown/Layer.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using DebugDataVersionDown::Layer;

class DataVersionLayerTest : public LayerTestFixture {
public:
    // The layer over the running scene, as the resource menu lays it over itself.
    Layer* openLayer(const std::string& dataVersion, const std::string& masterVersion)
    {
        engine::UserDefault::getInstance()->setStringForKey(Layer::kDataVersionKey, dataVersion);
        ResourcesManager::sharedManager()->setMasterVersion(masterVersion);
        _layer = Layer::create();
        if (_layer == nullptr) {
            ADD_FAILURE() << "no layer";
            return nullptr;
        }
        // The scene now holds the layer along with _layer, so it outlives the frame below
        // whichever of the two lets go first.
        engine::Director::getInstance()->getRunningScene()->addChild(_layer.get());
        _driver.stepFrames(1);
        return _layer.get();
    }
    // Gives null without a layer or for an id that getSet does not know; set is read only after
    // getSet has returned true.
    TestBattleEditBox* box(int id) const
    {
        Layer::Set set;
        return _layer != nullptr && _layer->getSet(set, id) ? set.editBox : nullptr;
    }
    // A row's buttons share the row's id as their tag, so the title is needed to tell the initial
    // button from the reset button.
    engine::ControlButton* button(int tag, const std::string& title) const
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(_layer.get(), [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTag() == tag &&
                   control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
    static std::string storedDataVersion()
    {
        return engine::UserDefault::getInstance()->getStringForKey(Layer::kDataVersionKey);
    }

    engine::RefPtr<Layer> _layer;
    testsupport::TouchInjector _touches{_driver};
};

// What the two rows start with, and the title each reset button must then carry.
struct ResetCase {
    std::string dataVersion;
    std::string dataReset;
    std::string masterVersion;
    std::string masterReset;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResetCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ResetCase& values, std::ostream* out)
{
    *out << "\"" << values.dataVersion << "\" and \"" << values.masterVersion << "\"";
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DataVersionResetTest : public DataVersionLayerTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(DataVersionResetTest, EachRowShowsItsValueAndOffersTheInitialAndTheResetValue)
{
    const ResetCase& values = GetParam();
    ASSERT_NE(openLayer(values.dataVersion, values.masterVersion), nullptr);
    ASSERT_EQ(_layer->getSets().size(), 2u);
    ASSERT_NE(box(Layer::kResourceId), nullptr);
    ASSERT_NE(box(Layer::kMasterId), nullptr);
    EXPECT_EQ(box(Layer::kResourceId)->getBoxString(), values.dataVersion);
    EXPECT_EQ(box(Layer::kMasterId)->getBoxString(), values.masterVersion);
    EXPECT_EQ(box(Layer::kMasterId)->getEditBox()->getInputMode(), engine::EditBox::InputMode::NUMERIC);
    EXPECT_NE(button(Layer::kResourceId, "0.0.0"), nullptr);
    EXPECT_NE(button(Layer::kMasterId, "0000.0000"), nullptr);
    EXPECT_NE(button(Layer::kResourceId, values.dataReset), nullptr) << values.dataReset;
    EXPECT_NE(button(Layer::kMasterId, values.masterReset), nullptr) << values.masterReset;
}

// The reset value keeps everything up to the last dot and puts zeros after it, two for the
// resource and four for the master: "1.2.34" gives "1.2.00" and "a.b.c" gives "a.b.0000". Without
// a dot only the zeros remain, so "12" gives "00", and so does an empty version. A trailing dot is
// kept, so "1.2." gives "1.2.00".
INSTANTIATE_TEST_SUITE_P(Values, DataVersionResetTest,
                         ::testing::Values(ResetCase{"1.2.34", "1.2.00", "2015.0123", "2015.0000"},
                                           ResetCase{"12", "00", "20150123", "0000"},
                                           ResetCase{"", "00", "0000.0000", "0000.0000"},
                                           ResetCase{"1.2.", "1.2.00", "a.b.c", "a.b.0000"}));

TEST_F(DataVersionLayerTest, TheMasterResetButtonStoresItsValueAtOnce)
{
    ASSERT_NE(openLayer("1.2.34", "2015.0123"), nullptr);
    engine::ControlButton* reset = button(Layer::kMasterId, "2015.0000");
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(_touches.tap(reset));
    EXPECT_EQ(box(Layer::kMasterId)->getBoxString(), "2015.0000");
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "2015.0000");
    // The rows are stored apart from each other: resetting the master version must leave the
    // resource version as it was.
    EXPECT_EQ(storedDataVersion(), "1.2.34");
}

TEST_F(DataVersionLayerTest, TheResourceInitialButtonStoresZeroVersion)
{
    ASSERT_NE(openLayer("1.2.34", "2015.0123"), nullptr);
    engine::ControlButton* initial = button(Layer::kResourceId, "0.0.0");
    ASSERT_NE(initial, nullptr);
    ASSERT_TRUE(_touches.tap(initial));
    EXPECT_EQ(storedDataVersion(), "0.0.0");
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "2015.0123");
}

TEST_F(DataVersionLayerTest, TypingIsStoredOnlyWhenEditingEnds)
{
    ASSERT_NE(openLayer("1.2.34", "2015.0123"), nullptr);
    engine::EditBox* resource = box(Layer::kResourceId)->getEditBox();
    ASSERT_NE(resource, nullptr);
    // Clears the box first, so that the typed text stands alone and is not added to "1.2.34".
    resource->setText("");
    resource->simulateTyping("1.0.5");
    EXPECT_EQ(storedDataVersion(), "1.2.34");
    resource->simulateEnd();
    EXPECT_EQ(storedDataVersion(), "1.0.5");

    engine::EditBox* master = box(Layer::kMasterId)->getEditBox();
    master->setText("");
    master->simulateTyping("2014.0001");
    // The resource box was ended with simulateEnd and this one with simulateReturn, so both ways
    // of finishing an edit have to store the text.
    master->simulateReturn();
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "2014.0001");
}

TEST_F(DataVersionLayerTest, BackTakesTheLayerAwayAndLeavesTheSceneBelow)
{
    ASSERT_NE(openLayer("1.2.34", "2015.0123"), nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::ControlButton* back =
        dynamic_cast<engine::ControlButton*>(testsupport::findNode(_layer.get(), [](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTitleForState(engine::Control::State::NORMAL) == "Back";
        }));
    ASSERT_NE(back, nullptr);
    // Only the scene holds the layer, as when the resource menu lays it over itself.
    Layer* layer = _layer.get();
    // From here on the layer may be destroyed as soon as the scene drops it. The raw pointer
    // serves only as an address to compare with and must not be dereferenced after the tap.
    _layer.reset();
    ASSERT_TRUE(_touches.tap(back));
    _driver.stepFrames(1);
    EXPECT_EQ(testsupport::findNode(scene, [&](engine::Node* node) { return node == layer; }), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(storedDataVersion(), "1.2.34");
}

} // namespace
