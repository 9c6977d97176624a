#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPickerByDeck.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"
#include "UnitMenu/DeckAll/QOXUnitListDeckAllSelectLayer.h"

#include "engine/base/Array.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The party-building page (menu page 15) on the loopback server with the fixture set's party list
// ("mycardj/getCardDataWithDeckAll/": the dozen units of the unit list, five slots, a cost limit
// of 60, slot 1 the Ember Lancer 3000000042 and slot 2 the Tide Archer 5000000101, one unit per
// master) and its save route ("mycardj/setAll").
class DeckAllPageFixture : public UnitListPageFixture {
public:
    static constexpr const char* kDeckListPath = "mycardj/getCardDataWithDeckAll/";
    static constexpr const char* kDeckListFile = "mycardj_get_card_data_with_deck_all.json";
    static constexpr const char* kSavePath = "mycardj/setAll";
    static constexpr const char* kRecommendPath = "mycardj/getRecommendCardsToDeck/";

    static constexpr long long kLancer = 3000000042LL;  // 10011, slot 1
    static constexpr long long kArcher = 5000000101LL;  // 10012, slot 2
    static constexpr long long kMage = 5000000102LL;    // 10013, locked
    static constexpr long long kGuard = 5000000103LL;   // 10014
    static constexpr long long kKnight = 5000000104LL;  // 30011
    static constexpr long long kBlade = 5000000105LL;   // 30092
    static constexpr long long kLancer2 = 5000000106LL; // 10011 again

    void serveDeckWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        serveReplyWith(kDeckListPath, kDeckListFile, members);
    }

    // The page opened as "native://page/listdeckall/" with the parameters, once its list has come.
    QOXUnitListDeckAllLayer* openDeck(const std::optional<Fields>& parameters = Fields{{"deck_no", "1"}})
    {
        auto* page = openDeckPage(parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the party list never came";
        _driver.stepFrames(2);
        return page;
    }

    // The page made afresh: a page already shown is left for the unit list first (the menu scene
    // keeps a page that is opened again).
    QOXUnitListDeckAllLayer* openDeckPage(const std::optional<Fields>& parameters)
    {
        QOXPageLayer* shown = shownPage();
        if (shown != nullptr && shown->getPageId() == QOXUnitListDeckAllLayer::kPageId) {
            openPage(QOXUnitListLayer::kPageId);
            settle();
        }
        return openPageAs<QOXUnitListDeckAllLayer>(QOXUnitListDeckAllLayer::kPageId, parameters);
    }

    static QOXUnit* unitOf(QOXUnitListDeckAllLayer* page, long long memberCardId)
    {
        return page->getDataSource()->getUnitContainer()->getUnitByMemberCardId(memberCardId);
    }
    static QOXUnitPickerByDeck* deckPicker(QOXUnitListDeckAllLayer* page)
    {
        QOXUnitListDeckAllSelectLayer* layer = page->getDeckAllSelectLayer();
        return layer != nullptr ? layer->getDeckPicker() : nullptr;
    }
    // Slot -> member card id of the party as the selection numbers hold it.
    static std::map<int, long long> party(QOXUnitListDeckAllLayer* page)
    {
        std::map<int, long long> slots;
        for (QOXUnit* unit : page->getDataSource()->getUnitSelector()->getSelectedAtList()) {
            slots[unit->getSelectionNumber()] = unit->getParameter().t_member_card_id;
        }
        return slots;
    }
    // Member card id shown in each slot 1 .. slot count, 0 for an empty slot.
    static std::vector<long long> shownSlots(QOXUnitListDeckAllLayer* page)
    {
        std::vector<long long> shown;
        QOXUnitPickerByDeck* picker = deckPicker(page);
        for (int slot = 1; picker != nullptr && slot <= picker->getSlotCount(); ++slot) {
            const QOXUnitIcon* icon = picker->getIconFromMenuItem(slot);
            const QOXUnit* unit =
                icon != nullptr ? page->getDataSource()->getUnitContainer()->getUnitById(icon->getUnitId()) : nullptr;
            shown.push_back(unit != nullptr ? unit->getParameter().t_member_card_id : 0);
        }
        return shown;
    }
    // A tap on the unit in the list, as the grid reports it in the party mode.
    static void choose(QOXUnitListDeckAllLayer* page, long long memberCardId)
    {
        QOXUnit* unit = unitOf(page, memberCardId);
        ASSERT_NE(unit, nullptr) << memberCardId;
        page->selectedUnit(unit, iconOf(page, unit), QOXUnitListBaseLayer::kModeMultiSelection);
    }
    static QOXUnitIcon* iconOf(QOXUnitListDeckAllLayer* page, const QOXUnit* unit)
    {
        QOXUnitPicker* picker = page->getSelectLayer() != nullptr ? page->getSelectLayer()->getPicker() : nullptr;
        QOXIconList* icons = picker != nullptr ? picker->getIconList() : nullptr;
        return icons != nullptr && unit != nullptr ? icons->getIconByUnitDataId(unit->getId()) : nullptr;
    }

    // The info dialog of the modal layer shown, or null.
    static QOXInfoDialog* shownDialog()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* dialog = dynamic_cast<QOXInfoDialog*>(node)) {
                return dialog;
            }
        }
        return nullptr;
    }
    static std::string dialogText(QOXInfoDialog* dialog)
    {
        return dialog != nullptr && dialog->getTextLabel() != nullptr ? dialog->getTextLabel()->getString() : "";
    }
    static MenuItemImageWithTitle* dialogButton(QOXInfoDialog* dialog, int tag)
    {
        engine::Menu* menu = dialog != nullptr ? dialog->getMenu() : nullptr;
        return menu != nullptr ? dynamic_cast<MenuItemImageWithTitle*>(menu->getChildByTag(tag)) : nullptr;
    }
    // The dialog's button pressed as a finger would.
    void press(QOXInfoDialog* dialog, int tag)
    {
        MenuItemImageWithTitle* button = dialogButton(dialog, tag);
        ASSERT_NE(button, nullptr) << "button " << tag;
        ASSERT_TRUE(_fingers.tap(button)) << "button " << tag;
        _driver.stepFrames(2);
    }

    // Frames until a request on the path has been answered and its reply handled.
    void settleRequestOn(const std::string& path, std::size_t count)
    {
        EXPECT_TRUE(_driver.stepUntil([&] { return requestsOn(path).size() >= count; }, 6000))
            << "no request on " << path;
        settle();
    }

    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
};
