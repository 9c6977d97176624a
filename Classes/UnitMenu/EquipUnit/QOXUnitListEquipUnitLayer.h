#pragma once

#include "QOX/Common/QOXPageHintDisplay.h"
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class QOXUnit;
class QOXUnitIcon;
class QOXUnitListEquipUnitDataSource;
class QOXUnitListEquipUnitSelectLayer;

namespace engine {
class Node;
} // namespace engine

// The unit equipment page (menu page 14, "listunitequip"): the player picks the unit whose
// equipment is to change, and a tap opens the equipment set page (menu page 20) for that unit; a
// long tap opens the unit's detail instead. The grid's four buttons take weapons, armour,
// accessories or everything off all units in one go, after the player confirms; the server
// answers the release with the new unit list, which the page shows in place of the old. The sort
// panel offers the party sort and no material filter.
class QOXUnitListEquipUnitLayer : public QOXUnitListBaseLayer, public QOXUnitListEquipUnitSelectLayerObserver {
public:
    static constexpr int kPageId = 14;
    static constexpr int kEquipmentSetPageId = 20;
    static constexpr int kPartySortId = 20;
    static constexpr const char* kPathUnitList = "mycardj/getCardDataWithEquipCard/";
    static constexpr const char* kPathReleaseAll = "mycardj/releasAllEquip/";
    static constexpr const char* kCardIdParameter = "card_id";
    static constexpr const char* kDefaultHint = "Choose Unit to change Equipment for.";

    ENGINE_CREATE_FUNC(QOXUnitListEquipUnitLayer)

    QOXUnitListEquipUnitLayer() = default;
    ~QOXUnitListEquipUnitLayer() override;

    // The base's init, then the party sort joins the sort panel and the material filter leaves it.
    bool init() override;
    // Follows the list's back URL; nothing while the data source is not this page's.
    void back() override;
    void initDataSource() override;
    // This page's select layer (the page its observer), then the hint strip.
    void initSelectLayer(engine::Node* parent) override;
    void setRequestParamOfUnitLists(QOXHttpConnection::RequestParam& param) override;
    // A plain tap (the picker's mode 100) opens the equipment set page for the unit; a long tap
    // still goes to the base as the detail mode.
    void selectedUnitWithNone(QOXUnit* unit, QOXUnitIcon* icon, int mode) override;
    // The release of the category, answered by a new unit list; nothing for a null select layer.
    void setConnectionByBothDirection(QOXUnitListEquipUnitSelectLayer* layer, int category) override;

    // "native://page/equipmentset/?card_id=<member card id>"; nothing for a null unit.
    void jumpToEquipmentSetPage(QOXUnit* unit);
    // The release request of the category: its path, tag "unit-list", a POST without fields.
    static void setRequestParamOfRelease(QOXHttpConnection::RequestParam& param, int category);

    QOXUnitListEquipUnitDataSource* getEquipUnitDataSource() const;
    QOXUnitListEquipUnitSelectLayer* getEquipUnitSelectLayer() const;
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXUnitListEquipUnitLayer"; }

private:
    void initHintDisplay();

    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
