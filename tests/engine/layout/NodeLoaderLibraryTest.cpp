/*
 * Checks how class names map to node loaders, both in the shared library and in libraries made by
 * a test, and how LayoutReader builds nodes through that map. TestScreenLoader serves as the
 * game's own loader: a node that casts to TestScreen proves which loader was used. Tests that
 * change the shared library must undo it, while those with their own library needn't.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "LayoutFixture.h"
#include "TestScreen.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LayoutReader;
using engine::NodeLoader;
using engine::NodeLoaderLibrary;
using engine::RefPtr;
using layouttest::TestScreen;
using layouttest::TestScreenLoader;

class NodeLoaderLibraryTest : public layouttest::LayoutTest {};

TEST_F(NodeLoaderLibraryTest, TheSharedLibraryKnowsTheEngineKinds)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    EXPECT_EQ(library, NodeLoaderLibrary::getInstance());
    for (const char* name :
         {"Node", "Layer", "LayerColor", "LayerGradient", "Sprite", "Scale9Sprite", "Label", "ParticleSystem",
          "LayoutFile", "Menu", "MenuItem", "MenuItemImage", "ControlButton", "ScrollView"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(library->isRegistered(name));
        EXPECT_NE(library->getNodeLoader(name), nullptr);
    }
    // Holds only while no registration of this name remains in the shared library; LayoutUiTest
    // makes one there in its SetUp.
    EXPECT_FALSE(library->isRegistered("TestScreen"));
    EXPECT_EQ(library->getNodeLoader("TestScreen"), nullptr);
}

// A library from create() starts without even the engine's kinds, so "Node" is unknown to it.
TEST_F(NodeLoaderLibraryTest, RegistersUnregistersAndLooksUpByClassName)
{
    RefPtr<NodeLoaderLibrary> library(NodeLoaderLibrary::create());
    EXPECT_FALSE(library->isRegistered("Node"));
    TestScreenLoader* loader = TestScreenLoader::create();
    library->registerNodeLoader("TestScreen", loader);
    EXPECT_TRUE(library->isRegistered("TestScreen"));
    EXPECT_EQ(library->getNodeLoader("TestScreen"), loader);
    library->unregisterNodeLoader("TestScreen");
    EXPECT_FALSE(library->isRegistered("TestScreen"));
    // Removing a name that is already gone must do no harm, and the lookup still gives null.
    library->unregisterNodeLoader("TestScreen");
    EXPECT_EQ(library->getNodeLoader("TestScreen"), nullptr);
}

TEST_F(NodeLoaderLibraryTest, ACallerCanPutBackARegistrationItReplaced)
{
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    // Keeps the old loader alive while the library holds another in its place.
    RefPtr<NodeLoader> previous(library->getNodeLoader("Layer"));
    ASSERT_TRUE(previous);
    library->registerNodeLoader("Layer", TestScreenLoader::create());
    EXPECT_NE(library->getNodeLoader("Layer"), previous.get());

    LayoutReader reader;
    RefPtr<engine::Node> replaced(
        reader.readNodeGraphFromData(engine::Data::fromString(R"({"root": {"class": "Layer"}})")));
    // Registering under a known name replaces the loader, and a reader made without a library sees
    // the change.
    EXPECT_NE(dynamic_cast<TestScreen*>(replaced.get()), nullptr);

    // The library is shared, so without this step later reads of "Layer" would still produce a
    // TestScreen.
    library->registerNodeLoader("Layer", previous.get());
    EXPECT_EQ(library->getNodeLoader("Layer"), previous.get());
    RefPtr<engine::Node> restored(
        reader.readNodeGraphFromData(engine::Data::fromString(R"({"root": {"class": "Layer"}})")));
    ASSERT_TRUE(restored);
    EXPECT_EQ(dynamic_cast<TestScreen*>(restored.get()), nullptr);
}

// Both registrations are refused with one log line each, hence the count of two, and neither
// leaves an entry behind.
TEST_F(NodeLoaderLibraryTest, RefusesAnEmptyNameOrANullLoader)
{
    RefPtr<NodeLoaderLibrary> library(NodeLoaderLibrary::create());
    library->registerNodeLoader("", NodeLoader::create());
    library->registerNodeLoader("Thing", nullptr);
    EXPECT_FALSE(library->isRegistered(""));
    EXPECT_FALSE(library->isRegistered("Thing"));
    EXPECT_EQ(logCount("NodeLoaderLibrary"), 2u);
}

// The given library is used alone, with no falling back to the shared one. The unknown child makes
// the whole read fail, though its parent "Screen" is known; the second layout, without that child,
// succeeds.
TEST_F(NodeLoaderLibraryTest, AReaderUsesTheLibraryItIsGiven)
{
    RefPtr<NodeLoaderLibrary> library(NodeLoaderLibrary::create());
    library->registerNodeLoader("Screen", TestScreenLoader::create());
    LayoutReader reader(library.get());
    EXPECT_EQ(reader.getNodeLoaderLibrary(), library.get());
    RefPtr<engine::Node> root(reader.readNodeGraphFromData(
        engine::Data::fromString(R"({"root": {"class": "Screen", "children": [{"class": "Node"}]}})")));
    // The library has no "Node" loader.
    EXPECT_FALSE(root);
    EXPECT_TRUE(logged("(Node): no node loader"));
    RefPtr<engine::Node> screen(
        reader.readNodeGraphFromData(engine::Data::fromString(R"({"root": {"class": "Screen", "tag": 4}})")));
    ASSERT_NE(dynamic_cast<TestScreen*>(screen.get()), nullptr);
    // The layer loader's properties apply to the game's class.
    EXPECT_EQ(screen->getTag(), 4);
}

} // namespace
