/*
 * Opens the list in which the player picks the unit to evolve and drives it with finger taps
 * against canned replies and master data. A tap on a unit selects it, and the select layer below
 * answers with one of two panels: a fixed evolution with its materials, or several results to
 * choose from. Picker buttons filter the list on the device, and deciding hands a URL to the web
 * scene. The page is the select layer's observer, so picker modes and the decision travel through
 * that interface. Each test opens its own page after SetUp has loaded the masters.
 */
#include "UnitMenu/Evolution/QOXUnitListEvoBaseLayer.h"

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnitMateListDialog.h"
#include "QOX/Unit/QOXUnitPickerByEvo.h"
#include "UnitMenu/Evolution/QOXEvoMateDetail.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayer.h"
#include "UnitMenu/Evolution/QOXUnitListEvoBaseSelectLayerObserver.h"
#include "UnitMenu/Evolution/QOXUnitListEvoDataSource.h"
#include "Web/WebScene.h"
#include "support/NodeSearch.h"

#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kBasePath = "evoj/base";
constexpr const char* kBaseFile = "evoj_base.json";
// Member card ids, with the master card id in the remark. They do not fit a signed 32-bit number,
// and those from 5000000101 on not even an unsigned one, whose limit is 4294967295, so an id cut
// short on the way would not be found again.
constexpr long long kLancer = 3000000042LL; // 10011: two results, can evolve
constexpr long long kArcher = 5000000101LL; // 10012: cannot evolve
constexpr long long kMage = 5000000102LL;   // 10013: fixed evolution (20312, 20312, 10014), can evolve
constexpr long long kGuard = 5000000103LL;  // 10014: no evolution at all
constexpr long long kCleric = 5000000104LL; // 30011: eight results
constexpr long long kBlade = 5000000105LL;  // 30092: cannot evolve
// The material that the fixture's player holds one of. Card 10014 below plays two parts: it is the
// Guard's own card and the third material of the Mage.
constexpr int kStone = 20312;
constexpr int kGuardCard = 10014;

// Writes down each call as a word, so that a test can compare order and number of the calls in one
// go.
class RecordingObserver : public QOXUnitListEvoBaseSelectLayerObserver {
public:
    void changeFilterToEvoPossible() override { heard.push_back("possible"); }
    void changeFilterToEvoImpossible() override { heard.push_back("impossible"); }
    void changeFilterToEvoSpecialMate() override { heard.push_back("special"); }
    void showMaterialList() override { heard.push_back("mates"); }
    void resetEvoFilter() override { heard.push_back("reset"); }
    void decisionSelection() override { heard.push_back("decide"); }
    std::vector<std::string> heard;
};

// The evolution base list (menu page 10) on the loopback server's fixture set: "evoj/base" answers
// six units, two of which can evolve, with one Training Stone held. The evolution table of
// tests/data/UnitMenu/Evolution gives the Ember Lancer two results and the Dawn Cleric eight; the
// Gale Mage's master record there gives it a fixed evolution.
class QOXUnitListEvoBaseLayerTest : public UnitListPageFixture {
protected:
    // The base fixture is set up first, then its master data is extended. A failed ASSERT in SetUp
    // makes the test framework skip the test body, so no test runs on half the tables.
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        WebScene::_accessUrl.clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string table = KWFileUtils::writablePathForApp("save/qox/mst_unit_evo.plist");
        // Cuts the path at its last slash to get the directory, which has to exist before the
        // table can be copied into it.
        ASSERT_TRUE(files->createDirectory(table.substr(0, table.rfind('/'))));
        ASSERT_TRUE(files->copyFile(DH_TEST_DATA_DIR "/UnitMenu/Evolution/mst_unit_evo.plist", table));
        QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
        masters->getEvoMaster()->loadFromPlist(table);
        const std::string units =
            files->getStringFromFile(DH_TEST_DATA_DIR "/UnitMenu/Evolution/evo_unit_masters.json");
        ASSERT_TRUE(masters->getUnitMaster()->updateIndividual(KWJSON::createWithJSONString(units.c_str()), false));
    }

    // Gives null when the page does not open, which callers check with ASSERT; ASSERT itself
    // cannot stand here because the function returns a value. The page counts as ready once it is
    // visible and two more frames have passed.
    QOXUnitListEvoBaseLayer* openEvo()
    {
        auto* page = openPageAs<QOXUnitListEvoBaseLayer>(QOXUnitListEvoBaseLayer::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the list never came";
        _driver.stepFrames(2);
        return page;
    }
    static QOXUnitListEvoBaseSelectLayer* selectLayerOf(QOXUnitListEvoBaseLayer* page)
    {
        return dynamic_cast<QOXUnitListEvoBaseSelectLayer*>(page->getSelectLayer());
    }
    static QOXUnitPickerByEvo* evoPicker(QOXUnitListEvoBaseLayer* page)
    {
        return dynamic_cast<QOXUnitPickerByEvo*>(pickerOf(page));
    }
    // A bounding box is given in the parent's coordinates, so the parent and not the node converts
    // the point to the world.
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    // Works on its own copy. Comparing sorted ids leaves the order out of the check.
    static std::vector<long long> sorted(std::vector<long long> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // The member card ids of the selected units.
    static std::vector<long long> selected(QOXUnitListEvoBaseLayer* page)
    {
        std::vector<long long> ids;
        for (QOXUnit* unit : page->getDataSource()->getUnitSelector()->getSelectedAtList()) {
            ids.push_back(unit->getParameter().t_member_card_id);
        }
        return sorted(ids);
    }
    // Taps the middle of the unit's icon and steps two frames, so that callers find selection and
    // panel up to date.
    void tapUnit(QOXUnitListEvoBaseLayer* page, long long id)
    {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        ASSERT_NE(icon, nullptr) << id;
        _fingers.tap(middleOf(icon));
        _driver.stepFrames(2);
    }
    // Slots are told apart by tags from 101 upwards. The same numbers start again inside a slot,
    // where 101 is the picture, 102 the dark cover and 103 the held count.
    static engine::Node* slotOf(engine::Node* holder, int tag) { return holder->getChildByTag(tag); }
    static std::string heldLabel(engine::Node* slot)
    {
        auto* label = slot->getChildByTag<engine::Label>(103);
        return label != nullptr ? label->getString() : "<no label>";
    }
    static bool covered(engine::Node* slot) { return slot->getChildByTag(102)->isVisible(); }
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
};

TEST_F(QOXUnitListEvoBaseLayerTest, TheListComesWithOneSelectionTheCountTheHintAndNoHeader)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    // Later tests count again after switching modes, to show that the list is loaded once.
    EXPECT_EQ(requestsOn(kBasePath).size(), 1u);
    auto* source = page->getDataSource<QOXUnitListEvoDataSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getMultiSelectionCount(), 1) << "the reply's 5 is not this page's";
    EXPECT_EQ(source->getEvoMateNum(kStone), 1);
    // The reply's header was applied, and the bar stays hidden.
    EXPECT_FALSE(menuScene()->getHeaderLayer()->isVisible());

    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    // The page is both the list the layer works on and the one that hears its modes and decisions.
    EXPECT_EQ(layer->getObserver(), page);
    EXPECT_EQ(layer->getUnitListLayer(), page);
    ASSERT_NE(layer->getUnitCountLabel(), nullptr);
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "6 / 100");
    for (engine::Node* member : {layer->getNormalEvoNode(), layer->getEvoMateNode(), layer->getDivEvoNode(),
                                 layer->getDivListNode(), static_cast<engine::Node*>(layer->getBottomTouchLayer())}) {
        EXPECT_NE(member, nullptr);
    }
    // Nothing is selected yet, so neither panel shows.
    EXPECT_FALSE(layer->getNormalEvoNode()->isVisible());
    EXPECT_FALSE(layer->getDivEvoNode()->isVisible());
    QOXUnitPickerByEvo* picker = evoPicker(page);
    ASSERT_NE(picker, nullptr);
    EXPECT_FLOAT_EQ(picker->getLineHeight(), 120.0f);
    EXPECT_FLOAT_EQ(picker->getTopExtraLineHeight(), 124.0f);
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 168.0f);

    QOXPageHintDisplay* hint = page->getHintDisplay();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getTextList(), (std::vector<std::string>{"Select the Unit to Evolve."}));
    // The hint stands right on top of the footer: its y is the footer's height.
    EXPECT_FLOAT_EQ(hint->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    EXPECT_EQ(page->getFilterCondition()->getMaterialFilter(), 0);
    EXPECT_EQ(page->getExtraSortIds(), (std::vector<int>{QOXUnitListEvoBaseLayer::kPartySortId}));
    EXPECT_EQ(page->getDisabledFilterMenus(), (std::vector<int>{QOXUnitListBaseLayer::kFilterMenuMaterial}));

    // Those that cannot evolve are greyed, the others not, and nothing else greys them.
    for (long long id : {kLancer, kArcher, kMage, kGuard, kCleric, kBlade}) {
        QOXUnitIcon* icon = iconOf(page, unitOf(page, id));
        ASSERT_NE(icon, nullptr) << id;
        // Compares two truths: greyed has to be false for the Lancer and the Mage and true for the
        // other four.
        EXPECT_EQ(icon->isGrayout(), id != kLancer && id != kMage) << id;
    }
}

TEST_F(QOXUnitListEvoBaseLayerTest, ATapSelectsOneUnitAtATimeAndTheSelectedStaysSelected)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    const int before = clickSounds();
    // The Lancer is tapped twice in a row: the second tap must not take the selection away. The
    // Lancer has two results and gets the divided panel, the Mage has a fixed evolution and gets
    // the normal one.
    const struct {
        long long tapped;
        bool divided;
    } taps[] = {{kMage, false}, {kLancer, true}, {kLancer, true}, {kMage, false}};
    int count = 0;
    for (const auto& t : taps) {
        tapUnit(page, t.tapped);
        ++count;
        EXPECT_EQ(selected(page), std::vector<long long>{t.tapped}) << t.tapped;
        // Selection numbers start at 1, and 0 means not selected; with one selection allowed, the
        // tapped unit has number 1 each time.
        EXPECT_EQ(unitOf(page, t.tapped)->getSelectionNumber(), 1);
        EXPECT_EQ(layer->getShownUnit(), unitOf(page, t.tapped));
        EXPECT_EQ(layer->getDivEvoNode()->isVisible(), t.divided) << t.tapped;
        EXPECT_EQ(layer->getNormalEvoNode()->isVisible(), !t.divided) << t.tapped;
        // Exactly one click for each tap, the repeated one included.
        EXPECT_EQ(clickSounds() - before, count);
        // Every other unit is free to be chosen: only those that cannot evolve look greyed.
        EXPECT_FALSE(iconOf(page, unitOf(page, t.tapped == kMage ? kLancer : kMage))->isGrayout());
    }
    // A unit that cannot evolve may be looked at too: its panel shows, and it is the one selected.
    tapUnit(page, kGuard);
    EXPECT_EQ(selected(page), std::vector<long long>{kGuard});
    // Choosing the Guard pushed the Mage out without a tap on the Mage.
    EXPECT_EQ(unitOf(page, kMage)->getSelectionNumber(), 0);
}

TEST_F(QOXUnitListEvoBaseLayerTest, EachModeFiltersTheListAndTheMaterialButtonOpensTheHeldMaterials)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    QOXUnitPickerByEvo* picker = evoPicker(page);
    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(picker, nullptr);
    // Selects a unit that the first mode filters out, and sets a sort order, so that the loop can
    // see what a change of mode does to the selection and that it leaves the sorting alone.
    tapUnit(page, kMage);
    page->setSortCondition(sortOf(2, false));
    const std::vector<long long> all{kLancer, kArcher, kMage, kGuard, kCleric, kBlade};
    const struct {
        engine::MenuItemImage* button;
        int mode;
        std::vector<long long> shown;
    } cases[] = {
        {picker->getItemImpossible(), QOXUnitPickerByEvo::kTagImpossible, {kArcher, kGuard, kCleric, kBlade}},
        {picker->getItemPossible(), QOXUnitPickerByEvo::kTagPossible, {kLancer, kMage}},
        // The Gale Mage's first material is the shared Training Stone: the special materials' mode
        // leaves it out.
        {picker->getItemEvent(), QOXUnitPickerByEvo::kTagEvent, {kLancer, kArcher, kGuard, kCleric, kBlade}},
        {picker->getItemAll(), QOXUnitPickerByEvo::kTagAll, all},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.mode;
        ASSERT_TRUE(_fingers.tap(c.button)) << c.mode;
        _driver.stepFrames(2);
        // The cases share one page and run one after the other, so each starts from the mode
        // before it.
        EXPECT_EQ(picker->getModeType(), c.mode);
        EXPECT_EQ(sorted(shownOrder(page)), sorted(c.shown)) << c.mode;
        // A mode replaces the filter of the previous one instead of adding to it: the count stays
        // 1 through three modes and goes back to 0 for all units.
        EXPECT_EQ(page->getDefaultFilters()->count(), c.mode == QOXUnitPickerByEvo::kTagAll ? 0u : 1u) << c.mode;
        EXPECT_EQ(page->getSortCondition()->getSortPriority(), 2) << c.mode;
        // The panel follows the selection the filter leaves.
        QOXUnit* first = page->getDataSource()->getUnitSelector()->getSelectedBySelectionNumber(1);
        // Holds with or without a selected unit: the panel has to show whatever the selector has
        // at number 1, null included.
        EXPECT_EQ(layer->getShownUnit(), first) << c.mode;
        for (long long id : c.shown) {
            // A unit whose icon is not found is passed over; the check of the shown units above
            // has already covered it.
            if (QOXUnitIcon* icon = iconOf(page, unitOf(page, id))) {
                EXPECT_EQ(icon->isGrayout(), id != kLancer && id != kMage) << c.mode << " " << id;
            }
        }
    }

    // The material button lists the held evolution materials; any of its buttons closes it.
    ASSERT_TRUE(_fingers.tap(picker->getItemMate()));
    _driver.stepFrames(2);
    ModalLayer* modal = shownModal();
    ASSERT_NE(modal, nullptr);
    // The modal layer wraps the dialog, so the dialog is searched for by its type among the nodes
    // below.
    auto* dialog = dynamic_cast<QOXUnitMateListDialog*>(testsupport::findNode(modal, [](engine::Node* node) {
        return dynamic_cast<QOXUnitMateListDialog*>(node) != nullptr;
    }));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTag(), QOXUnitListEvoBaseLayer::kMateListTag);
    EXPECT_EQ(page->getDefaultFilters()->count(), 0u) << "the material button filters nothing";
    ASSERT_NE(dialog->getMenu(), nullptr);
    ASSERT_EQ(dialog->getMenu()->getChildrenCount(), 1u);
    const int before = clickSounds();
    // Called directly with no menu item: closing this dialog does not depend on which button was
    // pressed.
    page->selectedMenu(static_cast<QOXDialog*>(dialog), nullptr);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(clickSounds() - before, 1);
    EXPECT_EQ(requestsOn(kBasePath).size(), 1u) << "modes filter on the device";
}

TEST_F(QOXUnitListEvoBaseLayerTest, TheSelectLayerTellsItsObserverTheModesAndTheDecision)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    RecordingObserver observer;
    // Takes the page's place, so the modes are recorded and the page does not act on them.
    layer->setObserver(&observer);
    // 100 resets, 200 to 203 give possible, impossible, special and the material list; 101, 104
    // and 0 are no modes and call nothing. Eight numbers thus leave five entries, and the decision
    // adds the sixth.
    for (int mode : {100, 200, 201, 202, 203, 101, 104, 0}) {
        layer->updateModeType(mode);
    }
    // Looks up the button's handler by its name, as a layout would, and calls it without a sender.
    // An unknown name gives an empty handler, which the check after it relies on.
    layer->onResolveControlSelector(layer, "actionOfDecisionButton")(nullptr, 0);
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"reset", "possible", "impossible", "special", "mates", "decide"}));
    EXPECT_FALSE(layer->onResolveControlSelector(layer, "actionOfSomethingElse"));
    layer->setObserver(nullptr);
    layer->updateModeType(200);
    layer->onResolveControlSelector(layer, "actionOfDecisionButton")(nullptr, 0);
    EXPECT_EQ(observer.heard.size(), 6u) << "no observer, no call";
    // The recorder is a local variable and ends with the test, while the layer lives on, so the
    // page is put back as observer.
    layer->setObserver(page);
}

TEST_F(QOXUnitListEvoBaseLayerTest, TheFixedPanelCountsRepeatedAndMissingMaterials)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    tapUnit(page, kMage);
    engine::Node* mates = layer->getEvoMateNode();
    ASSERT_TRUE(layer->getNormalEvoNode()->isVisible());
    ASSERT_TRUE(mates->isVisible());
    // The Mage needs 20312, 20312 and 10014. A slot is dark when the held number does not reach as
    // far as its own share: the second stone would need 2 and 1 is held. The label gives the held
    // total and not what the earlier slots leave over, so both stone slots say 1. Places 104 and
    // 105 have no material and hide.
    const struct {
        int tag;
        bool shown;
        bool dark;
        const char* held;
    } slots[] = {
        // Two slots ask for the one Training Stone held: the first is lit, the second dark.
        {101, true, false, "Held: 1"},
        {102, true, true, "Held: 1"},
        // None of the third material is held.
        {103, true, true, "Held: 0"},
        {104, false, false, ""},
        {105, false, false, ""},
    };
    for (const auto& s : slots) {
        engine::Node* slot = slotOf(mates, s.tag);
        ASSERT_NE(slot, nullptr) << s.tag;
        EXPECT_EQ(slot->isVisible(), s.shown) << s.tag;
        if (s.shown) {
            EXPECT_EQ(covered(slot), s.dark) << s.tag;
            EXPECT_EQ(heldLabel(slot), s.held) << s.tag;
        }
    }

    // Without an evolution the material row hides, and touching the panel shows no card.
    tapUnit(page, kGuard);
    EXPECT_TRUE(layer->getNormalEvoNode()->isVisible());
    EXPECT_FALSE(mates->isVisible());
    // Touches the spot where the first picture would be. The hidden row has to yield neither a
    // material id nor a card.
    _fingers.began(middleOf(slotOf(mates, 101)->getChildByTag(101)));
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getShownMateId(), 0);
    EXPECT_EQ(layer->getShownDetail(), nullptr);
    _fingers.ended(middleOf(slotOf(mates, 101)->getChildByTag(101)));

    // No held counts: the row hides too.
    layer->updateEvoMate(unitOf(page, kMage), nullptr);
    EXPECT_FALSE(mates->isVisible());
    layer->updateEvoMate(nullptr, page->getDataSource()->getEvoMateNum());
    EXPECT_FALSE(layer->getNormalEvoNode()->isVisible());
    EXPECT_FALSE(layer->getDivEvoNode()->isVisible());
}

TEST_F(QOXUnitListEvoBaseLayerTest, TheDividedPanelShowsUpToSevenResultsCoveredWhenMaterialsLack)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    // Each result is weighed on its own against the one stone held. The Cleric's seven shown
    // results need one stone each and all stay open, so the stone is not shared out among them as
    // it is among the slots of the fixed panel.
    const struct {
        long long unit;
        int shown;
        std::vector<bool> dark;
    } cases[] = {
        // One stone held: the result needing one is open, the one needing two covered.
        {kLancer, 2, {false, true}},
        // Eight results, each needing one stone; the eighth is not shown.
        {kCleric, 7, {false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        tapUnit(page, c.unit);
        ASSERT_TRUE(layer->getDivEvoNode()->isVisible()) << c.unit;
        EXPECT_FALSE(layer->getNormalEvoNode()->isVisible()) << c.unit;
        engine::Node* results = layer->getDivListNode();
        ASSERT_TRUE(results->isVisible());
        // Goes through the slots beyond the shown ones too, which have to be hidden: for the
        // Lancer, all after the second.
        for (int i = 0; i < QOXUnitListEvoBaseSelectLayer::kResultSlotCount; ++i) {
            engine::Node* slot = slotOf(results, 101 + i);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->isVisible(), i < c.shown) << c.unit << " slot " << 101 + i;
            // The table lists covers for shown slots only, so dark must not be read beyond that
            // number.
            if (i < c.shown) {
                EXPECT_EQ(covered(slot), c.dark[i]) << c.unit << " slot " << 101 + i;
            }
        }
        // The divided panel shows no material card under a finger.
        _fingers.began(middleOf(results));
        _driver.stepFrames(1);
        EXPECT_EQ(layer->getShownMateId(), 0);
        // The finger is lifted before the next unit is tapped, so that the tap starts from a clean
        // touch.
        _fingers.ended(middleOf(results));
        _driver.stepFrames(1);
    }
}

TEST_F(QOXUnitListEvoBaseLayerTest, AFingerOverTheMaterialsShowsTheirCardUntilLifted)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    QOXUnitListEvoBaseSelectLayer* layer = selectLayerOf(page);
    ASSERT_NE(layer, nullptr);
    tapUnit(page, kMage);
    engine::Node* mates = layer->getEvoMateNode();
    // Computes the point anew on each call, in world coordinates, from the picture inside the slot
    // with that tag.
    auto pictureOf = [&](int tag) { return middleOf(slotOf(mates, tag)->getChildByTag(101)); };

    // Outside the panel the touch is not the panel's.
    EXPECT_FALSE(layer->onTouchBegan(nullptr, nullptr));

    _fingers.began(pictureOf(101));
    _driver.stepFrames(1);
    ASSERT_EQ(layer->getShownMateId(), kStone);
    // Held here, so the replaced card can be looked at after the panel lets it go.
    engine::RefPtr<QOXEvoMateDetail> first(layer->getShownDetail());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getParent(), layer->getBottomTouchLayer());
    // The card is a child of the panel and stands on its upper edge, at 0.9 of its size, so it
    // does not lie over the materials being touched.
    EXPECT_FLOAT_EQ(first->getPositionY(), layer->getBottomTouchLayer()->getContentSize().height);
    EXPECT_FLOAT_EQ(first->getScale(), 0.9f);

    // Across to the second slot, the same material: the same card.
    _fingers.moved(pictureOf(102));
    _driver.stepFrames(1);
    // What counts is the material and not the slot: both slots hold the stone, so the card is kept
    // and not built again.
    EXPECT_EQ(layer->getShownDetail(), first.get());
    // On to the third, another material: a new card, the old one gone.
    _fingers.moved(pictureOf(103));
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getShownMateId(), kGuardCard);
    QOXEvoMateDetail* second = layer->getShownDetail();
    ASSERT_NE(second, nullptr);
    // Because the first card is still held, its memory cannot be given to the second, so different
    // pointers really mean different cards.
    EXPECT_NE(second, first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    // Between the icons nothing is under the finger: the card hides.
    _fingers.moved(middleOf(slotOf(mates, 104)));
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getShownMateId(), 0);
    // Hiding does not drop the card: the pointer to it stays usable.
    EXPECT_FALSE(second->isVisible());
    // Back over the stone, then lifted.
    _fingers.moved(pictureOf(101));
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getShownMateId(), kStone);
    ASSERT_NE(layer->getShownDetail(), nullptr);
    EXPECT_TRUE(layer->getShownDetail()->isVisible());
    // Lifting the finger resets the material id to 0 and hides the card, but the layer keeps it,
    // as the last lines read it once more.
    _fingers.ended(pictureOf(101));
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getShownMateId(), 0);
    EXPECT_FALSE(layer->getShownDetail()->isVisible());
    EXPECT_TRUE(selected(page) == std::vector<long long>{kMage}) << "the panel's touches select nothing";
}

TEST_F(QOXUnitListEvoBaseLayerTest, DecidingOpensTheConfirmationPageOrSaysNoUnitIsSelected)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    const int before = clickSounds();
    // Nothing has been tapped, so there is no unit to send: the page clicks, shows a notice and
    // leaves the web URL empty.
    page->decisionSelection();
    _driver.stepFrames(2);
    EXPECT_EQ(clickSounds() - before, 1);
    ModalLayer* modal = shownModal();
    ASSERT_NE(modal, nullptr);
    auto* dialog = dynamic_cast<QOXInfoDialog*>(testsupport::findNode(modal, [](engine::Node* node) {
        return dynamic_cast<QOXInfoDialog*>(node) != nullptr;
    }));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getTextLabel(), nullptr);
    EXPECT_EQ(dialog->getTextLabel()->getString(), "No Unit selected.");
    ASSERT_NE(dialog->getMenu(), nullptr);
    ASSERT_EQ(dialog->getMenu()->getChildrenCount(), 1u);
    auto* ok = dynamic_cast<engine::MenuItem*>(dialog->getMenu()->getChildren().front());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTag(), QOXUnitListEvoBaseLayer::kCloseButtonTag);
    // Passes the dialog's own button, whose tag is the one for closing.
    page->selectedMenu(dialog, ok);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_TRUE(WebScene::_accessUrl.empty()) << "nothing is sent";

    // With a unit whose member card id needs more than 32 bits, its full id in the path.
    tapUnit(page, kMage);
    // Counted anew after the tap, since selecting the Mage makes a click of its own.
    const int beforeDecision = clickSounds();
    page->decisionSelection();
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
    // 5000000102 cut to 32 bits would be 705032806, so the full number in the path shows that no
    // step on the way narrowed it.
    EXPECT_EQ(WebScene::_accessUrl, "/evo/conf/5000000102/");
    EXPECT_EQ(clickSounds() - beforeDecision, 0) << "the decision itself is silent";
}

TEST_F(QOXUnitListEvoBaseLayerTest, BackFollowsTheListsBackUrl)
{
    QOXUnitListEvoBaseLayer* page = openEvo();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(selectLayerOf(page)->getBackButton(), nullptr);
    // A real tap on the button, so its wiring to the page is covered as well.
    ASSERT_TRUE(_fingers.tap(selectLayerOf(page)->getBackButton()));
    EXPECT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
    // SetUp cleared this static URL, so the value has to come from this press and cannot be left
    // over from an earlier test.
    EXPECT_EQ(WebScene::_accessUrl, "/mypage/index");
}

} // namespace
