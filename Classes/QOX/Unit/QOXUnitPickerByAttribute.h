#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/QOXIconList.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnitIconObserver.h"
#include "QOX/Unit/QOXUnitPickerByAttributeSelect.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <sys/types.h>

class QOXUnitContainer;
class QOXUnitPickerByAttributeObserver;

// The unit collection's grid of unit pictures under six attribute tabs (flame, ice, wind, thunder,
// light, dark). It shares the unit picker's grid mechanics but has no modes, spacer rows or icon
// timer; its icons show no info text. Taps on icons and tab choices go to its own observer; the
// page refills the rows for the chosen attribute.
class QOXUnitPickerByAttribute : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver,
                                 public QOXUnitIconObserver,
                                 public QOXTableLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByAttribute";
    static constexpr const char* kSelectLoaderName = "QOXUnitPickerByAttributeSelect";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPickerByAttribute.ccbi";

    // Attribute ids; the tab of attribute a has the tag kTagOffset + a (100 flame .. 105 dark).
    static constexpr int kAttributeFlame = 1;
    static constexpr int kAttributeIce = 2;
    static constexpr int kAttributeWind = 3;
    static constexpr int kAttributeThunder = 4;
    static constexpr int kAttributeLight = 5;
    static constexpr int kAttributeDark = 6;
    static constexpr int kTagOffset = 99;

    ENGINE_CREATE_FUNC(QOXUnitPickerByAttribute)

    QOXUnitPickerByAttribute() = default;
    ~QOXUnitPickerByAttribute() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPickerByAttribute* createFromCcbi();

    bool init() override;
    // Sets the table up and tags the tabs.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The icon list, the tab strip, the tab menu and the six tabs; a node of another kind is logged
    // and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfAttributeMenu" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t index) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    // Every row is one line high, the first and the last too.
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index) override;
    // The picture-collection icon.
    QOXUnitIcon* unitIconToCreation() override;
    void tappedIcon(QOXUnitIcon* icon) override;
    // A tab was tapped: it alone is lit and the page hears its attribute. Senders that are no tab
    // (no menu item, or a tag outside 100 to 105) are ignored.
    virtual void actionOfAttributeMenu(engine::Ref* sender);

    virtual QOXIconList* getIconList() const { return _iconList.get(); }
    virtual void setIconList(QOXIconList* list) { _iconList = list; }
    virtual QOXUnitPickerByAttributeSelect* getAttrSelectNode() const { return _attrSelectNode.get(); }
    virtual void setAttrSelectNode(QOXUnitPickerByAttributeSelect* node) { _attrSelectNode = node; }
    virtual engine::Menu* getAttrMenu() const { return _attrMenu.get(); }
    virtual void setAttrMenu(engine::Menu* menu) { _attrMenu = menu; }
    virtual engine::MenuItemImage* getFlameButton() const { return _flameButton.get(); }
    virtual void setFlameButton(engine::MenuItemImage* item) { _flameButton = item; }
    virtual engine::MenuItemImage* getIceButton() const { return _iceButton.get(); }
    virtual void setIceButton(engine::MenuItemImage* item) { _iceButton = item; }
    virtual engine::MenuItemImage* getWindButton() const { return _windButton.get(); }
    virtual void setWindButton(engine::MenuItemImage* item) { _windButton = item; }
    virtual engine::MenuItemImage* getThunderButton() const { return _thunderButton.get(); }
    virtual void setThunderButton(engine::MenuItemImage* item) { _thunderButton = item; }
    virtual engine::MenuItemImage* getLightButton() const { return _lightButton.get(); }
    virtual void setLightButton(engine::MenuItemImage* item) { _lightButton = item; }
    virtual engine::MenuItemImage* getDarkButton() const { return _darkButton.get(); }
    virtual void setDarkButton(engine::MenuItemImage* item) { _darkButton = item; }
    virtual QOXUnitPickerByAttributeObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitPickerByAttributeObserver* observer) { _observer = observer; }

    void initSubLayers();
    // The argument is not used: the grid fills the picker below the tab strip.
    void initIconTable(engine::Node* node);

    // Not owned: the page keeps the container alive while the picker shows it.
    void setUnitContainer(QOXUnitContainer* container) { _unitContainer = container; }
    QOXUnitContainer* getUnitContainer() const { return _unitContainer; }
    // A copy of the rows of unit ids; an empty list changes nothing.
    void setDataIds(const QOXPickerRows::Rows& rows) { _rows.setDataIds(rows); }
    const QOXPickerRows::Rows& getDataIds() const { return _rows.getDataIds(); }

    // Asks the table for every row again (nothing without an icon list).
    using CCBCustomLayer::update;
    void update();
    // The page hears of a tap on a unit of the container.
    void pickupIcon(QOXUnitIcon* icon);
    // Lights the tab of the attribute (1 to 6; any other value lights none). The tab menu's
    // children are walked in order and the walk stops at the first that is no menu item, so the
    // tabs after it keep their look.
    void setSelectedAttribute(int attribute);

    std::string getDumpClassName() const override { return "QOXUnitPickerByAttribute"; }

private:
    QOXPickerRows _rows;
    QOXUnitContainer* _unitContainer = nullptr;
    engine::RefPtr<QOXIconList> _iconList;
    engine::RefPtr<QOXUnitPickerByAttributeSelect> _attrSelectNode;
    engine::RefPtr<engine::Menu> _attrMenu;
    engine::RefPtr<engine::MenuItemImage> _flameButton;
    engine::RefPtr<engine::MenuItemImage> _iceButton;
    engine::RefPtr<engine::MenuItemImage> _windButton;
    engine::RefPtr<engine::MenuItemImage> _thunderButton;
    engine::RefPtr<engine::MenuItemImage> _lightButton;
    engine::RefPtr<engine::MenuItemImage> _darkButton;
    QOXUnitPickerByAttributeObserver* _observer = nullptr;
};
