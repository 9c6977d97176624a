/*
 * Tests the collection's select layer by itself, with a data source filled from a fixed reply
 * instead of a page that asks a server. The data source marks the units of one attribute,
 * updateUnitList carries them to the counter and the picker's grid, and taps on the picker travel
 * back through the layer to the page once one is set. The way back is tested apart from this: the
 * layer reads the parameters that the running menu scene keeps for the collection's page and turns
 * them into a native address or the default web one.
 */
#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionLayer.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/QOXIconList.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Common/QOXUserSelectDataCache.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPickerByAttribute.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seven flame units (sort order 1 to 7; 1, 3 and 6 owned), two ice units (one owned) and a
// withheld flame unit that is listed nowhere.
constexpr const char* kReply = R"({
  "M_CARDS": [
    {"1": "301", "2": "Flame A", "5": "1", "6": "0", "21": "1"},
    {"1": "302", "2": "Flame B", "5": "1", "6": "0", "21": "2"},
    {"1": "303", "2": "Flame C", "5": "1", "6": "0", "21": "3"},
    {"1": "304", "2": "Flame D", "5": "1", "6": "0", "21": "4"},
    {"1": "305", "2": "Flame E", "5": "1", "6": "0", "21": "5"},
    {"1": "306", "2": "Flame F", "5": "1", "6": "0", "21": "6"},
    {"1": "307", "2": "Flame G", "5": "1", "6": "0", "21": "7"},
    {"1": "308", "2": "Flame Hidden", "5": "1", "6": "0", "21": "8"},
    {"1": "401", "2": "Ice A", "5": "2", "6": "0", "21": "9"},
    {"1": "402", "2": "Ice B", "5": "2", "6": "0", "21": "10"}
  ],
  "NG_IDS": {"308": 1},
  "CARDS": [{"ID": 301, "MO": 0}, {"ID": 303, "MO": 0}, {"ID": 306, "MO": 0}, {"ID": 402, "MO": 0},
            {"ID": 308, "MO": 0}]
})";

// A layout with the bar and the counter but no picker, for the paths on which getPicker() is null.
constexpr const char* kNoPickerLayout = "Collection/QOXUnitCollectionSelectLayerNoPicker.ccbi";
// The menu scene keeps link parameters by page id, so a test has to store them under this id for
// the layer to find them.
constexpr int kCollectionPageId = 4;

class QOXUnitCollectionSelectLayerTest : public MenuPageTestFixture {
protected:
    // Both singletons would otherwise carry state from one test to the next. A stored attribute
    // left over, for example, would break the tests that expect storedAttribute() to be -1.
    void resetMore() override
    {
        MenuPageTestFixture::resetMore();
        QOXStaticDataCollection::destroy();
        QOXUserSelectDataCache::destroyInstance();
    }

    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        source = QOXUnitCollectionDataSource::create();
        ASSERT_TRUE(source);
        source->setup(KWJSON::createWithJSONString(kReply));
    }

    void TearDown() override
    {
        // The fixture gives up its reference first, while everything the base class has set up
        // still exists.
        source.reset();
        MenuPageTestFixture::TearDown();
    }

    // The layer on the running scene, one frame later.
    QOXUnitCollectionSelectLayer* show(QOXUnitCollectionSelectLayer* layer)
    {
        // A null layer is reported and handed back instead of being added, so the caller's own
        // ASSERT_NE can end the test.
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr) {
            engine::Director::getInstance()->getRunningScene()->addChild(layer);
            _driver.stepFrames(1);
        }
        return layer;
    }

    // The list of one attribute, as the page asks for it.
    void listAttribute(QOXUnitCollectionSelectLayer* layer, int attribute)
    {
        // The order matters: the data source must have the attribute marked before updateUnitList
        // takes the counter and the rows from it.
        source->setValidForUnitsByAttribute(attribute, true, true);
        layer->updateUnitList(source.get());
        _driver.stepFrames(1);
    }

    // Container ids of the listed units of the attribute, in the list's order.
    std::vector<int> idsOfAttribute(int attribute) const
    {
        std::vector<int> ids;
        // The container holds units of several attributes, so they are filtered here. Their order
        // is kept because the expected rows are built from positions: flame[5] is the first place
        // of the second row.
        for (engine::Ref* item : *source->getUnitContainer()->getUnits()) {
            auto* unit = dynamic_cast<QOXCollectionUnit*>(item);
            if (unit != nullptr && unit->getMaster().attribute == attribute) {
                ids.push_back(unit->getId());
            }
        }
        return ids;
    }

    // Rows and places count from 0 with five places to a row, so place 0 of row 1 is the sixth
    // unit. A missing list, table, cell or place gives null, and the place is compared with the
    // count before it is read.
    static QOXUnitIcon* iconOf(QOXUnitPickerByAttribute* picker, ssize_t row, std::size_t place)
    {
        engine::TableView* table = picker->getIconList() ? picker->getIconList()->getTable() : nullptr;
        auto* cell = table ? dynamic_cast<QOXUnitIconTableCell*>(table->cellAtIndex(row)) : nullptr;
        return cell && cell->getIcons() && place < cell->getIcons()->count()
                   ? dynamic_cast<QOXUnitIcon*>(cell->getIcons()->getObjectAtIndex(place))
                   : nullptr;
    }

    // Looks at the layer's direct children and returns the first control button, so it relies on
    // the back button being the first one placed directly on the layer.
    static engine::ControlButton* backButtonOf(QOXUnitCollectionSelectLayer* layer)
    {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
                return button;
            }
        }
        return nullptr;
    }

    // A tap on a grid place, and the frames until the icon has decided it was no double tap.
    bool tapIcon(QOXUnitIcon* icon)
    {
        const bool tapped = _fingers.tap(icon);
        // This is the double-tap window in frames, at 60 a second, plus two because the cast drops
        // any fraction: a window of 0.5 seconds would give 30 + 2 = 32. With fewer frames a single
        // tap might not have been reported when the test looks for its effect.
        _driver.stepFrames(static_cast<int>(QOXUnitIcon::kDoubleTapSeconds * 60.0f) + 2);
        return tapped;
    }

    int clicks() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
    static int storedAttribute()
    {
        // The fallback of -1 tells a key that was not written from a stored attribute.
        return QOXUserSelectDataCache::sharedInstance()->getIntgerByKey(
            QOXUserSelectDataCache::KEY_UNIT_COLLECTION_ATTRIBUTE, -1);
    }

    // A quiet page of the collection's id in a menu scene whose pages are all quiet, with the
    // link's parameters kept for it.
    QOXPageLayer* openCollectionPage(const Fields& link)
    {
        QOXPageLayer* page = openMadePage([](int) { return QOXPageLayer::create(); }, kCollectionPageId);
        if (page != nullptr && !link.empty()) {
            // An empty link stores nothing at all, which is how the tests get a collection page
            // without parameters.
            menuScene()->setUrlParameters(kCollectionPageId, query(link));
        }
        return page;
    }

    std::string leftForWebPage()
    {
        // EXPECT lets the function still return a value. If the web scene does not come, the
        // failure is recorded here and the caller compares whatever address is set.
        EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
        return WebScene::_accessUrl;
    }

    engine::RefPtr<QOXUnitCollectionDataSource> source;
    // Members of the base class are built before this one, so _driver already exists when the
    // injector takes it.
    testsupport::TouchInjector _fingers{_driver};
};

TEST_F(QOXUnitCollectionSelectLayerTest, ItsLayoutBindsTheBarCounterAndPickerAndHearsThePicker)
{
    // Outside the menu scene: the counter's label class is one the layer reads itself.
    QOXUnitCollectionSelectLayer* layer = show(QOXUnitCollectionSelectLayer::createFromCcbi());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDumpClassName(), "QOXUnitCollectionSelectLayer");
    ASSERT_NE(layer->getPicker(), nullptr);
    EXPECT_EQ(layer->getPicker()->getObserver(), layer);
    ASSERT_NE(layer->getPicker()->getIconList(), nullptr);
    ASSERT_NE(layer->getPicker()->getFlameButton(), nullptr);
    EXPECT_NE(layer->getTopBar(), nullptr);
    ASSERT_NE(layer->getCollectionCount(), nullptr);
    EXPECT_EQ(layer->getCollectionCount()->getDumpClassName(), "CCBLabelTTFShadow");
    EXPECT_NE(backButtonOf(layer), nullptr);
    // Loading connects the picker to the layer but not the layer to a page; that waits for
    // setCollectionLayer.
    EXPECT_EQ(layer->getCollectionLayer(), nullptr);
}

TEST_F(QOXUnitCollectionSelectLayerTest, ALayoutWithoutAPickerStillLoadsAndHearsNoTaps)
{
    QOXUnitCollectionSelectLayer* layer = show(QOXUnitCollectionSelectLayer::createFromCcbi(testData(kNoPickerLayout)));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPicker(), nullptr);
    EXPECT_NE(layer->getTopBar(), nullptr);
    ASSERT_NE(layer->getCollectionCount(), nullptr);
    auto page = engine::RefPtr<QOXUnitCollectionLayer>(QOXUnitCollectionLayer::create());
    layer->setCollectionLayer(page.get());

    // The counter still follows the data source; there is no grid to fill.
    listAttribute(layer, QOXUnitPickerByAttribute::kAttributeFlame);
    // Owned are 301, 303 and 306 out of 301 to 307. CARDS names 308 as well, but NG_IDS withholds
    // it, so it adds to neither number.
    EXPECT_EQ(layer->getCollectionCount()->getString(), "3 / 7");
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(storedAttribute(), -1);
}

TEST_F(QOXUnitCollectionSelectLayerTest, AFileThatIsMissingOrOfAnotherRootGivesNoLayer)
{
    EXPECT_EQ(QOXUnitCollectionSelectLayer::createFromCcbi(testData("Collection/none.ccbi")), nullptr);
    EXPECT_TRUE(logged("none.ccbi"));
    // This file belongs to the picker, so its root is of another class. The load must end in null
    // and a log entry, not in a layer of the wrong type.
    EXPECT_EQ(QOXUnitCollectionSelectLayer::createFromCcbi(QOXUnitPickerByAttribute::kLayoutFile), nullptr);
    EXPECT_TRUE(logged("another class"));
}

TEST_F(QOXUnitCollectionSelectLayerTest, TheCounterAndRowsFollowTheShownAttribute)
{
    QOXUnitCollectionSelectLayer* layer = show(QOXUnitCollectionSelectLayer::createFromCcbi());
    ASSERT_NE(layer, nullptr);
    QOXUnitPickerByAttribute* picker = layer->getPicker();
    ASSERT_NE(picker, nullptr);

    const std::vector<int> flame = idsOfAttribute(QOXUnitPickerByAttribute::kAttributeFlame);
    const std::vector<int> ice = idsOfAttribute(QOXUnitPickerByAttribute::kAttributeIce);
    ASSERT_EQ(flame.size(), 7u) << "the withheld unit is not listed";
    ASSERT_EQ(ice.size(), 2u);
    const struct {
        int attribute;
        std::string counter;
        QOXPickerRows::Rows rows;
    } cases[] = {
        {QOXUnitPickerByAttribute::kAttributeFlame,
         "3 / 7",
         {{flame[0], flame[1], flame[2], flame[3], flame[4]}, {flame[5], flame[6], -1, -1, -1}}},
        {QOXUnitPickerByAttribute::kAttributeIce, "1 / 2", {{ice[0], ice[1], -1, -1, -1}}},
        // Nothing of the attribute: one blank row replaces what was shown.
        {QOXUnitPickerByAttribute::kAttributeDark, "0 / 0", {{-1, -1, -1, -1, -1}}},
    };
    // The cases run one after another on the same layer, so each one also shows that the rows of
    // the case before it are replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        listAttribute(layer, c.attribute);
        EXPECT_EQ(layer->getCollectionCount()->getString(), c.counter);
        // Rows are filled up to five places with -1: seven flame units make one full row and a
        // second one with two units and three blanks.
        EXPECT_EQ(picker->getDataIds(), c.rows);
        EXPECT_EQ(picker->getUnitContainer(), source->getUnitContainer());
        EXPECT_EQ(picker->numberOfCellsInTableView(picker->getIconList()), static_cast<ssize_t>(c.rows.size()));
        QOXUnitIcon* first = iconOf(picker, 0, 0);
        ASSERT_NE(first, nullptr) << "the grid was not redrawn";
        // The picker's ids and the icon on screen are checked separately, since the rows could be
        // right while the table still shows old cells. For the dark attribute the icon has to be a
        // blank one with id -1.
        EXPECT_EQ(first->getUnitId(), c.rows[0][0]);
    }

    // A null data source changes nothing.
    layer->updateUnitList(nullptr);
    // The text is still that of the last case, the dark attribute, so the call with null did not
    // clear or recount anything.
    EXPECT_EQ(layer->getCollectionCount()->getString(), "0 / 0");
}

TEST_F(QOXUnitCollectionSelectLayerTest, TapsOnUnitsAndTabsReachThePageOnlyOnceItIsSet)
{
    QOXUnitCollectionSelectLayer* layer = show(QOXUnitCollectionSelectLayer::createFromCcbi());
    ASSERT_NE(layer, nullptr);
    QOXUnitPickerByAttribute* picker = layer->getPicker();
    ASSERT_NE(picker, nullptr);
    listAttribute(layer, QOXUnitPickerByAttribute::kAttributeFlame);

    // Before the page is set: silence, and nothing remembered. Place 0 of row 1 is the owned
    // sixth flame unit.
    ASSERT_TRUE(tapIcon(iconOf(picker, 1, 0)));
    // The grid stays on the flame rows as well: the icon at the same place is tapped again once
    // the page is set.
    ASSERT_TRUE(_fingers.tap(picker->getIceButton()));
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(storedAttribute(), -1);

    // The page is added to no scene, so this reference is what keeps it alive while the layer
    // works with it.
    auto page = engine::RefPtr<QOXUnitCollectionLayer>(QOXUnitCollectionLayer::create());
    ASSERT_TRUE(page);
    layer->setCollectionLayer(page.get());
    EXPECT_EQ(layer->getCollectionLayer(), page.get());

    // A unit: the click, and the page opens its card.
    ASSERT_TRUE(tapIcon(iconOf(picker, 1, 0)));
    EXPECT_EQ(clicks(), 1);
    // Opening a unit leaves the stored attribute alone; it is the tabs below that write it.
    EXPECT_EQ(storedAttribute(), -1);
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDisplayedModalLayer(), nullptr);
    scene->dismissModalLayer();
    _driver.stepFrames(2);
    // A unit never owned, and an empty place of the grid, send nothing.
    ASSERT_TRUE(tapIcon(iconOf(picker, 1, 1)));
    // The seven flame units end at place 1 of row 1, so place 3 is one of the blanks with id -1.
    ASSERT_TRUE(tapIcon(iconOf(picker, 1, 3)));
    EXPECT_EQ(clicks(), 1);

    // A tab: the click, and the attribute kept for the next visit.
    for (const auto& [tab, attribute] : {std::pair{picker->getThunderButton(), 4}, {picker->getIceButton(), 2}}) {
        SCOPED_TRACE(attribute);
        // Counted anew for each tab, so both taps must make exactly one click of their own.
        const int before = clicks();
        ASSERT_TRUE(_fingers.tap(tab));
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(storedAttribute(), attribute);
    }

    // Reports without a picker are no taps of this layer's picker.
    layer->pickupAttribute(QOXUnitPickerByAttribute::kAttributeDark, nullptr);
    // Here the picker is real but the unit is null, the other half of the check: either one
    // missing is enough to drop the report.
    layer->pickupUnit(nullptr, picker);
    EXPECT_EQ(storedAttribute(), 2);
    // One unit and two tabs make the three clicks. The two direct reports added none, and ice, 2,
    // is still the attribute stored last.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(QOXUnitCollectionSelectLayerTest, TheBackUrlReturnsToTheNativePageTheLinkNamedWithAllItsParameters)
{
    // The layer is held here and added to no scene, so the same one can answer for each page
    // opened in the loop. getBackUrl therefore has to look up the running scene's parameters on
    // each call and not keep an earlier answer.
    engine::RefPtr<QOXUnitCollectionSelectLayer> layer = QOXUnitCollectionSelectLayer::createFromCcbi();
    ASSERT_TRUE(layer);
    // Outside the menu scene there is no link to read.
    EXPECT_EQ(layer->getBackUrl(), "/colle/index");

    // The parameter r decides. Without it the others are ignored, so m_card_id alone gives the
    // default address; with it all parameters are carried along, r included.
    const struct {
        Fields link;
        std::string url;
    } cases[] = {
        {Fields{}, "/colle/index"},
        {{{"m_card_id", "301"}}, "/colle/index"},
        // Jump 2 is "mypage"; jump 100 is "listcard". The parameters go on in sorted order, and a
        // value cannot add a parameter of its own.
        {{{"r", "2"}}, "native://page/mypage/?r=2"},
        {{{"r", "100"}, {"m_card_id", "301"}, {"a", "x&y"}}, "native://page/listcard/?a=x%26y&m_card_id=301&r=100"},
        // A jump id no page has leads to the default page.
        {{{"r", "999"}}, "native://page/listcard/?r=999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_NE(openCollectionPage(c.link), nullptr);
        EXPECT_EQ(layer->getBackUrl(), c.url);
    }

    // Parameters kept for another page are not the collection's.
    ASSERT_NE(openCollectionPage({}), nullptr);
    // Page 7 is not kCollectionPageId, so the same r=2 that gave a native address above has no
    // effect here.
    menuScene()->setUrlParameters(7, query({{"r", "2"}}));
    EXPECT_EQ(layer->getBackUrl(), "/colle/index");
}

TEST_F(QOXUnitCollectionSelectLayerTest, BackOpensTheNamedNativePageWithTheSameParameters)
{
    ASSERT_NE(openCollectionPage({{"r", "2"}, {"m_card_id", "301"}}), nullptr);
    engine::RefPtr<QOXUnitCollectionSelectLayer> layer = QOXUnitCollectionSelectLayer::createFromCcbi();
    ASSERT_TRUE(layer);
    layer->back();
    // Jump 2 leads to the page with id 1, so the parameters handed on are looked up under 1 and
    // not under the collection's own id, 4.
    QOXPageLayer* page = waitForPage(1);
    ASSERT_NE(page, nullptr);
    engine::Dictionary* handedOn = menuScene()->getUrlParametersById(1);
    ASSERT_NE(handedOn, nullptr);
    auto* jump = dynamic_cast<engine::String*>(handedOn->objectForKey("r"));
    auto* card = dynamic_cast<engine::String*>(handedOn->objectForKey("m_card_id"));
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(jump->getString(), "2");
    EXPECT_EQ(card->getString(), "301");
    // No web address was set, so the return went straight to the native page without passing
    // through the web scene.
    EXPECT_TRUE(WebScene::_accessUrl.empty());
}

TEST_F(QOXUnitCollectionSelectLayerTest, TheBackButtonWithoutAReturnLinkOpensTheServersCollectionPage)
{
    // _accessUrl is static and may still hold an address from an earlier test. It is emptied so
    // that the one read at the end must come from this tap.
    WebScene::_accessUrl.clear();
    QOXPageLayer* page = openCollectionPage({{"m_card_id", "301"}});
    ASSERT_NE(page, nullptr);
    QOXUnitCollectionSelectLayer* layer = QOXUnitCollectionSelectLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    // Unlike the tests that call back() or getBackUrl() directly, this one needs the layer on a
    // page of the running scene, where a tap can reach its button.
    page->addChild(layer);
    _driver.stepFrames(1);
    engine::ControlButton* back = backButtonOf(layer);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(_fingers.tap(back));
    EXPECT_EQ(leftForWebPage(), "/colle/index");
}

} // namespace
