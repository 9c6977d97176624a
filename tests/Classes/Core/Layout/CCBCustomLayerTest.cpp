/*
 * Checks that CCBCustomLayer::createFromCcbi builds a layer from a layout file, sizes it, gives it
 * its timeline player and leaves the shared loader library as it found it. The fixture writes
 * small layouts into a temporary folder, points file lookup there and resets the process-wide
 * Director and NodeLoaderLibrary around each test. Library tests register loaders before the call
 * and compare pointers after it. Tests that play timelines first put the layer on a running scene,
 * then advance time by hand with the frame driver.
 */
#include "Core/Layout/CCBCustomLayer.h"

#include "Core/Layout/CCBCustomLayerLoader.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using engine::Director;
using engine::NodeLoaderLibrary;
using engine::RefPtr;
using engine::Size;

namespace {

// A dialog with two timelines and a swallow layer of its own, nested by a page.
constexpr const char* kDialog = R"({
  "root": {
    "class": "TestDialog",
    "size": {"width": 100, "height": 100, "widthUnit": "percent", "heightUnit": "percent"},
    "children": [
      {"class": "KWSwallowTouchLayerOfTesselBuilder", "tag": 7, "size": [200, 100]},
      {"class": "Node", "tag": 5,
       "animations": {
         "appear": {"opacity": [{"time": 0, "value": 0}, {"time": 0.5, "value": 255}]},
         "loop": {"rotation": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}
       }}
    ]
  },
  "timelines": [{"name": "appear", "id": 0, "duration": 0.5}, {"name": "loop", "id": 1, "duration": 0.5}]
})";

// Nests dialog.ccbi, so reading this page needs loaders for the dialog's classes to be in the
// library at that moment; the page itself passes none.
constexpr const char* kPage = R"({
  "root": {"class": "Node", "children": [{"class": "LayoutFile", "file": "dialog.ccbi"}]}
})";

// A valid layout whose root is a plain Node, used to show that a root that is no CCBCustomLayer is
// refused.
constexpr const char* kPlainNode = R"({"root": {"class": "Node", "tag": 3}})";

// Keeps finished timeline names in order of completion. Each name is copied into a string, so the
// pointer need not outlive the callback.
class CompletionListener : public engine::AnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override { completed.push_back(name); }
    std::vector<std::string> completed;
};

class CCBCustomLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The writable path and the search path are the same temporary folder, so bare names such
        // as dialog.ccbi resolve to the files written below.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(dir.path());
        files->addSearchPath(dir.path());
        Director::resetForTests();
        NodeLoaderLibrary::destroyInstance();
        write("dialog.ccbi", kDialog);
        write("page.ccbi", kPage);
        write("plain.ccbi", kPlainNode);
        dialogLoader = CCBCustomLayerLoader::create();
    }
    void TearDown() override
    {
        // Both singletons outlive the fixture, so they are reset here too; otherwise scenes and
        // loaders would carry over into later tests of the same process.
        Director::resetForTests();
        NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->resetForTests();
    }

    void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the bytes as given, and the stream closes at the end of the scope, so
        // the file is complete when this returns.
        std::ofstream out(dir.file(name), std::ios::binary);
        out << text;
    }

    // The keys must match the class strings in kDialog. The map holds raw pointers: the dialog
    // loader is the one kept by the fixture, while the swallow loader is a new one on each call.
    std::map<std::string, engine::NodeLoader*> dialogLoaders()
    {
        return {{"TestDialog", dialogLoader.get()},
                {"KWSwallowTouchLayerOfTesselBuilder", KWSwallowTouchLayerOfTesselBuilderLoader::create()}};
    }

    static NodeLoaderLibrary* library() { return NodeLoaderLibrary::getInstance(); }

    testsupport::TempAppDir dir;
    testsupport::FrameDriver driver;
    RefPtr<CCBCustomLayerLoader> dialogLoader;
};

TEST_F(CCBCustomLayerTest, ReadsTheFileIntoALayerThatKeepsItsTimelinePlayer)
{
    RefPtr<CCBCustomLayer> layer(CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO));
    ASSERT_TRUE(layer);
    ASSERT_NE(layer->getCCBAnimationManager(), nullptr);
    EXPECT_EQ(layer->getCCBAnimationManager(), engine::AnimationManager::getFromNode(layer.get()));
    EXPECT_NE(layer->getChildByTag<KWSwallowTouchLayerOfTesselBuilder>(7), nullptr);

    // The entry put in beforehand shows that names are appended and the vector is not cleared: one
    // name goes in, three come out, in the order of the file.
    std::vector<std::string> names{"kept"};
    layer->extractTimeLineName(names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "appear", "loop"}));
}

// The dialog asks for 100 percent in both directions, so its content size equals the parent size
// it was resolved against: 320 by 200 gives 320 by 200, and zero gives the window size.
TEST_F(CCBCustomLayerTest, AZeroSizeMeansTheWindowAndAnyOtherSizeIsTheParentSize)
{
    RefPtr<CCBCustomLayer> full(CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->getContentSize(), Director::getInstance()->getWinSize());
    RefPtr<CCBCustomLayer> given(
        CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size(320.0f, 200.0f)));
    ASSERT_TRUE(given);
    EXPECT_EQ(given->getContentSize(), Size(320.0f, 200.0f));
}

// This overload takes one name and loader in place of the map, which is enough here because
// bare.ccbi has no children of other classes.
TEST_F(CCBCustomLayerTest, ShortFormRegistersTheOneClass)
{
    write("bare.ccbi", R"({"root": {"class": "TestDialog", "tag": 9}})");
    RefPtr<CCBCustomLayer> layer(CCBCustomLayer::createFromCcbi("bare.ccbi", "TestDialog", dialogLoader.get()));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getTag(), 9);
    EXPECT_FALSE(library()->isRegistered("TestDialog"));
}

struct RefusedCase {
    const char* label;
    std::string path;
    std::string className;
    // The rows are built before SetUp makes the loader, so a row can only carry a flag; the test
    // body turns it into the loader or null.
    bool withLoader;
};

// Uses WithParamInterface because the fixture already derives from ::testing::Test, and
// TestWithParam would bring in a second Test base.
class CCBCustomLayerRefusedTest : public CCBCustomLayerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CCBCustomLayerRefusedTest, GivesNullAndLeavesTheLibraryAsItWas)
{
    const RefusedCase& c = GetParam();
    // A different loader is registered under the same name first, so the pointer comparison at the
    // end catches both a removed entry and one left replaced by dialogLoader.
    RefPtr<engine::NodeLoader> pageLoader(engine::LayerLoader::create());
    library()->registerNodeLoader("TestDialog", pageLoader.get());

    EXPECT_EQ(CCBCustomLayer::createFromCcbi(c.path, c.className, c.withLoader ? dialogLoader.get() : nullptr),
              nullptr);
    EXPECT_EQ(library()->getNodeLoader("TestDialog"), pageLoader.get());
}

// Each row spoils one argument and keeps the others usable. Labels become part of the test names,
// so they must be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CCBCustomLayerRefusedTest,
                         ::testing::Values(RefusedCase{"EmptyPath", "", "TestDialog", true},
                                           RefusedCase{"MissingFile", "no_such.ccbi", "TestDialog", true},
                                           RefusedCase{"EmptyClassName", "dialog.ccbi", "", true},
                                           RefusedCase{"NullLoader", "dialog.ccbi", "TestDialog", false},
                                           RefusedCase{"RootOfAnotherClass", "plain.ccbi", "TestDialog", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Covers the other starting state of a failed load: the names were absent before the call, so they
// must be absent afterwards rather than left behind by the attempt.
TEST_F(CCBCustomLayerTest, MissingFileLeavesUnregisteredNamesUnregistered)
{
    EXPECT_EQ(CCBCustomLayer::createFromCcbi("no_such.ccbi", dialogLoaders(), nullptr, Size::ZERO), nullptr);
    EXPECT_FALSE(library()->isRegistered("TestDialog"));
    EXPECT_FALSE(library()->isRegistered("KWSwallowTouchLayerOfTesselBuilder"));
}

TEST_F(CCBCustomLayerTest, LoadersRegisteredBeforeTheCallAreThereAfterIt)
{
    // A page keeps its own loaders registered for the files it reads later, which nest the
    // same classes.
    RefPtr<engine::NodeLoader> pageDialogLoader(CCBCustomLayerLoader::create());
    // These two loaders are distinct objects from the ones dialogLoaders() returns, so equal
    // pointers after the call prove that the earlier registrations are back.
    RefPtr<engine::NodeLoader> pageSwallowLoader(KWSwallowTouchLayerOfTesselBuilderLoader::create());
    library()->registerNodeLoader("TestDialog", pageDialogLoader.get());
    library()->registerNodeLoader("KWSwallowTouchLayerOfTesselBuilder", pageSwallowLoader.get());

    ASSERT_NE(CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO), nullptr);
    EXPECT_EQ(library()->getNodeLoader("TestDialog"), pageDialogLoader.get());
    EXPECT_EQ(library()->getNodeLoader("KWSwallowTouchLayerOfTesselBuilder"), pageSwallowLoader.get());

    // Reading the page looks up TestDialog in the library, so the nested child is a CCBCustomLayer
    // only if the page's own loader is still registered.
    engine::LayoutReader reader;
    RefPtr<engine::Node> page(reader.readNodeGraphFromFile("page.ccbi"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<CCBCustomLayer*>(page->getChildren()[0]), nullptr);
}

TEST_F(CCBCustomLayerTest, NamesNotRegisteredBeforeTheCallAreGoneAfterIt)
{
    ASSERT_NE(CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO), nullptr);
    EXPECT_FALSE(library()->isRegistered("TestDialog"));
    EXPECT_FALSE(library()->isRegistered("KWSwallowTouchLayerOfTesselBuilder"));
    // Node was not in the map, so it must survive: only the names the call added are taken out,
    // not the whole library.
    EXPECT_TRUE(library()->isRegistered("Node"));
}

// A layer made with create() has read no layout and has no manager, so both timeline calls must
// cope with null.
TEST_F(CCBCustomLayerTest, WithoutManagerTimelineCallsDoNothing)
{
    auto* layer = CCBCustomLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCCBAnimationManager(), nullptr);
    layer->playTimeline("appear");
    std::vector<std::string> names;
    layer->extractTimeLineName(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(CCBCustomLayerTest, PlayTimelineRunsItByName)
{
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    CCBCustomLayer* layer = CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    CompletionListener listener;
    layer->getCCBAnimationManager()->setDelegate(&listener);

    layer->playTimeline("loop");
    EXPECT_EQ(layer->getCCBAnimationManager()->getRunningSequenceName(), "loop");
    // The timeline lasts 0.5 seconds, so 0.6 passes its end and leaves the rotation at its last
    // key, 90. The single recorded name also shows that "appear" did not complete.
    driver.stepSeconds(0.6);
    EXPECT_EQ(listener.completed, (std::vector<std::string>{"loop"}));
    EXPECT_EQ(layer->getChildByTag(5)->getRotation(), 90.0f);
}

TEST_F(CCBCustomLayerTest, LeavingTheStageDetachesTheDelegateButKeepsTheManager)
{
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    RefPtr<CCBCustomLayer> layer(CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO));
    ASSERT_TRUE(layer);
    scene->addChild(layer.get());
    driver.stepFrames(1);
    CompletionListener listener;
    engine::AnimationManager* manager = layer->getCCBAnimationManager();
    manager->setDelegate(&listener);

    // The RefPtr keeps the layer alive while it has no parent, so the same layer can be added
    // again below.
    layer->removeFromParentAndCleanup(false);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_EQ(layer->getCCBAnimationManager(), manager);

    // Back on the scene the timeline still plays to its end, 0.6 seconds against 0.5, but the
    // listener hears nothing because the delegate is not put back on return.
    scene->addChild(layer.get());
    layer->playTimeline("appear");
    driver.stepSeconds(0.6);
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "appear");
    EXPECT_TRUE(listener.completed.empty());
}

// Clearing drops the layer's manager and also unhooks the delegate from that manager;
// setAnimationManager then accepts the same manager again.
TEST_F(CCBCustomLayerTest, ClearAnimationManagerForgetsItAndItsDelegate)
{
    RefPtr<CCBCustomLayer> layer(CCBCustomLayer::createFromCcbi("dialog.ccbi", dialogLoaders(), nullptr, Size::ZERO));
    ASSERT_TRUE(layer);
    engine::AnimationManager* manager = layer->getCCBAnimationManager();
    CompletionListener listener;
    manager->setDelegate(&listener);
    layer->clearAnimationManager();
    EXPECT_EQ(layer->getCCBAnimationManager(), nullptr);
    EXPECT_EQ(manager->getDelegate(), nullptr);

    layer->setAnimationManager(manager);
    EXPECT_EQ(layer->getCCBAnimationManager(), manager);
}

} // namespace
