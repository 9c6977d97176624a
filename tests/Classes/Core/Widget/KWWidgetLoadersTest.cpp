/*
 * Loads widget/controls.ccbi through the registered widget loaders and checks the nodes that come
 * out, along with a few widgets made directly by create(). readOntoStage() reads the file with
 * Screen as both the owner of its members and the assigner, then runs the result in a scene for
 * one frame. Screen keeps the member nodes by name and the custom properties that reach it. The
 * tests therefore call readOntoStage() first and then look widgets up in Screen by name and class.
 */
#include "Core/Widget/KWClippingNodeOfTesselBuilder.h"
#include "Core/Widget/KWClippingNodeOfTesselBuilderLoader.h"
#include "Core/Widget/KWClippingNodeStencilOfTesselBuilder.h"
#include "Core/Widget/KWClippingNodeStencilOfTesselBuilderLoader.h"
#include "Core/Widget/KWControlButton.h"
#include "Core/Widget/KWControlButtonLoader.h"
#include "Core/Widget/KWMenu.h"
#include "Core/Widget/KWMenuLoader.h"
#include "Core/Widget/KWNodeRGBA.h"
#include "Core/Widget/KWNodeRGBALoader.h"
#include "Core/Widget/KWScrollView.h"
#include "Core/Widget/KWScrollViewLoader.h"
#include "Core/Widget/KWSpriteGaugeOfTesselBuilder.h"
#include "Core/Widget/KWSpriteGaugeOfTesselBuilderLoader.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::Control;
using engine::Rect;
using engine::Size;
using engine::Value;

namespace {

// The owner of the file's members, and the reader's own assigner, which notes every custom
// property that reaches it.
class Screen : public engine::Ref, public engine::MemberVariableAssigner {
public:
    // Claims only members meant for this object and returns false for another target. A name
    // assigned twice keeps the later node.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override
    {
        if (target != this) {
            return false;
        }
        members[memberName] = node;
        return true;
    }
    // Accepts properties for whatever target they come with and keeps them in order of arrival, so
    // a test can pick out one node's and compare their sequence.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const Value& value) override
    {
        heard.push_back({target, name, value});
        return true;
    }

    // Gives null both for a name that was not assigned and for a node of another class. One null
    // check thus proves that the member exists and that it was built as the right type.
    template <typename T> T* member(const std::string& name) const
    {
        auto it = members.find(name);
        return it == members.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    struct Heard {
        // Used only to compare addresses, to tell whose property it was.
        engine::Ref* target;
        std::string name;
        Value value;
    };
    // Plain pointers that hold no reference, so they are good only as long as the loaded tree
    // lives; here the running scene keeps it.
    std::map<std::string, engine::Node*> members;
    std::vector<Heard> heard;
};

// The widget loaders registered under their class names, as the screens that read such files
// do, and tests/data on the search paths.
class KWWidgetLoadersTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {testData("")}; }
    // The library is a shared instance, so loaders registered by one test would otherwise still be
    // there for the next.
    void resetMore() override { engine::NodeLoaderLibrary::destroyInstance(); }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
        // The reader finds a loader by this string, so it has to match the class name written in
        // the layout file exactly.
        library->registerNodeLoader("KWSpriteGaugeOfTesselBuilder", KWSpriteGaugeOfTesselBuilderLoader::create());
        library->registerNodeLoader("KWMenu", KWMenuLoader::create());
        library->registerNodeLoader("KWControlButton", KWControlButtonLoader::create());
        library->registerNodeLoader("KWNodeRGBA", KWNodeRGBALoader::create());
        library->registerNodeLoader("KWClippingNodeOfTesselBuilder", KWClippingNodeOfTesselBuilderLoader::create());
        library->registerNodeLoader("KWClippingNodeStencilOfTesselBuilder",
                                    KWClippingNodeStencilOfTesselBuilderLoader::create());
        library->registerNodeLoader("KWScrollView", KWScrollViewLoader::create());
    }

    // Reads the fixture onto a running scene.
    engine::Node* readOntoStage()
    {
        // The new object starts with one reference and RefPtr adds its own. The release() below
        // drops the first, leaving RefPtr as the only owner, so the reader is freed on return.
        engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(nullptr, &screen));
        reader->release();
        engine::Node* root = reader->readNodeGraphFromFile("widget/controls.ccbi", &screen);
        // Null is passed on so that the caller's ASSERT_NE stops the test before it looks up
        // members that were not filled in.
        if (!root) {
            return nullptr;
        }
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(root);
        engine::Director::getInstance()->runWithScene(scene);
        // The tests check what holds on stage, such as the clipping region, so the nodes go
        // through a frame before anyone looks.
        driver.stepFrames(1);
        return root;
    }

    // The reader gets this object's address twice, as owner and as assigner. Being a fixture
    // member, it outlasts the read and can be examined for the rest of the test.
    Screen screen;
    testsupport::FrameDriver driver;
};

TEST_F(KWWidgetLoadersTest, EachClassIsBuiltByItsLoader)
{
    ASSERT_NE(readOntoStage(), nullptr);
    EXPECT_NE(screen.member<KWSpriteGaugeOfTesselBuilder>("gauge"), nullptr);
    EXPECT_NE(screen.member<KWMenu>("menu"), nullptr);
    EXPECT_NE(screen.member<KWControlButton>("button"), nullptr);
    EXPECT_NE(screen.member<KWNodeRGBA>("group"), nullptr);
    EXPECT_NE(screen.member<KWClippingNodeOfTesselBuilder>("clip"), nullptr);
    EXPECT_NE(screen.member<KWClippingNodeStencilOfTesselBuilder>("stencil"), nullptr);
    EXPECT_NE(screen.member<KWScrollView>("scroll"), nullptr);
}

TEST_F(KWWidgetLoadersTest, TheEngineKindsPropertiesLoadOntoTheGameClasses)
{
    ASSERT_NE(readOntoStage(), nullptr);
    auto* menu = screen.member<KWMenu>("menu");
    ASSERT_NE(menu, nullptr);
    // The tagged child comes from the file, so this shows that the menu was filled and not merely
    // created.
    EXPECT_NE(menu->getChildByTag(1), nullptr);
    auto* button = screen.member<KWControlButton>("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "Go");
    EXPECT_EQ(button->getPreferredSize(), Size(80.0f, 30.0f));
    auto* scroll = screen.member<KWScrollView>("scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getViewSize(), Size(100.0f, 50.0f));
    // The loaded child has to sit in the scroll view's container, the part that moves, and is
    // therefore looked for there and not in the view itself.
    EXPECT_NE(scroll->getContainer()->getChildByTag(9), nullptr);
}

TEST_F(KWWidgetLoadersTest, TheButtonKeepsItsPropertiesAndTheReaderStillHearsThem)
{
    ASSERT_NE(readOntoStage(), nullptr);
    auto* button = screen.member<KWControlButton>("button");
    ASSERT_NE(button, nullptr);
    // The second argument is the value given back when the property is missing. It differs from
    // the expected one, here 0 against 7, so a lost property can't pass unnoticed.
    EXPECT_EQ(button->getIntProperty("unitId", 0), 7);
    EXPECT_EQ(button->getStringProperty("caption", ""), "detail");
    std::vector<std::string> heardForButton;
    // The list holds the properties of the whole file, so those of other nodes have to be left out
    // first.
    for (const Screen::Heard& h : screen.heard) {
        if (h.target == button) {
            heardForButton.push_back(h.name);
        }
    }
    // Comparing whole lists also checks the order and fails if a property was passed on twice.
    EXPECT_EQ(heardForButton, (std::vector<std::string>{"unitId", "caption"}));
}

TEST_F(KWWidgetLoadersTest, TheStencilTakesItsShapeAndClipsToItOnStage)
{
    ASSERT_NE(readOntoStage(), nullptr);
    auto* stencil = screen.member<KWClippingNodeStencilOfTesselBuilder>("stencil");
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getShape(), "scene/tiny.png");
    auto* shape = dynamic_cast<engine::Sprite*>(stencil->getStencil());
    ASSERT_NE(shape, nullptr);
    // The shape is a sprite made from the picture, so it has the picture's size of 3 x 5.
    EXPECT_EQ(shape->getContentSize(), Size(3.0f, 5.0f));
    EXPECT_FALSE(stencil->isInverted());
    EXPECT_FLOAT_EQ(stencil->getAlphaThreshold(), 0.0f);
    // The shape was taken; the other property goes on to the reader.
    std::vector<std::string> heardForStencil;
    for (const Screen::Heard& h : screen.heard) {
        if (h.target == stencil) {
            heardForStencil.push_back(h.name);
        }
    }
    EXPECT_EQ(heardForStencil, std::vector<std::string>{"other"});
}

TEST_F(KWWidgetLoadersTest, AStencilWithoutShapeClipsNothing)
{
    auto* stencil = KWClippingNodeStencilOfTesselBuilder::create();
    // With a null target the property is turned down, although the value is a picture that the
    // loaded stencil does take. The stencil therefore goes on stage with no shape.
    EXPECT_FALSE(stencil->onAssignCustomProperty(nullptr, "shape", Value("scene/tiny.png")));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(stencil);
    engine::Director::getInstance()->runWithScene(scene);
    driver.stepFrames(1);
    // Looked at only after a frame on stage, so a stencil node created on entering the scene would
    // be caught too.
    EXPECT_EQ(stencil->getStencil(), nullptr);
}

TEST_F(KWWidgetLoadersTest, TheClippingRegionIsTheSizeOnStage)
{
    ASSERT_NE(readOntoStage(), nullptr);
    auto* clip = screen.member<KWClippingNodeOfTesselBuilder>("clip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getClippingRegion(), Rect(0.0f, 0.0f, 120.0f, 80.0f));
    // Checked apart from the region, because a correct rectangle clips nothing while clipping is
    // off.
    EXPECT_TRUE(clip->isClippingEnabled());
}

TEST_F(KWWidgetLoadersTest, TheGroupFadesItsChildren)
{
    ASSERT_NE(readOntoStage(), nullptr);
    auto* group = screen.member<KWNodeRGBA>("group");
    auto* child = screen.member<engine::Sprite>("groupChild");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(child, nullptr);
    // Fading depends on this flag: without it the child would keep its own opacity. With it, the
    // child's displayed value is its own scaled by the group's, 255 * 128 / 255 = 128.
    EXPECT_TRUE(group->isCascadeOpacityEnabled());
    group->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(KWWidgetLoadersTest, AStretchedLoadedGaugeFillsThroughItsScale)
{
    ASSERT_NE(readOntoStage(), nullptr);
    auto* gauge = screen.member<KWSpriteGaugeOfTesselBuilder>("gauge");
    ASSERT_NE(gauge, nullptr);
    gauge->setGaugePerStart(0.25f);
    // A quarter gives 10, so the loaded scale of the full bar is 40. On the 3 wide picture that is
    // 120 units full and 30 now; the content size must stay as it was.
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 10.0f);
    EXPECT_EQ(gauge->getContentSize(), Size(3.0f, 5.0f));
}

TEST_F(KWWidgetLoadersTest, BackgroundsForStatesAreOneSpriteEach)
{
    auto* button = KWControlButton::create();
    // The states are flags joined into one value, and each named state gets a sprite of its own
    // even though the picture is the same. DISABLED is not named, so asking for it falls back to
    // the normal sprite.
    KWControlButton::setBackgroundSpriteForStates(button, "scene/tiny.png",
                                                  Control::State::NORMAL | Control::State::HIGH_LIGHTED);
    engine::Scale9Sprite* normal = button->getBackgroundSpriteForState(Control::State::NORMAL);
    engine::Scale9Sprite* highlighted = button->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(highlighted, nullptr);
    EXPECT_NE(normal, highlighted);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::DISABLED), normal);

    // With no flag set there is no state to change, so the very same normal sprite must still be
    // in place afterwards.
    KWControlButton::setBackgroundSpriteForStates(button, "scene/tiny.png", static_cast<Control::State>(0));
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::NORMAL), normal);
    // Nothing is compared after this call: it passes if a null button is put up with and the call
    // returns.
    KWControlButton::setBackgroundSpriteForStates(nullptr, "scene/tiny.png", Control::State::NORMAL);
}

} // namespace
