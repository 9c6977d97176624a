#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/QOXIconList.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateIconObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Menu.h"

#include <string>
#include <sys/types.h>

class QOXMatePickerObserver;

// The grid of training materials on the training-material page: rows of material icons, one per
// material kind with its held and chosen counts, over the unit being trained (rows of its
// attribute are marked), and a menu of mode buttons whose modes the page interprets. It works
// its rows as the unit picker does (spacer rows and their heights, cells from the table's reuse
// queue) and hands taps, long taps, filled rows and mode changes to its observer.
class QOXMatePicker : public CCBCustomLayer,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver,
                      public QOXUnitMateIconObserver,
                      public QOXTableLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXMatePicker";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXMatePicker.ccbi";
    static constexpr const char* kIconListMember = "IconList";
    static constexpr const char* kModeMenuMember = "ModeSelectMenu";
    // The mode on entering.
    static constexpr int kModeNone = 100;

    ENGINE_CREATE_FUNC(QOXMatePicker)

    QOXMatePicker() = default;
    ~QOXMatePicker() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXMatePicker* createFromCcbi();

    bool init() override;
    // Sets the table up and enters mode 100.
    void onEnter() override;
    void onExit() override;

    // "IconList" (an icon list) and "ModeSelectMenu" (a menu); a node of another kind is logged and
    // leaves the member empty. False for other names.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" for the mode buttons.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t index) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index) override;

    void tappedIcon(QOXUnitMateIcon* icon) override;
    void longTappedIcon(QOXUnitMateIcon* icon) override;

    virtual void initSubLayers();
    // The argument is not used: the grid fills the whole picker, under the mode menu.
    virtual void initIconTable(engine::Node* node);
    // A mode button: the click sound, the button's mode, and the observer hears of a new mode.
    virtual void actionOfModeMenuItem(engine::Ref* sender);

    virtual QOXMatePickerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXMatePickerObserver* observer) { _observer = observer; }
    virtual int getModeType() const { return _modeType; }
    virtual float getLineHeight() const { return _rows.getLineHeight(); }
    virtual void setLineHeight(float height) { _rows.setLineHeight(height); }
    virtual float getTopExtraLineHeight() const { return _rows.getTopExtraLineHeight(); }
    virtual void setTopExtraLineHeight(float height) { _rows.setTopExtraLineHeight(height); }
    virtual float getBottomExtraLineHeight() const { return _rows.getBottomExtraLineHeight(); }
    virtual void setBottomExtraLineHeight(float height) { _rows.setBottomExtraLineHeight(height); }
    virtual QOXUnit* getBaseUnit() const { return _baseUnit.get(); }
    // Held while shown, so a reply that replaces the page's unit never leaves the rows drawn
    // later reading a freed record; the previous unit is let go.
    virtual void setBaseUnit(QOXUnit* unit) { _baseUnit = unit; }
    virtual QOXUnitMateContainer* getMateContainer() const { return _mateContainer.get(); }
    // Held as the base unit is.
    virtual void setMateContainer(QOXUnitMateContainer* container) { _mateContainer = container; }
    virtual QOXIconList* getIconList() const { return _iconList.get(); }
    virtual void setIconList(QOXIconList* list) { _iconList = list; }
    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }

    // The mode, with the mode menu's button of that tag highlighted and the others not.
    void setModeType(int mode);
    // The rows of material master card ids (-1 for an empty place, 0 for none) and how many spacer
    // rows lead them; an empty list changes nothing.
    void setDataIds(const QOXPickerRows::Rows& rows, int topExtraRows) { _rows.setDataIds(rows, topExtraRows); }
    const QOXPickerRows::Rows& getDataIds() const { return _rows.getDataIds(); }
    int getTopExtraRowCount() const { return _rows.getTopExtraRowCount(); }

    // Asks the table for every row again (nothing without an icon list).
    using CCBCustomLayer::update;
    void update();
    // The observer hears of a tap on a material icon.
    void pickupIcon(QOXUnitMateIcon* icon);

    std::string getDumpClassName() const override { return "QOXMatePicker"; }

private:
    QOXPickerRows _rows;
    QOXMatePickerObserver* _observer = nullptr;
    int _modeType = 0;
    engine::RefPtr<QOXUnit> _baseUnit;
    engine::RefPtr<QOXUnitMateContainer> _mateContainer;
    engine::RefPtr<QOXIconList> _iconList;
    engine::RefPtr<engine::Menu> _modeSelectMenu;
};
