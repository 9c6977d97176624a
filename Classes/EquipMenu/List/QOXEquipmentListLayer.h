#pragma once

#include "EquipMenu/List/QOXEquipmentListDataSource.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayer.h"
#include "EquipMenu/List/QOXEquipmentListSelectLayerObserver.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/Equipment/QOXEquipmentSortPanelObserver.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;
class QOXEquipment;

// The equipment list (menu page 19, "listequipment"): every owned equipment of one category at a
// time with its stats and wearer. From it the player sorts and filters the list (told to the
// server one way), opens an equipment's details, or picks an equipment to equip, which opens the
// unit choice page (13) for it. The page stays hidden until its list arrives; the tab shown comes
// from the link's "category" then, and from the tabs afterwards.
class QOXEquipmentListLayer : public QOXPageLayer,
                              public KeyEventHandleLayerObserver,
                              public QOXEquipmentListSelectLayerObserver,
                              public QOXEquipmentSortPanelObserver {
public:
    static constexpr int kPageId = 19;
    static constexpr int kUnitChoicePageId = 13;
    static constexpr const char* kPathList = "eqj/getList";
    static constexpr const char* kTagList = "equip_list";
    static constexpr const char* kTagSort = "equip_sort";
    static constexpr const char* kCategoryParameter = "category";
    static constexpr const char* kEquipIdParameter = "eq_id";
    static constexpr const char* kDefaultHint = "Tap the Equipment you want to equip.";

    ENGINE_CREATE_FUNC(QOXEquipmentListLayer)

    QOXEquipmentListLayer() = default;
    ~QOXEquipmentListLayer() override;

    bool init() override;
    // Hides the header, makes the data source, the screen and the hint strip, hides the page,
    // asks for the list and hears the keys.
    void onEnter() override;
    // Stops hearing the keys.
    void onExit() override;
    // The list reply fills the page and shows it; other replies change nothing. Always true.
    bool handleSuccess(HttpConnector* connector) override;

    // The back key closes a shown modal layer, else leaves by back(); other keys do nothing.
    void keyClick(int key) override;

    // ---- the screen's events ------------------------------------------------------------------
    // Follows the data source's back URL.
    void back() override;
    void sort() override;
    void exchangeCategory(int category) override;
    // The equipment's details in a pop-up; nothing for null.
    void pickupEquipmentIcon(QOXEquipment* equipment) override;
    // Both open the unit choice page for the equipment; nothing for null.
    void pickupEquipment(QOXEquipment* equipment) override;
    void pickupEquippedUnit(QOXEquipment* equipment) override;

    // ---- the sort panel's events --------------------------------------------------------------
    void sortTypeChosen(QOXEquipmentSortPanel* panel, const QOXEquipmentSortCondition& sortCondition,
                        const QOXEquipmentFilterCondition& filterCondition) override;
    void sortTypeCancel(QOXEquipmentSortPanel* panel) override;

    // Header, footer and the data source from the reply, the tab from the link, then redrawn.
    void setup(KWJSON* reply);
    virtual void setupDataSource(KWJSON* reply);
    // The link's "category" as an integer (0 when it does not read as one); 1 without
    // parameters or without the key.
    int getCategoryInUrlParamater() const;
    // The link that opens the unit choice page for the equipment.
    static std::string makeUnitChoiceUrl(const QOXEquipment* equipment);

    virtual QOXEquipmentListSelectLayer* getSelectLayer() const { return _selectLayer.get(); }
    virtual QOXEquipmentListDataSource* get_dataSource() const { return _dataSource.get(); }
    QOXPageHintDisplay* getHintDisplay() const { return _hintDisplay.get(); }

    std::string getDumpClassName() const override { return "QOXEquipmentListLayer"; }

private:
    // The data source's held conditions applied again and the screen redrawn.
    void redraw();
    void openUnitChoicePage(QOXEquipment* equipment);

    engine::RefPtr<QOXEquipmentListSelectLayer> _selectLayer;
    engine::RefPtr<QOXEquipmentListDataSource> _dataSource;
    engine::RefPtr<QOXPageHintDisplay> _hintDisplay;
};
