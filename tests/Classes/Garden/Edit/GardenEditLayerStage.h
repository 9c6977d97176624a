#pragma once

#include "Classes/Garden/Edit/GardenEditDataStage.h"
#include "Classes/Garden/Edit/GardenEditDialogFixture.h"

#include "Garden/Edit/GardenEditActionData.h"
#include "Garden/Edit/GardenEditDetailDialog.h"
#include "Garden/Edit/GardenEditEffectData.h"
#include "Garden/Edit/GardenEditGroundData.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuTable.h"
#include "Garden/Edit/GardenEditPurchaseDialog.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"

#include "engine/base/Ref.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The host's side of the editor: writes down every report and answers as the home garden does,
// selecting a chosen ground or effect and putting a guest on its slot.
class RecordingEditObserver : public GardenEditLayerObserver {
public:
    static std::string idOf(const GardenEditData* item) { return item ? std::to_string(item->getItemID()) : "none"; }

    void onPurchasedGardenItem(GardenEditData* item) override { calls.push_back("purchase " + idOf(item)); }
    void onCanceledPurchasingGardenItem(GardenEditData* item) override { calls.push_back("cancel " + idOf(item)); }
    void onSelectedAction(GardenEditActionData* action) override { calls.push_back("action " + idOf(action)); }
    void onSelectedGatherAction(engine::Touch* /*touch*/) override { calls.push_back("gather"); }
    void onChangedGround(GardenEditGroundData* ground) override
    {
        calls.push_back("ground " + idOf(ground));
        editor->changeSelectedItem(ground);
    }
    void onPreviewGround(GardenEditGroundData* ground) override
    {
        calls.push_back("preview " + idOf(ground));
        editor->changeSelectedItem(ground);
    }
    void onChangedEffect(GardenEditEffectData* effect) override
    {
        calls.push_back("effect " + idOf(effect));
        editor->changeSelectedItem(effect);
    }
    void onChangedGuest(int slot, GardenEditGuestData* guest) override
    {
        calls.push_back("guest " + std::to_string(slot) + " " + idOf(guest));
        editor->changeGuestUnit(slot, guest);
    }
    void onFinishedGardenEdit() override { calls.push_back("finished"); }
    void onSelectedShopTransition() override { calls.push_back("shop"); }

    // The calls so far, and a fresh start.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    GardenEditLayer* editor = nullptr;
    std::vector<std::string> calls;
};

// The editor over the running menu scene, filled from the sample documents (grounds 11 owned and
// 12 for sale, actions 3 and gather 9, effects 21 owned and 22 for sale, three open guest slots
// with guest 10012 on slots 1 and 2) and a balance of 1000, shown and settled.
class GardenEditLayerStage : public GardenEditDialogFixture {
public:
    // Above the menu scene's bars, so the editor hears touches first as over the home page.
    static constexpr int kEditorZ = 1000;
    static constexpr int kBalance = 1000;
    static constexpr const char* kPlayerName = "Ayla";

    void SetUp() override
    {
        GardenEditDialogFixture::SetUp();
        GardenEditDataStage::addMaster({{"1", "10011"}, {"2", "Knight"}, {"3", "5"}, {"5", "4"}});
        GardenEditDataStage::addMaster({{"1", "10012"}, {"2", "Fox"}, {"3", "3"}, {"5", "2"}});
        _editor = GardenEditLayer::createFromCcbi();
        ASSERT_TRUE(_editor);
        _observer.editor = _editor.get();
        _editor->setObserver(&_observer);
        _editor->setActive(false);
        menuScene()->addChild(_editor.get(), kEditorZ);
        _driver.stepFrames(1);
        for (const char* name : {"effects.json", "grounds.json", "actions.json", "guests.json", "guest_frames.json"}) {
            _editor->setup(GardenEditDataStage::document(name));
        }
        data()->setGardenMoney(kBalance);
        // The player's record, as the home page's reply fills the menu scene's header.
        _headerInfo = QOXHeaderInfo::create();
        _headerInfo->setName(kPlayerName);
        ASSERT_NE(menuScene()->getHeaderParts(), nullptr);
        menuScene()->getHeaderParts()->setDataSource(_headerInfo.get());
        _editor->setActive(true);
        settle();
    }

    void TearDown() override
    {
        if (_editor) {
            _editor->removeFromParentAndCleanup(true);
        }
        _editor.reset();
        GardenEditDialogFixture::TearDown();
        QOXStaticDataCollection::destroy();
    }

    GardenEditorDataSource* data() const { return _editor->getEditorData(); }
    GardenEditCategory category() const { return _editor->getMenuTable() ? _editor->getMenuTable()->getCategory() : 0; }

    // Long enough for a row to slide in and a dialog's timeline to end.
    void settle() { _driver.stepFrames(30); }

    // Opens the category as its main-row icon does, and lets the row slide in.
    void open(GardenEditCategory target)
    {
        _editor->replaceMenuTable(target);
        settle();
        _observer.take();
    }

    // The row's icon showing the entry of that type and id, or null.
    GardenEditMenuIcon* iconOf(int type, int id) const
    {
        return dynamic_cast<GardenEditMenuIcon*>(testsupport::findNode(_editor->getMenuTable(), [&](engine::Node* node) {
            auto* icon = dynamic_cast<GardenEditMenuIcon*>(node);
            return icon != nullptr && icon->getParameter().type == type && icon->getParameter().id == id;
        }));
    }

    // A real tap on the row's icon, then the row and any dialog settle; false without the icon.
    bool tapIcon(int type, int id)
    {
        GardenEditMenuIcon* icon = iconOf(type, id);
        if (icon == nullptr) {
            return false;
        }
        _touch.tap(icon);
        settle();
        return true;
    }

    // A tap on the garden: clear of the row, the back button, the header and the guest list.
    void tapGarden()
    {
        _touch.tap(kGardenPoint);
        settle();
    }
    inline static const engine::Vec2 kGardenPoint{400.0f, 180.0f};

    // The entry of the row with that type and id, as the row holds it now.
    GardenEditMenuIcon::Parameter entryOf(int type, int id) const
    {
        return _editor->getMenuTable()->getIconData(type, id);
    }
    // The ids of the row's selected entries.
    std::vector<int> selectedIds() const
    {
        std::vector<int> ids;
        for (const auto& parameter : _editor->getMenuTable()->getParameters()) {
            if (parameter.selected) {
                ids.push_back(parameter.id);
            }
        }
        return ids;
    }

    // The kind of dialog the running scene shows: "purchase <id>", "detail <id>", "message <text>",
    // or "none".
    static std::string shownDialog()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return "none";
        }
        engine::Node* found = testsupport::findNode(modal, [](engine::Node* node) {
            return dynamic_cast<GardenEditPurchaseDialog*>(node) || dynamic_cast<GardenEditDetailDialog*>(node) ||
                   dynamic_cast<QOXInfoDialog*>(node);
        });
        if (auto* purchase = dynamic_cast<GardenEditPurchaseDialog*>(found)) {
            return "purchase " + RecordingEditObserver::idOf(purchase->getItem());
        }
        if (dynamic_cast<GardenEditDetailDialog*>(found) != nullptr) {
            return "detail";
        }
        if (auto* message = dynamic_cast<QOXInfoDialog*>(found)) {
            return "message " + (message->getTextLabel() ? message->getTextLabel()->getString() : std::string());
        }
        return "other";
    }

    // The header's balance as it reads now.
    std::string headerBalance() const
    {
        GardenEditHeader* header = _editor->getHeader();
        return header && header->getHomeCoinLabel() ? header->getHomeCoinLabel()->getString() : "(no header)";
    }

    engine::RefPtr<GardenEditLayer> _editor;
    engine::RefPtr<QOXHeaderInfo> _headerInfo;
    RecordingEditObserver _observer;
};
