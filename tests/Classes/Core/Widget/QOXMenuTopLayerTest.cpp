/*
 * Puts the menu top panel and its equipment, shop and unit variants on a running menu scene and
 * checks what they build and whom they tell. A test usually writes a page layout list, then calls
 * show(), which creates the panel, gives it the delegate and the data, adds it to the scene and
 * steps one frame. The list has to exist before show(), because the panel builds itself during
 * that call. Results are read back from the layout's children by tag, from the hint strip and from
 * the list object. Injected taps and keys come out as URLs and close requests in the recording
 * delegate.
 */
#include "Core/Widget/QOXMenuTopLayer.h"

#include "Classes/Core/Scene/SceneTestFixture.h"
#include "Core/Layout/QOXCCBPlistCustomLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/QOXEquipmentMenuTopLayer.h"
#include "Core/Widget/QOXMenuTopLayerDelegate.h"
#include "Core/Widget/QOXShopMenuTopLayer.h"
#include "Core/Widget/QOXUnitMenuTopLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXBadge.h"
#include "QOX/Common/QOXPageHintDisplay.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/TransitionFade.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "support/PageLayoutData.h"
#include "support/ResourcePack.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using engine::Vec2;

namespace {

// clicks() counts only effects played with exactly this path, so other sounds never disturb the
// count.
constexpr const char* kClickSound = "sounds/web/se/dec.mp3";
// Used both as a background and as a menu item image. Tests pair it with launch.png, so that a
// texture match shows which source won.
constexpr const char* kWide = "images/battle/btn_r.png";

// Where the server layouts put things on the 960 x 640 screen (the panel at the origin).
const Vec2 kItem1001(150.0f, 200.0f);
// In kUrls this item carries the word "change", which the shop handles itself and does not pass
// on.
const Vec2 kItem1002(450.0f, 200.0f);
// The item kUrls has no entry for, so a URL for it can only come from the data given to the panel.
const Vec2 kItem1003(300.0f, 100.0f);
// On the layout but on no item with a page to open: a tap here is swallowed and yields no URL.
const Vec2 kInsideLayout(560.0f, 40.0f);
const Vec2 kOutsideLayout(800.0f, 500.0f);

// Stands in for the panel's owner. Presses are kept in order and a press without a URL still adds
// an entry, so tests can tell such a press from no press at all.
class RecordingDelegate : public QOXMenuTopLayerDelegate {
public:
    void onPressButtonOfMenuTop(const std::string& url) override { urls.push_back(url); }
    void onPressCloseOfMenuTop() override { ++closes; }

    std::vector<std::string> urls;
    int closes = 0;
};

using testsupport::dict;
using testsupport::text;

// A layout list: the entries as plist XML, between <dict> and </dict>.
std::string alternatives(const std::string& key, const std::string& tag, const std::vector<std::string>& values)
{
    // Values go into the XML unescaped, so a caller must escape markup itself, as the hint test
    // does with its line break. For example, ("text", "2", {"x"}) gives a text entry with tag 2
    // whose data is an array holding one dictionary with the data x.
    std::string xml = "<key>" + key + "</key><dict><key>tag</key><string>" + tag + "</string><key>data</key><array>";
    for (const std::string& value : values) {
        // Every alternative gets the same per value, so nothing but its place in the array sets
        // one apart from the others.
        xml += "<dict><key>per</key><string>1</string><key>data</key><string>" + value + "</string></dict>";
    }
    return xml + "</array></dict>";
}

// The data here is a dictionary keyed directly by item tag, not an array of alternatives. Item
// 1003 is left out on purpose of several tests, which add it from the data or expect its press to
// find nothing.
const std::string kUrls = "<key>url</key><dict><key>data</key><dict>"
                          "<key>1001</key><string>/quest/index</string>"
                          "<key>1002</key><string>change</string>"
                          "</dict></dict>";

class QOXMenuTopLayerTest : public SceneTestFixture {
protected:
    QOXMenuTopLayerTest() : SceneTestFixture(1.0f / 60.0f) {}

    void SetUp() override
    {
        // The base goes first, and the resource paths are set before the scene is created, so that
        // whatever the scene loads is already looked up there.
        SceneTestFixture::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        files->addSearchPath(testsupport::serverResourcesPath());
        _scene = SceneManager::sharedManager()->create(scene_def::SCENE_MENU_PAGE);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use _scene
        // without checking it.
        ASSERT_NE(_scene, nullptr);
        director()->runWithScene(_scene);
        _driver.stepFrames(1);
        // Drops whatever the scene played while starting, so that clicks() counts only what the
        // test itself causes.
        _audio->clearCalls();
    }

    static void writeList(const std::string& name, const std::string& entries)
    {
        // ASSERT works only in a function returning void, and on failure it leaves just this
        // helper: the calling test is marked as failed but carries on.
        ASSERT_TRUE(testsupport::writePageLayoutList(name, entries));
    }

    // The panel set up with the data, on the running menu scene.
    template <typename T> T* show(engine::Dictionary* data)
    {
        // The template lets each test get its own variant's type back, which the shop tests need
        // for getIsChanged() and the mark tags.
        T* top = T::create();
        if (!top) {
            return nullptr;
        }
        // The delegate and the data are in place before the panel enters the scene, and the frame
        // stepped afterwards gives it a first update before anything is checked. The caller gets a
        // plain pointer and should not use it after taking the panel off the scene.
        top->setDelegate(&_delegate);
        top->setup(data);
        _scene->addChild(top, 10);
        _driver.stepFrames(1);
        return top;
    }

    // Looks among the direct children of the layout only. In the layouts used here, tag 1 is the
    // background, 2 the text label and 1000 the menu. A panel without a layout gives null instead
    // of a crash.
    static engine::Node* layoutChild(QOXMenuTopLayer* top, int tag)
    {
        return top->getTopCustomLayer() ? top->getTopCustomLayer()->getChildByTag(tag) : nullptr;
    }
    // Items sit one level deeper than the other parts, inside the menu with tag 1000, so
    // layoutChild() alone does not find them.
    static engine::Node* menuItem(QOXMenuTopLayer* top, int tag)
    {
        engine::Node* menu = layoutChild(top, 1000);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    static std::string labelText(QOXMenuTopLayer* top)
    {
        auto* label = dynamic_cast<engine::Label*>(layoutChild(top, 2));
        // The marker keeps a missing label apart from a label that is there but shows no text,
        // which one of the tests expects.
        return label ? label->getString() : "(none)";
    }
    // The hint strip is a child of the panel itself and not of the layout, so it is found even
    // when no layout could be loaded.
    static QOXPageHintDisplay* hintOf(QOXMenuTopLayer* top)
    {
        for (engine::Node* child : top->getChildren()) {
            if (auto* hint = dynamic_cast<QOXPageHintDisplay*>(child)) {
                return hint;
            }
        }
        return nullptr;
    }
    static engine::Texture2D* texture(const std::string& path)
    {
        // Tests compare this pointer with a sprite's texture. Going through the shared cache makes
        // the same path give the same object, so comparing pointers is enough.
        return engine::TextureCache::getInstance()->addImage(path);
    }

    int clicks() const
    {
        int n = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            // The argument list is tested for being empty before its first element is read, so
            // recorded calls without arguments are passed over.
            n += call.name == "playEffect" && !call.args.empty() && call.args[0] == kClickSound ? 1 : 0;
        }
        return n;
    }

    KWScene* _scene = nullptr;
    RecordingDelegate _delegate;
    // Built from the driver of the base class, which C++ constructs before any member of this
    // class.
    testsupport::TouchInjector _fingers{_driver};
};

// ---- the variants -----------------------------------------------------------------------------

struct VariantCase {
    const char* name;
    // A function rather than a panel, because the cases are set up when the tests are registered,
    // while a panel should be created only inside a running test.
    std::function<QOXMenuTopLayer*()> make;
    const char* plist;
    const char* ccbi;
    const char* hint;
};

class MenuTopVariantTest : public QOXMenuTopLayerTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(MenuTopVariantTest, NameTheirListLayoutAndHint)
{
    const VariantCase& c = GetParam();
    // This panel never gets a parent, so the RefPtr is what keeps it alive for the checks.
    engine::RefPtr<QOXMenuTopLayer> top(c.make());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getDefaultPlist(), c.plist);
    EXPECT_EQ(top->getDefaultCcbi(), c.ccbi);
    EXPECT_EQ(top->getDefaultHint(), c.hint);
}

TEST_P(MenuTopVariantTest, WithoutAListShowTheirDefaultLayoutAndHint)
{
    const VariantCase& c = GetParam();
    QOXMenuTopLayer* top = c.make();
    top->setDelegate(&_delegate);
    // The data is given but names no usable list. The panel then does have a list object, only one
    // without a plist in it, unlike the case of null data, where there is no list object either.
    top->setup(dict({{"plist", text("")}}));
    _scene->addChild(top);
    _driver.stepFrames(1);

    ASSERT_NE(top->getPageLayoutPlist(), nullptr);
    EXPECT_EQ(top->getPageLayoutPlist()->getPlist(), nullptr);
    // The base has no layout of its own to fall back on.
    EXPECT_EQ(top->getTopCustomLayer() != nullptr, std::string(c.ccbi) != "");
    // The strip is expected for the base too, although the base has no layout: hint and layout are
    // built independently of each other.
    ASSERT_NE(hintOf(top), nullptr);
    EXPECT_EQ(hintOf(top)->getShowingText(), c.hint);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    Variants, MenuTopVariantTest,
    ::testing::Values(
        VariantCase{"Base", [] { return QOXMenuTopLayer::create(); }, "", "", ""},
        VariantCase{"Equipment", [] { return static_cast<QOXMenuTopLayer*>(QOXEquipmentMenuTopLayer::create()); },
                    "eq/default.plist", "ccbi/qox/menutop/QOXEquipmentMenuTopLayer.ccbi",
                    "Select an Equipment option."},
        VariantCase{"Shop", [] { return static_cast<QOXMenuTopLayer*>(QOXShopMenuTopLayer::create()); },
                    "shop/default.plist", "ccbi/qox/menutop/QOXShopMenuTopLayer.ccbi", "Select a Shop option."},
        VariantCase{"Unit", [] { return static_cast<QOXMenuTopLayer*>(QOXUnitMenuTopLayer::create()); },
                    "unit/default.plist", "ccbi/qox/menutop/QOXUnitMenuTopLayer.ccbi", "Select a Party option."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- building ---------------------------------------------------------------------------------

TEST_F(QOXMenuTopLayerTest, WithoutDataNoListIsMadeAndOnlyTheHintShows)
{
    // Null data is a different case from an empty dictionary: with dict({}) the variant still
    // opens its default list and layout, with null it opens neither and keeps only its default
    // hint.
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getPageLayoutPlist(), nullptr);
    EXPECT_EQ(top->getTopCustomLayer(), nullptr);
    ASSERT_NE(hintOf(top), nullptr);
    EXPECT_EQ(hintOf(top)->getShowingText(), "Select an Equipment option.");
    // No list, no URL: a page button press reaches nobody.
    top->actionOfPageButton(nullptr, 1001);
    EXPECT_TRUE(_delegate.urls.empty());
}

TEST_F(QOXMenuTopLayerTest, TheHintStripLiesAboveTheMenuFooterAndShowsTheListsHint)
{
    // The escaped break survives the XML parser as a br tag, and the panel turns that into a
    // newline. So the one alternative ends up as the one text "First line\nsecond line".
    writeList("eq/default.plist", alternatives("hint", "-1", {"First line&lt;br /&gt;second line"}));
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(dict({}));
    QOXPageHintDisplay* hint = hintOf(top);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getPosition(), Vec2(0.0f, 120.0f));
    EXPECT_EQ(hint->getContentSize(), engine::Size(top->getContentSize().width, 30.0f));
    EXPECT_EQ(hint->getTextList(), std::vector<std::string>{"First line\nsecond line"});
    EXPECT_EQ(hint->getShowingText(), "First line\nsecond line");
    // Two and a half display periods would be enough to move on to another text. With a single one
    // in the list, the strip has to keep showing it.
    _driver.stepSeconds(QOXPageHintDisplay::kShowSeconds * 2.5);
    EXPECT_EQ(hint->getShowingText(), "First line\nsecond line");
}

TEST_F(QOXMenuTopLayerTest, TheListFillsTheLayoutAndTheDataOverridesTextAndBackground)
{
    // The text has one alternative and the background two, so the test can show that the
    // background does not pick its second one.
    writeList("shop/default.plist", alternatives("text", "2", {"From the list"}) +
                                        alternatives("bgImage", "1", {kWide, "images/common/launch.png"}));
    // This panel stays on the scene while the second one is shown. That does no harm, since every
    // check looks inside the layout of one given panel.
    QOXShopMenuTopLayer* plain = show<QOXShopMenuTopLayer>(dict({}));
    EXPECT_EQ(labelText(plain), "From the list");
    // The background always takes the first alternative.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(layoutChild(plain, 1))->getTexture(), texture(kWide));

    // The list still offers its own text and background here, so the checks show that the data
    // takes precedence and does not just fill gaps.
    QOXShopMenuTopLayer* given =
        show<QOXShopMenuTopLayer>(dict({{"text", text("Given")}, {"bgImage", text("images/common/launch.png")}}));
    EXPECT_EQ(labelText(given), "Given");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(layoutChild(given, 1))->getTexture(), texture("images/common/launch.png"));
}

TEST_F(QOXMenuTopLayerTest, ATextDictionaryGivesOneOfItsValues)
{
    writeList("unit/default.plist", alternatives("text", "2", {"From the list"}));
    std::set<std::string> seen;
    // Each round fixes the random seed before the panel picks its text, so the picks are the same
    // on every run. The twelve rounds together must give both texts, and the set would also reveal
    // the list's text if it slipped through.
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        engine::Random::seedArc4random(seed);
        QOXUnitMenuTopLayer* top =
            show<QOXUnitMenuTopLayer>(dict({{"text", dict({{"a", text("One")}, {"b", text("Two")}})}}));
        // The label is read before the panel is removed, as nothing else here holds on to the
        // panel.
        seen.insert(labelText(top));
        top->removeFromParent();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"One", "Two"}));
}

TEST_F(QOXMenuTopLayerTest, TheDataNamesTheListAndMergesItsCustomPart)
{
    writeList("unit/other.plist", alternatives("text", "2", {"Other list"}) + kUrls);
    // The custom part is merged entry by entry into the list. For the URLs, 1003 joins the list's
    // 1001 and 1002, so both the added and the original link must work afterwards.
    engine::Dictionary* custom =
        dict({{"text", dict({{"data", dict({})}})}, {"url", dict({{"data", dict({{"1003", text("/gacha/index")}})}})}});
    // The custom text entry keeps the list's tag but its data is no longer an array: the default.
    QOXUnitMenuTopLayer* top =
        show<QOXUnitMenuTopLayer>(dict({{"plist", text("unit/other.plist")}, {"custom", custom}}));
    EXPECT_EQ(labelText(top), "");
    // The added item is tapped first, so the expected order of URLs also shows that each press
    // found its own entry.
    _fingers.tap(kItem1003);
    _fingers.tap(kItem1001);
    EXPECT_EQ(_delegate.urls, (std::vector<std::string>{"/gacha/index", "/quest/index"}));
}

TEST_F(QOXMenuTopLayerTest, MenuItemsFromTheDataFillTheMenuEvenWithoutAListMenu)
{
    writeList("eq/default.plist", alternatives("text", "2", {"x"}));
    // The keys "first" and "second" are arbitrary: the item's place comes from its own tag, given
    // as text. The second value is a string instead of a dictionary and has to be skipped without
    // spoiling the first.
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(dict(
        {{"menu",
          dict({{"first", dict({{"tag", text("1001")}, {"data", text(kWide)}})}, {"second", text("not an item")}})}}));
    auto* item = dynamic_cast<engine::MenuItemImage*>(menuItem(top, 1001));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(item->getNormalImage())->getTexture(), texture(kWide));
    // Nothing was added to the list, which has no menu entry.
    EXPECT_EQ(top->getPageLayoutPlist()->getDataForKey("menu").data, nullptr);
}

TEST_F(QOXMenuTopLayerTest, MenuItemsFromTheDataJoinTheListsOwnMenu)
{
    // Here the list brings its own menu with item 1002, while the data adds item 1001. The two use
    // different images, so a mix-up between them would show.
    writeList("eq/default.plist", "<key>menu</key><dict><key>tag</key><string>1000</string><key>type</key>"
                                  "<string>menu</string><key>data</key><array><dict><key>tag</key><string>1002</string>"
                                  "<key>data</key><string>images/common/launch.png</string></dict></array></dict>");
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(
        dict({{"menu", dict({{"a", dict({{"tag", text("1001")}, {"data", text(kWide)}})}})}}));
    auto* own = dynamic_cast<engine::MenuItemImage*>(menuItem(top, 1002));
    auto* given = dynamic_cast<engine::MenuItemImage*>(menuItem(top, 1001));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(own->getNormalImage())->getTexture(), texture("images/common/launch.png"));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(given->getNormalImage())->getTexture(), texture(kWide));
    auto* items = dynamic_cast<engine::Array*>(top->getPageLayoutPlist()->getDataForKey("menu").data);
    ASSERT_NE(items, nullptr);
    // One item from the list and one from the data: with a menu entry present, the given item is
    // added to the list's own array, which the panel then uses for the whole menu.
    EXPECT_EQ(items->count(), 2u);
}

struct UrlCase {
    const char* name;
    // The list's entries.
    std::string list;
    // What a press of item 1001 and of item 1003 hand to the delegate.
    std::vector<std::string> expected;
};

class MenuTopUrlTest : public QOXMenuTopLayerTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(MenuTopUrlTest, DataUrlsReachPressesOnlyThroughTheListsUrlEntry)
{
    writeList("eq/default.plist", GetParam().list);
    // Links in the data are dictionaries with a tag and data under arbitrary keys, unlike the
    // list's entry, which is keyed by tag. Only the first one is complete; the second lacks its
    // data and the third is no dictionary, and neither may upset the panel.
    engine::Dictionary* urls = dict({{"a", dict({{"tag", text("1003")}, {"data", text("/gacha/index")}})},
                                     {"b", dict({{"tag", text("1002")}})},
                                     {"c", text("not a link")}});
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(dict({{"url", urls}}));
    ASSERT_NE(top->getTopCustomLayer(), nullptr);
    _fingers.tap(kItem1001);
    _fingers.tap(kItem1003);
    EXPECT_EQ(_delegate.urls, GetParam().expected);
}

// With a URL entry in the list, item 1001 gives the list's link and item 1003 the one from the
// data. Without it the data's links have nowhere to go, yet both presses still reach the delegate,
// each without a URL.
INSTANTIATE_TEST_SUITE_P(Lists, MenuTopUrlTest,
                         ::testing::Values(UrlCase{"WithUrlEntry", kUrls, {"/quest/index", "/gacha/index"}},
                                           UrlCase{"WithoutUrlEntry", alternatives("text", "2", {"x"}), {"", ""}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QOXMenuTopLayerTest, BadgesFromTheDataArePlacedByTheListsBadgeEntry)
{
    // The key 1 is both the tag of the layout child that carries the badge and the key of its text
    // in the data. The list decides position and colour, the data only the text.
    writeList("unit/default.plist", "<key>badge</key><dict><key>data</key><dict><key>1</key><dict>"
                                    "<key>x</key><string>12</string><key>blue</key><string>yes</string>"
                                    "</dict></dict></dict>");
    // The data also names a badge 3, for which the list has no entry; the badge that is placed
    // must still be the one with the text 5.
    QOXUnitMenuTopLayer* top = show<QOXUnitMenuTopLayer>(dict({{"badge", dict({{"1", text("5")}, {"3", text("2")}})}}));
    QOXBadge* badge = nullptr;
    for (engine::Node* child : layoutChild(top, 1)->getChildren()) {
        // Keeps the first badge found and leaves it alone for the rest of the loop.
        badge = badge ? badge : dynamic_cast<QOXBadge*>(child);
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLabel()->getString(), "5");
    EXPECT_EQ(badge->getPositionX(), 12.0f);
    EXPECT_TRUE(badge->isValidBlueImage());
}

// ---- keys and touches -------------------------------------------------------------------------

TEST_F(QOXMenuTopLayerTest, TheBackKeyAsksToCloseAndTheMenuKeyDoesNothing)
{
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(dict({}));
    _fingers.pressKey(engine::KeyCode::Menu);
    EXPECT_EQ(_delegate.closes, 0);
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(_delegate.closes, 1);
    EXPECT_TRUE(_delegate.urls.empty());

    // Off the stage it hears no key: the back key goes to the platform's quit dialog.
    top->removeFromParent();
    // Clears earlier platform calls, so that the comparison below sees only what the second press
    // of the back key causes.
    _activity->clearCalls();
    _fingers.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(_delegate.closes, 1);
    EXPECT_EQ(_activity->callTexts(), std::vector<std::string>{"sShowDialog(destroy, )"});
}

// The panel must remember the scene it registered with. If it asked the director for the running
// scene on leaving, it would reach the transition instead and stay behind as an observer of the
// old scene's key layer.
TEST_F(QOXMenuTopLayerTest, LeavingAfterTheSceneChangedStillUnregistersFromItsOwnScene)
{
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(dict({}));
    // Both references outlast the scene change, so the old scene and its key layer can still be
    // examined after the director has let go of them.
    engine::RefPtr<KWScene> menuScene(_scene);
    engine::RefPtr<KeyEventHandleLayer> keys(_scene->getHandleLayer());
    // The cast turns the panel into its observer base, whose address may differ from that of the
    // panel itself, so that like is compared with like.
    ASSERT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(top));
    // Through a transition: when the menu scene leaves, the transition is the running scene.
    director()->replaceScene(engine::TransitionFade::create(0.2f, engine::Scene::create()));
    ASSERT_TRUE(_driver.stepUntil([&] { return !menuScene->isRunning(); }, 120));
    EXPECT_EQ(keys->getObservers()->count(), 0u);
}

TEST_F(QOXMenuTopLayerTest, TouchesOnTheLayoutStopThereAndOthersPassBelow)
{
    // Counts the taps that reach the catcher on the scene, which get there only if the panel did
    // not claim them.
    int below = 0;
    testsupport::addTouchCatcher(_scene, 1, &below);
    show<QOXEquipmentMenuTopLayer>(dict({}));

    _fingers.tap(kInsideLayout);
    EXPECT_EQ(below, 0);
    _fingers.tap(kOutsideLayout);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(_delegate.urls.empty());
}

TEST_F(QOXMenuTopLayerTest, WithoutALayoutNoTouchIsClaimed)
{
    int below = 0;
    testsupport::addTouchCatcher(_scene, 1, &below);
    // The list overrides the default layout with a file that does not exist, and the panel does
    // not fall back on the default. The same point that was swallowed in the test before now lets
    // the touch through.
    writeList("eq/default.plist", alternatives("ccbi", "-1", {"ccbi/qox/menutop/NoSuchLayout.ccbi"}));
    QOXEquipmentMenuTopLayer* top = show<QOXEquipmentMenuTopLayer>(dict({}));
    EXPECT_EQ(top->getTopCustomLayer(), nullptr);
    _fingers.tap(kInsideLayout);
    EXPECT_EQ(below, 1);
}

// ---- the shop ---------------------------------------------------------------------------------

TEST_F(QOXMenuTopLayerTest, TheShopsChangeButtonSwitchesTimelinesBackAndForth)
{
    writeList("shop/default.plist", kUrls);
    QOXShopMenuTopLayer* top = show<QOXShopMenuTopLayer>(dict({}));
    engine::AnimationManager* timelines = top->getTopCustomLayer()->getCCBAnimationManager();
    ASSERT_NE(timelines, nullptr);
    // Gives the opening timeline time to finish, since visibility is read from the state the
    // timeline leaves behind.
    _driver.stepSeconds(0.5);
    EXPECT_TRUE(menuItem(top, 1001)->isVisible());
    EXPECT_FALSE(menuItem(top, 1004)->isVisible());

    // The press finds "change" as its URL and flips the panel's state. The flag and the name of
    // the timeline change at once, but the items only after the timeline has run, hence the wait
    // before they are checked.
    _fingers.tap(kItem1002);
    EXPECT_TRUE(top->getIsChanged());
    EXPECT_EQ(timelines->getRunningSequenceName(), "changed");
    _driver.stepSeconds(0.5);
    EXPECT_FALSE(menuItem(top, 1001)->isVisible());
    EXPECT_TRUE(menuItem(top, 1004)->isVisible());

    _fingers.tap(kItem1002);
    EXPECT_FALSE(top->getIsChanged());
    EXPECT_EQ(timelines->getRunningSequenceName(), "default");
    _driver.stepSeconds(0.5);
    EXPECT_TRUE(menuItem(top, 1001)->isVisible());
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(_delegate.urls.empty()) << "\"change\" stays in the panel";

    // Any other URL goes to the delegate; an empty one does nothing at all.
    _fingers.tap(kItem1001);
    // kUrls has no entry for 1003, so the shop drops this press, whereas the equipment panel hands
    // such a press to its delegate. Neither this press nor the one before adds a click, so the
    // count stays at the two changes.
    _fingers.tap(kItem1003);
    EXPECT_EQ(_delegate.urls, std::vector<std::string>{"/quest/index"});
    EXPECT_EQ(clicks(), 2);
}

struct MarkCase {
    const char* name;
    // A function, so that the dictionary is made inside the running test and not when the cases
    // are registered.
    std::function<engine::Dictionary*()> data;
    bool bonus;
    bool free;
};

class ShopMarkTest : public QOXMenuTopLayerTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ShopMarkTest, BonusAndFreeMarksFollowTheData)
{
    QOXShopMenuTopLayer* top = show<QOXShopMenuTopLayer>(GetParam().data());
    ASSERT_NE(top->getTopCustomLayer(), nullptr);
    // The bonus mark lies directly in the layout, while the free mark is an item of the menu,
    // hence the two different lookups.
    EXPECT_EQ(layoutChild(top, QOXShopMenuTopLayer::kBonusTag)->isVisible(), GetParam().bonus);
    EXPECT_EQ(menuItem(top, QOXShopMenuTopLayer::kFreeTag)->isVisible(), GetParam().free);
}

// The texts "true", "yes" and "1" all show a mark; "no" or a missing entry leaves it hidden. The
// two marks do not influence each other.
INSTANTIATE_TEST_SUITE_P(Data, ShopMarkTest,
                         ::testing::Values(MarkCase{"NeitherGiven", [] { return dict({}); }, false, false},
                                           MarkCase{"Bonus",
                                                    [] {
                                                        return dict({{"bonus", text("true")}});
                                                    },
                                                    true, false},
                                           MarkCase{"FreeAsYes",
                                                    [] {
                                                        return dict({{"free", text("yes")}, {"bonus", text("no")}});
                                                    },
                                                    false, true},
                                           MarkCase{"BothAsOne",
                                                    [] {
                                                        return dict({{"free", text("1")}, {"bonus", text("1")}});
                                                    },
                                                    true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
