#include "UnitMenu/Equip/QOXUnitListEquipLayer.h"

#include "Classes/UnitMenu/Equip/UnitEquipPageFixture.h"
#include "Classes/UnitMenu/List/UnitDetailPanelFixture.h"

#include "Core/Scene/SceneDef.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNode.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitParamNode.h"
#include "UnitMenu/Equip/QOXUnitEquipResultDialog.h"
#include "Web/WebScene.h"

#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using PostFields = std::map<std::string, std::string>;

// The set request's slot fields with the card; need_card_param as the case expects it.
PostFields slots(long long card, const char* weapon, const char* armour, const char* accessory, bool needParam = true)
{
    PostFields fields{{"card_id", std::to_string(card)}, {"weapon_id", weapon}, {"armor_id", armour},
                  {"accessory_id", accessory}};
    if (needParam) {
        fields["need_card_param"] = "1";
    }
    return fields;
}

template <typename T> T* shownIn(ModalLayer* modal)
{
    return modal != nullptr ? dynamic_cast<T*>(testsupport::findNode(
                                  modal, [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }))
                            : nullptr;
}

engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
{
    return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&title](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
    }));
}

} // namespace

class QOXUnitListEquipLayerTest : public UnitEquipPageFixture {
protected:
    void SetUp() override
    {
        UnitEquipPageFixture::SetUp();
        WebScene::_accessUrl.clear();
    }

    // The page shows the answer's result dialog, once the set request went out and came back.
    QOXUnitEquipResultDialog* resultDialogAfter(int requests)
    {
        EXPECT_TRUE(waitForSetRequests(requests));
        EXPECT_TRUE(_driver.stepUntil([] { return shownIn<QOXUnitEquipResultDialog>(shownModal()) != nullptr; }))
            << "no result dialog";
        return shownIn<QOXUnitEquipResultDialog>(shownModal());
    }
    // The modal layer closed and a few frames run.
    void closeModal()
    {
        if (QOXScene* scene = menuScene()) {
            scene->dismissModalLayer();
        }
        _driver.stepFrames(3);
    }
    // Frames until the menu scene shows the page of that id.
    bool waitForPageId(int pageId)
    {
        return _driver.stepUntil(
            [pageId] { return shownPage() != nullptr && shownPage()->getPageId() == pageId; });
    }
    static std::string parameterOf(int pageId, const char* key)
    {
        engine::Dictionary* query = menuScene() != nullptr ? menuScene()->getUrlParametersById(pageId) : nullptr;
        const engine::String* value = query != nullptr ? query->valueForKey(key) : nullptr;
        return value != nullptr ? value->getString() : "(none)";
    }
};

// Only an "eq_id" of decimal digits reaches the path; any other text counts as none, so no link
// can point the request elsewhere or add a query.
TEST_F(QOXUnitListEquipLayerTest, TheListPathEndsWithTheLinksEquipmentIdOnlyWhenItIsDigits)
{
    struct Case {
        std::optional<std::string> equipId;
        std::string path;
    };
    const std::vector<Case> cases = {
        {"987", "mycardj/getCardDataWithEquip/987"},
        {kSpearId, std::string("mycardj/getCardDataWithEquip/") + kSpearId},
        {std::nullopt, "mycardj/getCardDataWithEquip/"},
        {"../x", "mycardj/getCardDataWithEquip/"},
        {"1?a=b", "mycardj/getCardDataWithEquip/"},
        {"1%2F", "mycardj/getCardDataWithEquip/"},
        {"-5", "mycardj/getCardDataWithEquip/"},
        {"12a", "mycardj/getCardDataWithEquip/"},
        {"", "mycardj/getCardDataWithEquip/"},
        {"99999999999999999999", "mycardj/getCardDataWithEquip/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipId.value_or("(none)"));
        const std::size_t before = _server.requests().size();
        QOXUnitListEquipLayer* page =
            openEquip(c.equipId ? MenuPageTestFixture::Fields{{"eq_id", *c.equipId}} : MenuPageTestFixture::Fields{{"category", "1"}});
        ASSERT_NE(page, nullptr);
        std::vector<server::LoopbackGameServer::Request> lists;
        for (std::size_t i = before; i < _server.requests().size(); ++i) {
            if (_server.requests()[i].path.rfind("mycardj/getCardDataWithEquip/", 0) == 0) {
                lists.push_back(_server.requests()[i]);
            }
        }
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].path, c.path);
        EXPECT_EQ(lists[0].query, "");
    }
}

// The list: the entry that takes the equipment off, then its wearer, then the other unit it is
// made for; above the grid the Spear with its wearer; the page's sort offers the party order.
TEST_F(QOXUnitListEquipLayerTest, TheListPutsThePlaceholderTheWearerAndTheDedicatedUnitsFirst)
{
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    const std::vector<long long> order = shownOrder(page);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(placeholderOf(page)->getParameter().t_member_card_id, 0);
    EXPECT_EQ(order[1], kWearer);
    EXPECT_EQ(order[2], kThreeOpen);
    EXPECT_EQ(order.size(), 13u);
    EXPECT_EQ(page->getExtraSortIds(), std::vector<int>{20});
    EXPECT_EQ(page->getDisabledFilterMenus(), std::vector<int>{QOXUnitListBaseLayer::kFilterMenuMaterial});

    QOXUnitListEquipDataSource* source = page->getEquipDataSource();
    QOXEquipment* spear = source->getEquipment();
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(spear->getParameter().t_member_eq_id, 7000000001LL);
    EXPECT_EQ(spear->getMaster().name, "Ember Spear");
    EXPECT_EQ(spear->getDedicatedStatus(), 1);
    // Level 5 of 20 on the master curve: attack 60 + floor(140 / 20 x 5).
    EXPECT_EQ(spear->getParameter().atk, 95);
    EXPECT_EQ(source->getEquipedCardId(), kWearer);
    EXPECT_EQ(source->getEquipedUnit(), unitOf(page, kWearer));
    EXPECT_TRUE(unitOf(page, kWearer)->isEquipTarget());
    EXPECT_TRUE(unitOf(page, kThreeOpen)->isDedicatedTarget());
    EXPECT_FALSE(unitOf(page, kOneSlot)->isDedicatedTarget());

    QOXUnitListEquipSelectLayer* layer = page->getEquipSelectLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getUnitCountLabel()->getString(), "12 / 100");
    QOXEquipmentParamNode* panel = layer->getEquipParam();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getEquipment(), spear);
    EXPECT_EQ(panel->getObserver(), layer);
    EXPECT_EQ(panel->getUnit(), unitOf(page, kWearer));
    EXPECT_TRUE(panel->getUnitIcon()->isVisible());
    EXPECT_FALSE(panel->getEqButton()->isVisible());
    EXPECT_EQ(panel->getEqName()->getString(), "Ember Spear+5");
    QOXUnitPicker* picker = pickerOf(page);
    EXPECT_FLOAT_EQ(picker->getLineHeight(), QOXUnitListEquipSelectLayer::kLineHeight);
    EXPECT_FLOAT_EQ(picker->getTopExtraLineHeight(), QOXUnitListEquipSelectLayer::kTopExtraLineHeight);
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), QOXUnitListEquipSelectLayer::kBottomExtraLineHeight);
}

// The Spear (a weapon) given to units of one, two and three open slots: what each request carries.
// The listed units keep their slots until the list comes again.
TEST_F(QOXUnitListEquipLayerTest, TheSetRequestCarriesTheSlotsTheUnitKeeps)
{
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* name;
        long long unit;
        PostFields fields;
    };
    const std::vector<Case> cases = {
        {"one open slot: the new weapon alone", kOneSlot, slots(kOneSlot, kSpearId, "0", "0")},
        {"two open, both full, the weapon replaced", kWeaponAndAccessory,
         slots(kWeaponAndAccessory, kSpearId, "0", "7000000005")},
        {"two open, one free", kOneOfTwo, slots(kOneOfTwo, kSpearId, "0", "0")},
        {"three open", kThreeOpen, slots(kThreeOpen, kSpearId, "0", "7000000009")},
        {"three open, nothing worn", kThreeFree, slots(kThreeFree, kSpearId, "0", "0")},
        {"the wearer itself", kWearer, slots(kWearer, kSpearId, "7000000002", "0")},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(page, c.unit);
        ASSERT_NE(resultDialogAfter(++sent), nullptr);
        EXPECT_EQ(lastSetFields(), c.fields);
        EXPECT_EQ(requestsOn(kSetPath).back().method, "POST");
        closeModal();
    }
    // The fields in the order the server reads them.
    std::vector<std::string> names;
    for (const auto& field : lastSetFieldsInOrder()) {
        names.push_back(field.first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"card_id", "armor_id", "accessory_id", "weapon_id", "need_card_param"}));
    // The unit of one slot still shows its bow until the list is loaded again.
    ASSERT_NE(unitOf(page, kOneSlot)->getEquipmentByCategory(1), nullptr);
    EXPECT_EQ(unitOf(page, kOneSlot)->getEquipmentByCategory(1)->getParameter().t_member_eq_id, 7000000003LL);

    // The cases the page's rules name with an armour: a unit of one open slot wearing a weapon keeps
    // only the armour.
    serveEquipListWith({{"equipment", equipmentObject("7000000050", 4102)}, {"equiped_card_id", "\"\""}});
    page = openEquip({{{"eq_id", "7000000050"}}});
    ASSERT_NE(page, nullptr);
    choose(page, kOneSlot);
    ASSERT_NE(resultDialogAfter(++sent), nullptr);
    EXPECT_EQ(lastSetFields(), slots(kOneSlot, "0", "7000000050", "0"));
}

// A unit of two open slots, both full, whose slot for the new equipment is empty: the change
// dialog asks which one to give up, and its press sends the set with that slot freed.
TEST_F(QOXUnitListEquipLayerTest, TheChangeDialogsPressSendsTheSetWithTheChosenSlotFreed)
{
    struct Case {
        const char* name;
        std::string equipment; // the list's equipment object; the Spear when empty
        long long unit;
        int panel; // the current panel pressed: 1 or 2
        PostFields fields;
    };
    const std::vector<Case> cases = {
        {"an accessory for the wearer of a weapon and an armour, giving up the armour",
         equipmentObject("7000000060", 4202), kWearer, 2, slots(kWearer, kSpearId, "0", "7000000060")},
        {"the Spear for an armour and an accessory, giving up the armour", "", kArmourAndAccessory, 1,
         slots(kArmourAndAccessory, kSpearId, "0", "7000000007")},
        {"the Spear for an armour and an accessory, giving up the accessory", "", kArmourAndAccessory, 2,
         slots(kArmourAndAccessory, kSpearId, "7000000006", "0")},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.equipment.empty()) {
            serveEquipListWith({{"equipment", c.equipment}, {"equiped_card_id", "\"\""}});
        } else {
            serveEquipListWith({});
        }
        QOXUnitListEquipLayer* page = openEquip();
        ASSERT_NE(page, nullptr);
        choose(page, c.unit);
        _driver.stepFrames(3);
        auto* dialog = shownIn<QOXEquipmentChangeDialog>(shownModal());
        ASSERT_NE(dialog, nullptr) << "no change dialog";
        EXPECT_EQ(dialog->getObserver(), page);
        EXPECT_EQ(dialog->getUnit(), unitOf(page, c.unit));
        EXPECT_EQ(setRequests(), sent);
        QOXEquipmentDialogParamNode* current = c.panel == 1 ? dialog->getBeforeEqParam1() : dialog->getBeforeEqParam2();
        ASSERT_NE(current, nullptr);
        ASSERT_TRUE(_fingers.tap(current->getChangeButton()));
        ASSERT_NE(resultDialogAfter(++sent), nullptr);
        EXPECT_EQ(lastSetFields(), c.fields);
        closeModal();
    }

    // The dialog's close button and a tap outside it send nothing.
    serveEquipListWith({});
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    choose(page, kArmourAndAccessory);
    _driver.stepFrames(3);
    auto* dialog = shownIn<QOXEquipmentChangeDialog>(shownModal());
    ASSERT_NE(dialog, nullptr);
    const int cancels = cancelSounds();
    page->selectedClose(dialog);
    _driver.stepFrames(3);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    choose(page, kArmourAndAccessory);
    _driver.stepFrames(3);
    ASSERT_NE(shownModal(), nullptr);
    _fingers.tap(engine::Vec2(20.0f, 20.0f));
    _driver.stepFrames(3);
    EXPECT_EQ(shownModal(), nullptr);
    settle();
    EXPECT_EQ(setRequests(), sent);
    // A change without a unit or an equipment sends nothing either.
    page->changeEquipment(nullptr, page->getEquipDataSource()->getEquipment());
    page->changeEquipment(unitOf(page, kArmourAndAccessory), nullptr);
    settle();
    EXPECT_EQ(setRequests(), sent);
}

// The placeholder takes the equipment off its wearer: the wearer's slots with the equipment's
// slot empty, without asking for the unit's stats; with nobody wearing it nothing is sent.
TEST_F(QOXUnitListEquipLayerTest, ThePlaceholderSendsTheUnsetForTheWearerOnly)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> list;
        std::optional<PostFields> fields;
    };
    const std::vector<Case> cases = {
        {"the Spear worn in slot 1", {}, slots(kWearer, "0", "7000000002", "0", false)},
        {"the vest worn in slot 2", {{"equipment", equipmentObject("7000000002", 4101, 10011)}},
         slots(kWearer, kSpearId, "0", "0", false)},
        {"worn by nobody", {{"equiped_card_id", "\"\""}}, std::nullopt},
        {"worn by a unit the list lacks", {{"equiped_card_id", "\"5999999999\""}}, std::nullopt},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveEquipListWith(c.list);
        QOXUnitListEquipLayer* page = openEquip();
        ASSERT_NE(page, nullptr);
        QOXUnit* placeholder = placeholderOf(page);
        ASSERT_NE(placeholder, nullptr);
        page->selectedUnit(placeholder, iconOf(page, placeholder), QOXUnitListBaseLayer::kModeNone);
        if (!c.fields) {
            settle();
            EXPECT_EQ(setRequests(), sent);
            continue;
        }
        ASSERT_NE(resultDialogAfter(++sent), nullptr);
        EXPECT_EQ(lastSetFields(), *c.fields);
        closeModal();
    }
}

// What the page does with a set answer: the result dialog when asked, else the answer's return
// URL, else the equipment list of the equipment's slot; the busy indicator stays while it leaves.
TEST_F(QOXUnitListEquipLayerTest, TheAnswerShowsTheResultOrLeavesForTheReturnUrlOrTheEquipmentList)
{
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    choose(page, kThreeFree);
    QOXUnitEquipResultDialog* dialog = resultDialogAfter(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getObserver(), page);
    QOXUnitListEquipDataSource* source = page->getEquipDataSource();
    ASSERT_NE(source->getAfterUnit(), nullptr);
    EXPECT_EQ(source->getBeforeUnit(), unitOf(page, kThreeFree));
    EXPECT_TRUE(source->getAfterUnit()->isHas());
    EXPECT_TRUE(source->isNeedToShowResult());
    ASSERT_NE(dialog->getUnitParam(), nullptr);
    EXPECT_EQ(dialog->getUnitParam()->getUnitName()->getString(), "Lv.55 Dusk Blade");
    EXPECT_TRUE(dialog->getUnitParam()->getUnitAtkAfter()->isVisible());
    EXPECT_FALSE(busy());
    EXPECT_EQ(shownPage(), page);
    closeModal();

    // With a return URL: the server's page in the web scene.
    serveSetReplyWith({{"show_result", "0"}, {"return_url", "\"/equipment/detail/7000000001\""}});
    choose(page, kThreeFree);
    ASSERT_TRUE(waitForSetRequests(2));
    ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; })) << "no web scene";
    EXPECT_EQ(WebScene::_accessUrl, "/equipment/detail/7000000001");

    // Neither: the equipment list of the Spear's slot.
    serveSetReplyWith({{"show_result", "0"}});
    page = openEquip();
    ASSERT_NE(page, nullptr);
    choose(page, kThreeFree);
    ASSERT_TRUE(waitForSetRequests(3));
    ASSERT_TRUE(waitForPageId(QOXUnitListEquipLayer::kEquipmentListPageId));
    EXPECT_EQ(parameterOf(19, "category"), "1");
}

// The result dialog is not put over another modal layer: the page stays as it is.
TEST_F(QOXUnitListEquipLayerTest, TheResultWaitsForNoOtherModalLayer)
{
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    choose(page, kThreeFree);
    page->selectedEquipedIcon();
    _driver.stepFrames(2);
    ModalLayer* detail = shownModal();
    ASSERT_NE(shownIn<QOXEquipmentDetailLayer>(detail), nullptr);
    ASSERT_TRUE(waitForSetRequests(1));
    settle(30);
    EXPECT_EQ(shownModal(), detail);
    EXPECT_EQ(shownIn<QOXUnitEquipResultDialog>(shownModal()), nullptr);
    EXPECT_EQ(shownPage(), page);
    EXPECT_FALSE(busy());
}

// The result dialog's buttons: the list button and the back key lead to the equipment list, the
// set button to the unit's equipment page; a tap on the dialog keeps it, one outside closes it.
TEST_F(QOXUnitListEquipLayerTest, TheResultDialogsButtonsAndBackKeyLeadOn)
{
    struct Case {
        const char* name;
        std::string press; // a button's title, or "back"
        int pageId;
        std::map<std::string, std::string> parameters;
    };
    const std::vector<Case> cases = {
        {"the list button", "Equipment List", 19, {{"category", "1"}}},
        {"the set button", "Unit Equipment", 20, {{"card_id", "5000000105"}, {"eq_id", kSpearId}}},
        {"the back key", "back", 19, {{"category", "1"}}},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOXUnitListEquipLayer* page = openEquip();
        ASSERT_NE(page, nullptr);
        choose(page, kThreeFree);
        QOXUnitEquipResultDialog* dialog = resultDialogAfter(++sent);
        ASSERT_NE(dialog, nullptr);
        const int clicks = decideSounds();
        if (c.press == "back") {
            menuScene()->getHandleLayer()->clickedKeyBack();
        } else {
            ASSERT_TRUE(_fingers.tap(buttonTitled(dialog, c.press)));
            EXPECT_GT(decideSounds(), clicks);
        }
        ASSERT_TRUE(waitForPageId(c.pageId));
        EXPECT_EQ(shownModal(), nullptr);
        for (const auto& [key, value] : c.parameters) {
            EXPECT_EQ(parameterOf(c.pageId, key.c_str()), value) << key;
        }
    }

    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    choose(page, kThreeFree);
    QOXUnitEquipResultDialog* dialog = resultDialogAfter(++sent);
    ASSERT_NE(dialog, nullptr);
    const engine::Vec2 inside = dialog->convertToWorldSpace(engine::Vec2(300.0f, 300.0f));
    _fingers.tap(inside);
    _driver.stepFrames(3);
    EXPECT_NE(shownIn<QOXUnitEquipResultDialog>(shownModal()), nullptr);
    _fingers.tap(engine::Vec2(10.0f, 10.0f));
    _driver.stepFrames(3);
    EXPECT_EQ(shownModal(), nullptr);
    _driver.stepFrames(10);
    EXPECT_EQ(shownPage(), page);
}

// The panel's two icons: the equipment's picture opens its detail card; the wearer's icon sends
// the wearer's set request. Nobody wearing it leaves a disabled button that sends nothing.
TEST_F(QOXUnitListEquipLayerTest, ThePanelsIconsOpenTheDetailAndSendTheWearersSet)
{
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    QOXEquipmentParamNode* panel = page->getEquipSelectLayer()->getEquipParam();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(_fingers.tap(panel->getOrCreateEquipmentIcon()));
    _driver.stepFrames(3);
    auto* detail = shownIn<QOXEquipmentDetailLayer>(shownModal());
    ASSERT_NE(detail, nullptr) << "no detail card";
    EXPECT_EQ(detail->geteqName()->getString(), "Ember Spear");
    closeModal();

    ASSERT_TRUE(_fingers.tap(panel->getUnitIcon()));
    ASSERT_NE(resultDialogAfter(1), nullptr);
    EXPECT_EQ(lastSetFields(), slots(kWearer, kSpearId, "7000000002", "0"));
    closeModal();

    serveEquipListWith({{"equipment", equipmentObject("7000000050", 4102)}, {"equiped_card_id", "\"\""}});
    page = openEquip();
    ASSERT_NE(page, nullptr);
    panel = page->getEquipSelectLayer()->getEquipParam();
    engine::ControlButton* button = panel->getEqButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(panel->getUnitIcon()->isVisible());
    EXPECT_EQ(UnitDetailPanelFixture::pictureOf(button, engine::Control::State::DISABLED),
              QOXUnitListEquipSelectLayer::kNoWearerPicture);
    _fingers.tap(button);
    page->selectedEquipedUnit();
    settle();
    EXPECT_EQ(setRequests(), 1);
    EXPECT_EQ(shownModal(), nullptr);
}

// A list without an "equipment" object is an error: the retry alert, no page, and nothing the
// player could tap sends a set or unset; the retry asks again and a good list shows the page.
TEST_F(QOXUnitListEquipLayerTest, AListWithoutItsEquipmentIsRetriedAndSendsNothing)
{
    for (const char* equipment : {"\"none\"", "[]", "null"}) {
        SCOPED_TRACE(equipment);
        serveEquipListWith({{"equipment", equipment}});
        auto* page = openPageAs<QOXUnitListEquipLayer>(QOXUnitListEquipLayer::kPageId, {{{"eq_id", kSpearId}}});
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(_driver.stepUntil([] { return alertOnScreen() != nullptr; })) << "no alert";
        KWAlertLayer* alert = alertOnScreen();
        EXPECT_EQ(alert->getMessage(), StringTranslator::sharedInstance()->getString("ConnectionError_Retry"));
        EXPECT_EQ(captionOf(alert), "Retry");
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(page->getEquipDataSource()->getEquipment(), nullptr);
        if (unitOf(page, kThreeFree) != nullptr) {
            choose(page, kThreeFree);
        }
        if (QOXUnit* placeholder = placeholderOf(page)) {
            page->selectedUnit(placeholder, nullptr, QOXUnitListBaseLayer::kModeNone);
        }
        page->selectedEquipedUnit();
        settle();
        EXPECT_EQ(setRequests(), 0);

        // The retry with the list mended.
        serveEquipListWith({});
        const std::size_t lists = requestsOn(std::string("mycardj/getCardDataWithEquip/") + kSpearId).size();
        engine::Node* menu = alert->getChildByTag(KWAlertLayer::kTagMenu);
        ASSERT_TRUE(_fingers.tap(menu != nullptr ? menu->getChildByTag(KWAlertLayer::kTagOkButton) : nullptr));
        ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the retried list never showed";
        EXPECT_EQ(requestsOn(std::string("mycardj/getCardDataWithEquip/") + kSpearId).size(), lists + 1);
        EXPECT_NE(page->getEquipDataSource()->getEquipment(), nullptr);
        openList();
    }
}

// The dialog's panel is filled only from two units; without both it stays as laid out, and a
// dialog without an observer still closes on its buttons.
TEST_F(QOXUnitListEquipLayerTest, TheResultDialogWithoutBothUnitsOrAnObserverStaysQuiet)
{
    QOXUnitListEquipLayer* page = openEquip();
    ASSERT_NE(page, nullptr);
    QOXUnitEquipResultDialog* dialog = QOXUnitEquipResultDialog::createFromCcbi();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getUnitParam(), nullptr);
    dialog->update(nullptr, unitOf(page, kWearer));
    dialog->update(unitOf(page, kWearer), nullptr);
    EXPECT_EQ(dialog->getUnitParam()->getUnitName()->getString(), "");
    EXPECT_EQ(dialog->getObserver(), nullptr);
    dialog->actionOfListButton(nullptr);
    dialog->actionOfSetButton(nullptr);
    dialog->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    _driver.stepFrames(3);
    EXPECT_EQ(shownPage(), page);
}
