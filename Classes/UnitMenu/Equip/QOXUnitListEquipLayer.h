#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Equipment/QOXEquipmentChangeDialogObserver.h"
#include "UnitMenu/Equip/QOXUnitEquipResultDialogObserver.h"
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Ref.h"

#include <set>
#include <string>

class QOXEquipment;
class QOXEquipmentChangeDialog;
class QOXUnit;
class QOXUnitIcon;
class QOXUnitListEquipDataSource;
class QOXUnitListEquipSelectLayer;

namespace engine {
class Node;
} // namespace engine

// The equipment target page (menu page 13, "listselectequip"): the player has picked one owned
// equipment (the link's "eq_id") and now picks the unit to wear it. The list puts first the entry
// that takes the equipment off, then the unit that wears it now, then the units it is made for.
// Above the grid its panel shows the equipment and its wearer. A tap on a unit sends that unit's new
// set of three slots: a unit with one open slot keeps only the new equipment; a unit with two open
// slots, both full, and the new equipment's slot empty first asks which of the two to give up.
// The server's answer either shows the unit before and after, follows the answer's return URL, or
// opens the equipment list of the equipment's slot.
class QOXUnitListEquipLayer : public QOXUnitListBaseLayer,
                              public QOXUnitListEquipSelectLayerObserver,
                              public QOXUnitEquipResultDialogObserver,
                              public QOXEquipmentChangeDialogObserver {
public:
    static constexpr int kPageId = 13;
    static constexpr int kEquipmentListPageId = 19;
    static constexpr int kEquipmentSetPageId = 20;
    static constexpr const char* kPathUnitList = "mycardj/getCardDataWithEquip/";
    static constexpr const char* kPathEquipmentSet = "eqj/eqd/";
    static constexpr const char* kTagEquipmentSet = "equipment-set-to-unit";
    static constexpr const char* kTagEquipmentUnset = "equipment-unset";
    static constexpr const char* kEquipIdParameter = "eq_id";
    static constexpr const char* kDefaultHint = "Select a Unit to equip Equipment to.";
    static constexpr int kPartySortId = 20;
    static constexpr unsigned char kChangeDialogBackgroundOpacity = 120;
    static constexpr unsigned char kResultBackgroundOpacity = 190;

    ENGINE_CREATE_FUNC(QOXUnitListEquipLayer)

    QOXUnitListEquipLayer() = default;
    ~QOXUnitListEquipLayer() override;

    // The base's init, then the party sort joins the sort panel and the material filter leaves it.
    bool init() override;
    void back() override;
    void initDataSource() override;
    // This page's select layer (the page its observer), then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    // The list of the link's equipment; see getEquipIdInUrlParamater.
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    void manageSelectionOfUnit(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The entry that takes the equipment off sends the unset request; any other unit receives it.
    void selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // A list without an equipment is refused with the retry alert; a set or unset answer shows the
    // result or leaves the page (false: the busy indicator stays while the page hands over).
    bool handleSuccess(HttpConnector* connector) override;

    // ---- the select layer's, the result dialog's and the change dialog's events ----------------
    void selectedEquipedIcon() override;
    void selectedEquipedUnit() override;
    void onSelectedJumpToEquipmentList() override;
    void onSelectedJumpToEquipmentSet() override;
    // The equipment given up for the new one: the modal layer goes and the unit's set request
    // leaves with that slot empty. Nothing when either is null.
    void changeEquipment(QOXUnit* unit, QOXEquipment* equipment) override;
    void selectedClose(QOXEquipmentChangeDialog* dialog) override;

    // ---- own operations -----------------------------------------------------------------------
    // The link's "eq_id" when it is all decimal digits and fits a 64-bit id, else empty: no other
    // text may reach the list request's path. Empty outside the menu scene, without parameters,
    // without a data source, or without the key.
    std::string getEquipIdInUrlParamater() const;
    // The unit receives the page's equipment, by the rules of its open slots.
    void exchangeEquipment(QOXUnit* unit);
    // The set request: the unit's three slots with the page's equipment in its own slot; the slots
    // in `emptied` go as empty (the ones the equipment's arrival frees). Left untouched without a
    // unit or equipment.
    void setRequestParamOfUnitSet(QOXHttpConnection::RequestParam& param, QOXUnit* unit,
                                  const std::set<int>& emptied = {});
    // The unset request for the wearer; false (the request untouched) without a wearer or equipment.
    bool setRequestParamOfUnitUnset(QOXHttpConnection::RequestParam& param);
    void showEquipmentDetail(QOXEquipment* equipment);
    void showEquipmentChangeDialog(QOXUnit* unit, QOXEquipment* equipment);
    // The before-and-after dialog; nothing while a modal layer shows.
    void showDialogWhenResult();
    // Page 19 for the equipment's slot.
    void jumpToEquipmentListPage();
    // Page 20 for the unit and the equipment; nothing for null.
    void jumpToEquipmentSetPage(QOXUnit* unit);

    QOXUnitListEquipDataSource* getEquipDataSource() const;
    QOXUnitListEquipSelectLayer* getEquipSelectLayer() const;
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListEquipLayer"; }

private:
    void initHintDisplay();
    // The set request for the unit, sent with the busy indicator.
    void sendSetRequest(QOXUnit* unit, const std::set<int>& emptied = {});
    // A list reply without an equipment object: nothing of it is used.
    void refuseListWithoutEquipment();

    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
