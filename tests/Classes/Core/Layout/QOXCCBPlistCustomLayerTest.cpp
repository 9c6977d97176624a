/*
 * Loads one layout file as a layer and checks how the layer reports its page buttons and how list
 * entries and badges fill its children. The fixture puts the layer on a running scene with a
 * recording observer, so a tap at a stage point travels through the menu or control to
 * actionOfPageButton and on to the observer. Filling goes by tag: setupPlistParam looks for the
 * child with the entry's tag and treats the data according to the kind of node found. The
 * parameterized suites run the same data, good and bad, against a sprite, a control button and a
 * menu item.
 */
#include "Core/Layout/QOXCCBPlistCustomLayer.h"

#include "Core/Layout/QOXCCBPlistCustomLayerObserver.h"
#include "QOX/Common/QOXBadge.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/PageLayoutData.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using Param = QOXPageLayoutPlist::ConfigPlistParam;
using engine::Vec2;

using testsupport::dict;
using testsupport::text;

namespace {

constexpr const char* kLayout = "layout/plist_filled.ccbi";
// At 300 x 20 this picture differs in size from the layout's own, so a texture rect shows whose
// size was used.
constexpr const char* kWide = "widget/strip_300x20.png";
constexpr const char* kMissing = "widget/no_such_picture.png";

class RecordingObserver : public QOXCCBPlistCustomLayerObserver {
public:
    void actionOfPageButton(engine::Ref* sender, int tag) override { presses.emplace_back(sender, tag); }
    std::vector<std::pair<engine::Ref*, int>> presses;
};

// Only the tag and the data are set; the other fields keep their defaults.
Param entry(int tag, engine::Ref* data)
{
    Param param;
    param.tag = tag;
    param.data = data;
    return param;
}

// The tests compare textures by pointer, which relies on the cache giving the same texture for the
// same path each time.
engine::Texture2D* texture(const std::string& path)
{
    return engine::TextureCache::getInstance()->addImage(path);
}

class QOXCCBPlistCustomLayerTest : public testsupport::EngineTestFixture {
protected:
    void SetUp() override
    {
        // The base class has to set up the engine first; creating and running a scene depends on
        // it.
        testsupport::EngineTestFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // One frame is stepped so that the scene is on stage before a test adds its layer.
        driver.stepFrames(1);
    }

    std::vector<std::string> searchPaths() const override { return {testData("")}; }
    // Loaders and resources live in singletons, so both are dropped to keep one test's state out
    // of the next.
    void resetMore() override
    {
        engine::NodeLoaderLibrary::destroyInstance();
        ResourcesManager::Destroy();
    }

    // The fixture layout, on the stage, with the recording observer.
    QOXCCBPlistCustomLayer* load()
    {
        // The path travels in the data, and the tag is -1 because this entry is aimed at no child.
        QOXCCBPlistCustomLayer* layer = QOXCCBPlistCustomLayer::createFromCcbi(entry(-1, text(kLayout)));
        if (layer) {
            layer->setObserver(&observer);
            scene->addChild(layer);
            // The extra frame lets the layer enter the stage before a test taps on it. On failure
            // the caller gets null and has to check for it.
            driver.stepFrames(1);
        }
        return layer;
    }

    engine::Node* menuChild(QOXCCBPlistCustomLayer* layer, int tag) const
    {
        // The menu carries tag 1000 and its items hang below it, so they cannot be found among the
        // layer's direct children. Both lookups are chained without a null check, so the layout
        // must contain the menu.
        return layer->getChildByTag(1000)->getChildByTag(tag);
    }

    testsupport::FrameDriver driver;
    // fingers is built from driver, and members are initialized in the order they are declared, so
    // driver has to stay above it.
    testsupport::TouchInjector fingers{driver};
    // A bare pointer is enough because the director holds the scene once it runs.
    engine::Scene* scene = nullptr;
    RecordingObserver observer;
};

// ---- reading ----------------------------------------------------------------------------------

struct CreateCase {
    const char* name;
    // A function and not a finished object: the parameter lists are put together before SetUp has
    // run, and engine objects should be made only inside the running test.
    std::function<engine::Ref*()> data;
};

class CreateFromCcbiRefusalTest : public QOXCCBPlistCustomLayerTest,
                                  public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateFromCcbiRefusalTest, GivesNullWithALogLine)
{
    EXPECT_EQ(QOXCCBPlistCustomLayer::createFromCcbi(entry(-1, GetParam().data())), nullptr);
    // The exact wording is left open; the refusal just must not be silent.
    EXPECT_GT(logCount(), 0u);
}

// The first three cases fail on the entry itself (no data, no text, an empty path), the fourth on
// a file that is not there, and the last on a layout whose root is of another class.
INSTANTIATE_TEST_SUITE_P(Entries, CreateFromCcbiRefusalTest,
                         ::testing::Values(CreateCase{"NoData", []() -> engine::Ref* { return nullptr; }},
                                           CreateCase{"DataIsNoText", [] { return engine::Integer::create(1); }},
                                           CreateCase{"EmptyPath", [] { return text(""); }},
                                           CreateCase{"MissingFile", [] { return text("layout/none.ccbi"); }},
                                           CreateCase{"RootIsAPlainLayer", [] { return text("layout/kinds.ccbi"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXCCBPlistCustomLayerTest, ReadsTheLayoutWithItsTwoLoadersForTheReadOnly)
{
    // The library is fetched before loading, so the lookups below ask the same instance the layout
    // was read with.
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(dynamic_cast<engine::MenuItemImage*>(menuChild(layer, 1001)), nullptr);
    // After a successful read both loaders are unregistered again. If they stayed, later layouts
    // read through the shared library would find them too.
    EXPECT_EQ(library->getNodeLoader(QOXCCBPlistCustomLayer::kLoaderName), nullptr);
    EXPECT_EQ(library->getNodeLoader("MenuItemAnimationImage"), nullptr);
}

// ---- page buttons -----------------------------------------------------------------------------

TEST_F(QOXCCBPlistCustomLayerTest, PageButtonsTellTheObserverTheirTag)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);

    // The three points hit, in this order, the menu item 1001, the menu item with tag 0 and the
    // control button with tag 4.
    fingers.tap(Vec2(100.0f, 100.0f));
    fingers.tap(Vec2(300.0f, 100.0f));
    fingers.tap(Vec2(300.0f, 250.0f));
    // A button with another selector name has no handler: nothing reaches the observer.
    fingers.tap(Vec2(200.0f, 40.0f));

    ASSERT_EQ(observer.presses.size(), 3u);
    // The cast gives make_pair the type the observer stores, a pair of Ref pointer and int;
    // without it the types of the two sides differ.
    EXPECT_EQ(observer.presses[0], std::make_pair(static_cast<engine::Ref*>(menuChild(layer, 1001)), 1001));
    // Tag 0 is an ordinary tag here and must be reported like the others, not taken for "no tag".
    EXPECT_EQ(observer.presses[1], std::make_pair(static_cast<engine::Ref*>(menuChild(layer, 0)), 0));
    EXPECT_EQ(observer.presses[2], std::make_pair(static_cast<engine::Ref*>(layer->getChildByTag(4)), 4));

    // Without an observer, and for a sender that is no node, the press goes nowhere.
    layer->setObserver(nullptr);
    fingers.tap(Vec2(100.0f, 100.0f));
    layer->setObserver(&observer);
    // A text has no tag to report, so the call must end before the observer is told. The count of
    // 3 covers this and the tap without an observer.
    layer->actionOfPageButton(text("not a node"));
    EXPECT_EQ(observer.presses.size(), 3u);
}

TEST_F(QOXCCBPlistCustomLayerTest, OnlyItsOwnPageButtonSelectorResolves)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    // A second layer of the same class shows that the target must be this very object; being of
    // the right type is not enough.
    engine::RefPtr<QOXCCBPlistCustomLayer> other(QOXCCBPlistCustomLayer::create());
    // Menu items and controls are resolved through separate calls, so each rule is checked for
    // both.
    EXPECT_TRUE(layer->onResolveMenuItemSelector(layer, "actionOfPageButton"));
    EXPECT_TRUE(layer->onResolveControlSelector(layer, "actionOfPageButton"));
    EXPECT_FALSE(layer->onResolveMenuItemSelector(other.get(), "actionOfPageButton"));
    EXPECT_FALSE(layer->onResolveControlSelector(other.get(), "actionOfPageButton"));
    EXPECT_FALSE(layer->onResolveMenuItemSelector(layer, "somethingElse"));
    EXPECT_FALSE(layer->onResolveControlSelector(layer, "somethingElse"));
}

// ---- filling ----------------------------------------------------------------------------------

TEST_F(QOXCCBPlistCustomLayerTest, ALabelGetsTheTextWithItsLineBreaks)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    layer->setupPlistParam(entry(2, text("Hello<br>World")));
    EXPECT_EQ(layer->getChildByTag<engine::Label>(2)->getString(), "Hello\nWorld");
    // Data that is no text empties the label.
    layer->setupPlistParam(entry(2, engine::Integer::create(4)));
    // The label does not keep "Hello" and "World" from the step before: data that is no text
    // counts as an empty text, unlike for pictures, where it changes nothing.
    EXPECT_EQ(layer->getChildByTag<engine::Label>(2)->getString(), "");
}

struct PictureCase {
    const char* name;
    // Called inside the test for the same reason as in CreateCase: engine objects must not exist
    // before SetUp.
    std::function<engine::Ref*()> data;
    // Whether the picture replaces the layout's own.
    bool replaced;
};

class PictureFillTest : public QOXCCBPlistCustomLayerTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureFillTest, SpriteTakesTheWholePicture)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    auto* sprite = layer->getChildByTag<engine::Sprite>(1);
    layer->setupPlistParam(entry(1, GetParam().data()));
    if (GetParam().replaced) {
        EXPECT_EQ(sprite->getTexture(), texture(kWide));
        // The rect has to be set along with the texture. Had the layout's 3 x 5 rect stayed, only
        // a corner of the 300 x 20 picture would show.
        EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0.0f, 0.0f, 300.0f, 20.0f));
    } else {
        EXPECT_EQ(sprite->getTexture(), texture("scene/tiny.png"));
        EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0.0f, 0.0f, 3.0f, 5.0f));
    }
}

TEST_P(PictureFillTest, ControlButtonTakesItForNormalHighlightedAndDisabled)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    auto* button = layer->getChildByTag<engine::ControlButton>(4);
    using State = engine::Control::State;
    // Noted before filling, since the selected state is the one that must keep its background.
    engine::Scale9Sprite* selected = button->getBackgroundSpriteForState(State::SELECTED);
    layer->setupPlistParam(entry(4, GetParam().data()));
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED}) {
        engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state);
        ASSERT_NE(background, nullptr);
        ASSERT_NE(background->getSpriteFrame(), nullptr);
        // Both sides are booleans, so one line covers both outcomes: the wide picture is there
        // exactly when the case says it replaces the old one.
        EXPECT_EQ(background->getSpriteFrame()->getTexture() == texture(kWide), GetParam().replaced)
            << static_cast<int>(state);
    }
    EXPECT_EQ(button->getBackgroundSpriteForState(State::SELECTED), selected);
}

TEST_P(PictureFillTest, MenuItemTakesFramesOfItsOwnSize)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    // Filled through the menu entry, whose items are found in the menu.
    engine::Array* items = engine::Array::create();
    // Items are dictionaries whose tag is a text, as in a list file: "1001" has to be turned into
    // the number before the lookup.
    items->addObject(dict({{"tag", text("1001")}, {"data", GetParam().data()}}));
    layer->setupPlistParam(entry(1000, items));
    auto* item = dynamic_cast<engine::MenuItemImage*>(menuChild(layer, 1001));
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        if (!GetParam().replaced) {
            // An item may have no disabled image at all, so null counts as not replaced.
            EXPECT_TRUE(sprite == nullptr || sprite->getTexture() != texture(kWide));
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture(), texture(kWide));
        // The item's size (the layout's picture, 120 x 10), not the new picture's.
        EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0.0f, 0.0f, 120.0f, 10.0f));
    }
}

// Only an existing picture replaces anything. The other four cases must leave the layout's picture
// alone instead of clearing it.
INSTANTIATE_TEST_SUITE_P(Data, PictureFillTest,
                         ::testing::Values(PictureCase{"Picture", [] { return text(kWide); }, true},
                                           PictureCase{"EmptyText", [] { return text(""); }, false},
                                           PictureCase{"MissingPicture", [] { return text(kMissing); }, false},
                                           PictureCase{"NoText", [] { return engine::Integer::create(1); }, false},
                                           PictureCase{"NoData", []() -> engine::Ref* { return nullptr; }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXCCBPlistCustomLayerTest, AMenuEntryFillsEachItemByItsTagAndAMissingTagMeansZero)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    engine::Array* items = engine::Array::create();
    // Without a tag the entry goes to the item with tag 0, which the layout really has.
    items->addObject(dict({{"data", text(kWide)}}));
    // The data holds a backslash and an n as two characters, which the label must show as a real
    // line break.
    items->addObject(dict({{"tag", text("1003")}, {"type", text("label")}, {"data", text("a\\nb")}}));
    // A number is no picture path, so item 1002 keeps its own picture.
    items->addObject(dict({{"tag", text("1002")}, {"data", engine::Integer::create(5)}}));
    // Neither this element nor the unknown tag 77 after it may stop the filling or cause a
    // failure; each is passed over.
    items->addObject(text("not a dictionary"));
    items->addObject(dict({{"tag", text("77")}, {"data", text(kWide)}}));
    layer->setupPlistParam(entry(1000, items));

    auto* tagZero = dynamic_cast<engine::MenuItemImage*>(menuChild(layer, 0));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(tagZero->getNormalImage())->getTexture(), texture(kWide));
    EXPECT_EQ(dynamic_cast<engine::Label*>(menuChild(layer, 1003))->getString(), "a\nb");
    auto* untouched = dynamic_cast<engine::MenuItemImage*>(menuChild(layer, 1002));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(untouched->getNormalImage())->getTexture(),
              texture("widget/strip_120x10.png"));
    auto* item = dynamic_cast<engine::MenuItemImage*>(menuChild(layer, 1001));
    // Item 1001 is named by no entry and keeps the layout's picture, so the picture meant for tag
    // 0 or 77 did not spill over.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(item->getNormalImage())->getTexture(), texture("widget/strip_120x10.png"));
}

TEST_F(QOXCCBPlistCustomLayerTest, EntriesThatFillNothing)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    auto* label = layer->getChildByTag<engine::Label>(2);
    auto* menuItem = dynamic_cast<engine::MenuItemImage*>(menuChild(layer, 1001));
    // The image pointer is noted before the calls; the same pointer afterwards shows that the
    // image was not even rebuilt with equal content.
    engine::Node* normal = menuItem->getNormalImage();

    // A menu entry whose data is no array leaves the menu as it was.
    layer->setupPlistParam(entry(1000, text(kWide)));
    // Tag -1, a tag no child has, a node of another kind.
    layer->setupPlistParam(entry(-1, text("changed")));
    layer->setupPlistParam(entry(99, text("changed")));
    layer->setupPlistParam(entry(5, text(kWide)));
    // Another node than the layer: its children are looked at, not the layer's.
    layer->setupPlistParam(layer->getChildByTag(5), entry(2, text("changed")));
    // With no node to search below, the call must return without touching the layer.
    layer->setupPlistParam(nullptr, entry(2, text("changed")));

    // The label has tag 2 and hangs on the layer. The last two entries also ask for tag 2, but
    // below node 5 and below null, so the text stays.
    EXPECT_EQ(label->getString(), "layout text");
    EXPECT_EQ(menuItem->getNormalImage(), normal);
    EXPECT_EQ(layer->getChildByTag(5)->getChildrenCount(), 0u);
}

// ---- badges -----------------------------------------------------------------------------------

QOXBadge* badgeOn(engine::Node* node)
{
    // Looks at direct children only and gives the first badge found, or null.
    for (engine::Node* child : node->getChildren()) {
        if (auto* badge = dynamic_cast<QOXBadge*>(child)) {
            return badge;
        }
    }
    return nullptr;
}

// Counts direct children only. A count of 0 on the layer therefore says that no badge fell back
// onto the layer itself, even though its children carry some.
int badgeCount(engine::Node* node)
{
    int n = 0;
    for (engine::Node* child : node->getChildren()) {
        n += dynamic_cast<QOXBadge*>(child) ? 1 : 0;
    }
    return n;
}

TEST_F(QOXCCBPlistCustomLayerTest, BadgesGoOnTaggedChildrenPlacedByTheirPlacement)
{
    QOXCCBPlistCustomLayer* layer = load();
    ASSERT_NE(layer, nullptr);
    // The keys are child tags written as text and the values are the badge texts.
    engine::Dictionary* badges = dict({{"4", text("3")},
                                       {"5", text("new")},
                                       {"2", text("")},
                                       {"1", engine::Integer::create(2)},
                                       {"", text("9")},
                                       {"99", text("1")}});
    // The numbers come as text too: "10.5" and "-4" must end up as the position (10.5, -4), and w
    // and h as the background size 40 x 24.
    engine::Dictionary* placements = dict({
        {"4",
         dict({{"x", text("10.5")}, {"y", text("-4")}, {"blue", text("true")}, {"w", text("40")}, {"h", text("24")}})},
        {"5", dict({{"w", text("30")}})},
    });
    layer->setupBadge(badges, placements);

    QOXBadge* placed = badgeOn(layer->getChildByTag(4));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getLabel()->getString(), "3");
    EXPECT_EQ(placed->getPosition(), Vec2(10.5f, -4.0f));
    EXPECT_TRUE(placed->isValidImage());
    EXPECT_TRUE(placed->isValidBlueImage());
    EXPECT_EQ(placed->getBG()->getContentSize(), engine::Size(40.0f, 24.0f));

    // Only the width given: the height stays the background's own.
    QOXBadge* widened = badgeOn(layer->getChildByTag(5));
    ASSERT_NE(widened, nullptr);
    // This placement has no x or y, so the badge stays at the origin.
    EXPECT_EQ(widened->getPosition(), Vec2::ZERO);
    EXPECT_FALSE(widened->isValidBlueImage());
    EXPECT_EQ(widened->getBG()->getContentSize().width, 30.0f);
    engine::RefPtr<QOXBadge> fresh(QOXBadge::create());
    // The background is switched on first so that the fresh badge has the image whose height
    // serves as the expected value. This avoids writing down a number that would change with the
    // picture.
    fresh->setValidImage(true);
    EXPECT_EQ(widened->getBG()->getContentSize().height, fresh->getBG()->getContentSize().height);

    // An empty text, a value that is no text, an empty key and a tag no child has add nothing.
    EXPECT_EQ(badgeCount(layer->getChildByTag(2)), 0);
    EXPECT_EQ(badgeCount(layer->getChildByTag(1)), 0);
    EXPECT_EQ(badgeCount(layer), 0);

    // Without placements the badge keeps its defaults.
    layer->setupBadge(dict({{"2", text("7")}}));
    QOXBadge* plain = badgeOn(layer->getChildByTag(2));
    // The first call gave this child an empty text and so no badge; the one found here comes from
    // the second call alone.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPosition(), Vec2::ZERO);
    // A null dictionary is accepted and does nothing; getting past this line is the check.
    layer->setupBadge(nullptr);
}

} // namespace
