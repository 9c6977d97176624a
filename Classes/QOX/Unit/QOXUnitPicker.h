#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/QOXIconList.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>
#include <sys/types.h>
#include <vector>

class QOXUnit;
class QOXUnitContainer;
class QOXUnitPickerObserver;

// The scrolling grid of unit icons of every unit-list page. Each table row shows one row of unit
// ids of the page's container (spacer rows above and below the data), and the picker turns taps
// on its icons into calls of its observer carrying its current mode, so one page can give the same
// tap different meanings. In the lock mode it flips the unit's lock itself and redraws the icon
// before the page hears of the tap. It also switches the icons' bottom information on a timer
// that a newly shown row postpones. Pages place it in their own layouts by its loader.
class QOXUnitPicker : public CCBCustomLayer,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver,
                      public QOXUnitIconObserver,
                      public QOXTableLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitPicker";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitPicker.ccbi";
    static constexpr const char* kIconListMember = "IconList";

    // The modes every page knows; pages add their own from 200.
    static constexpr int kModeNone = 100;
    static constexpr int kModeDetail = 101;
    static constexpr int kModeLock = 102;
    static constexpr int kModeLeader = 103;
    static constexpr int kModeMultipleSelection = 104;

    ENGINE_CREATE_FUNC(QOXUnitPicker)

    QOXUnitPicker() = default;
    ~QOXUnitPicker() override;

    // The picker read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXUnitPicker* createFromCcbi();

    bool init() override;
    // Sets the table up and enters mode 100.
    void onEnter() override;
    // Stops the icon animation timer.
    void onExit() override;

    // "IconList" binds the icon list (a node of another kind is logged and leaves none); other
    // names are the subclasses'.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t index) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index) override;

    // A plain unit icon with the number selection mark; subclasses choose their own.
    QOXUnitIcon* unitIconToCreation() override;
    float getDurationOfBottomInfoAnimation() override { return 3.0f; }
    void tappedIcon(QOXUnitIcon* icon) override;
    void longTappedIcon(QOXUnitIcon* icon) override;

    virtual void initSubLayers();
    // The argument is not used: the grid always fills the picker.
    virtual void initIconTable(engine::Node* node);

    virtual QOXUnitPickerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitPickerObserver* observer) { _observer = observer; }
    virtual int getModeType() const { return _modeType; }
    virtual void setModeType(int mode) { _modeType = mode; }
    virtual float getIconAnimationUpdateInterval() const { return _iconAnimationUpdateInterval; }
    virtual void setIconAnimationUpdateInterval(float seconds) { _iconAnimationUpdateInterval = seconds; }
    virtual float getTimeToNextIconAnimation() const { return _timeToNextIconAnimation; }
    virtual void setTimeToNextIconAnimation(float seconds) { _timeToNextIconAnimation = seconds; }
    virtual float getLineHeight() const { return _rows.getLineHeight(); }
    virtual void setLineHeight(float height) { _rows.setLineHeight(height); }
    virtual float getTopExtraLineHeight() const { return _rows.getTopExtraLineHeight(); }
    virtual void setTopExtraLineHeight(float height) { _rows.setTopExtraLineHeight(height); }
    virtual float getBottomExtraLineHeight() const { return _rows.getBottomExtraLineHeight(); }
    virtual void setBottomExtraLineHeight(float height) { _rows.setBottomExtraLineHeight(height); }
    virtual QOXIconList* getIconList() const { return _iconList.get(); }
    virtual void setIconList(QOXIconList* list) { _iconList = list; }

    // Not owned: the page's data source keeps the container alive while the picker shows it.
    void setUnitContainer(QOXUnitContainer* container) { _unitContainer = container; }
    QOXUnitContainer* getUnitContainer() const { return _unitContainer; }
    // The rows of unit ids (-1 for an empty place) and how many spacer rows lead them; an empty
    // list changes nothing.
    void setDataIds(const QOXPickerRows::Rows& rows, int topExtraRows) { _rows.setDataIds(rows, topExtraRows); }
    const QOXPickerRows::Rows& getDataIds() const { return _rows.getDataIds(); }
    int getTopExtraRowCount() const { return _rows.getTopExtraRowCount(); }

    // Asks the table for every row again (nothing without an icon list).
    using CCBCustomLayer::update;
    void update();

    // The observer hears of a tap on a unit of the container, with the mode; see tappedIcon.
    void pickupIcon(QOXUnitIcon* icon);

    // Every checkInterval seconds the shown icons' bottom information is switched once
    // animationInterval seconds have passed since the last switch or the last row shown.
    void startObservationOfIconAnimationState(float checkInterval, float animationInterval);
    void stopObservationOfIconAnimationState();
    void resetTimeToNextIconAnimation() { _timeToNextIconAnimation = _iconAnimationUpdateInterval; }
    void observeUnitIconAnimationState(float dt);

    // The container's unit that the icon shows; null for a null icon or container, or a unit no
    // longer in it. Pickers over unit icons find a tap's unit with it.
    static QOXUnit* unitOfIcon(const QOXUnitContainer* container, const QOXUnitIcon* icon);
    std::string getDumpClassName() const override { return "QOXUnitPicker"; }

private:
    QOXPickerRows _rows;
    QOXUnitContainer* _unitContainer = nullptr;
    QOXUnitPickerObserver* _observer = nullptr;
    int _modeType = 0;
    float _iconAnimationUpdateInterval = 0.0f;
    float _timeToNextIconAnimation = 0.0f;
    engine::RefPtr<QOXIconList> _iconList;
};
