#pragma once

#include "QOX/Unit/QOXUnitIconObserver.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitSlotIcons.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

class QOXUnit;
class QOXUnitPickerByDeckObserver;

namespace engine {
class Array;
} // namespace engine

// The party page's grid: the ordinary unit grid in multi-selection mode under a menu of party
// slots (slot 1 is the leader), each holding the icon of the unit with that selection number.
// Slot icons are tapped, long-tapped, dragged onto another slot or dragged down onto the list; the
// picker draws and animates, and every decision about the party goes to the deck observer by slot
// number. One layout per party size; the slot frame grows when the icons carry an overlay.
class QOXUnitPickerByDeck : public QOXUnitPicker {
public:
    static constexpr const char* kLoaderName = "QOXUnitPickerByDeck";
    static constexpr const char* kLayoutFileFormat = "ccbi/qox/common/QOXUnitPickerByDeck_%d.ccbi";
    static constexpr const char* kFrameMember = "BGFrame";
    // The tag of the layer inside a slot item that holds its icon.
    static constexpr int kTagIconHolder = QOXUnitSlotIcons::kTagIconHolder;
    // The emphasis swell of a slot holder and its release.
    static constexpr int kActionTagEmphasisOn = 101;
    static constexpr int kActionTagEmphasisOff = 102;
    static constexpr float kEmphasisScale = 1.1f;
    // A dragged or flying icon draws over everything.
    static constexpr float kDragGlobalZOrder = 100.0f;
    // The fly-back lasts this long per point of distance.
    static constexpr float kBackSecondsPerPoint = 0.0005f;
    // The overlays under the icons take this much more height per slot row.
    static constexpr float kOverlayRowHeight = 26.0f;
    static constexpr int kSlotsPerRow = 5;

    // Hears every slot icon and hands its touches to the picker.
    class IconEventHandler : public engine::Ref, public QOXUnitIconObserver {
    public:
        static IconEventHandler* create(QOXUnitPickerByDeck* picker);

        QOXUnitIcon* unitIconToCreation() override;
        float getDurationOfBottomInfoAnimation() override { return 3.0f; }
        void tappedIcon(QOXUnitIcon* icon) override;
        void longTappedIcon(QOXUnitIcon* icon) override;
        void onDragStarted(QOXUnitIcon* icon) override;
        void onDragMoved(QOXUnitIcon* icon) override;
        void onDragFinished(QOXUnitIcon* icon) override;

    private:
        QOXUnitPickerByDeck* _picker = nullptr;
    };

    ENGINE_CREATE_FUNC(QOXUnitPickerByDeck)

    QOXUnitPickerByDeck() = default;
    ~QOXUnitPickerByDeck() override;

    // The picker of the party size read at the given size; null (with a log line) when there is no
    // layout for that size or its root is another class.
    static QOXUnitPickerByDeck* createFromCcbi(int slotCount, const engine::Size& size);

    // The icon list, then "ModeSelectMenu" (a menu) and "BGFrame" (a nine-patch sprite); a node of
    // another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfModeMenuItem" on this picker.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    bool init() override;
    // The table, then the multi-selection mode.
    void initSubLayers() override;
    // The picker hears the table; the list keeps its laid-out size and the picker its own.
    void initIconTable(engine::Node* node) override;
    // Also reads the laid-out frame and slot geometry.
    void onEnter() override;

    // The base's row heights.
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t index) override;
    virtual void tappedIconOfDeck(QOXUnitIcon* icon);
    virtual void longTappedIconOfDeck(QOXUnitIcon* icon);
    virtual void onDragStartedOfDeck(QOXUnitIcon* icon);
    virtual void onDragMovedOfDeck(QOXUnitIcon* icon);
    virtual void onDragFinishedOfDeck(QOXUnitIcon* icon);
    virtual QOXUnitPickerByDeckObserver* getDeckObserver() const { return _deckObserver; }
    virtual void setDeckObserver(QOXUnitPickerByDeckObserver* observer) { _deckObserver = observer; }
    virtual engine::Menu* getModeSelectMenu() const { return _modeSelectMenu.get(); }
    virtual void setModeSelectMenu(engine::Menu* menu) { _modeSelectMenu = menu; }
    virtual engine::Scale9Sprite* getBGFrame() const { return _bgFrame.get(); }
    virtual void setBGFrame(engine::Scale9Sprite* frame) { _bgFrame = frame; }

    // A slot was tapped: the deck observer hears its tag.
    void actionOfModeMenuItem(engine::Ref* sender);

    // Each slot shows the unit holding its number (the first in the array wins); the rest are
    // emptied; numbers above the slot count are ignored.
    void setupSelectionUnits(engine::Array* units);
    void setUnit(int slot, QOXUnit* unit);
    void removeUnit(int slot);
    void changeVisibleOfCommand(bool visible);
    void changeVisibleOfEquip(bool visible);

    // The rows of slots: the slot count over five, rounded up.
    int getDeckIconCol() const;
    engine::Size getModeFrameSize() const;
    // The first slot whose icon shows the icon's unit; -1 when none.
    int findNumberInDeck(const QOXUnitIcon* icon) const;
    QOXUnitIcon* getIconFromMenuItem(int slot) const;
    engine::Vec2 getDefaultPositionOfIcon(int slot) const;
    engine::MenuItemImage* getMenuItem(int slot) const;

    int getSlotCount() const { return _slotCount; }
    void setSlotCount(int count) { _slotCount = count; }
    bool isCommandInfoVisible() const { return _commandInfoVisible; }
    bool isEquipInfoVisible() const { return _equipInfoVisible; }
    const std::vector<int>& getReturningSlots() const { return _returningSlots; }
    bool isReturningSlot(int slot) const;

    // The slot other than the icon's own whose box holds the icon's world position; -1 when none.
    int electReplacementTargetByDrag(QOXUnitIcon* icon) const;
    // The list area between the footer and the slots.
    bool isDropToDeselectArea(QOXUnitIcon* icon) const;
    void runReplacementAnimationFromDrag(int from, int to);
    void runBackAnimationFromDrag(QOXUnitIcon* icon);
    void finishBackAnimationFromDrag(QOXUnitIcon* icon);
    void runEmphasisAnimationOfMenuItem(int slot);
    void stopEmphasisAnimationOfMenuItem(int slot);

    std::string getDumpClassName() const override { return "QOXUnitPickerByDeck"; }

private:
    void addIconToMenuItem(int slot, QOXUnitIcon* icon);
    void removeIconFromMenuItem(int slot);
    void changeVisible(bool visible);
    void dropReturningSlot(int slot);
    void emphasise(int slot, bool on);

    QOXUnitPickerByDeckObserver* _deckObserver = nullptr;
    engine::RefPtr<engine::Menu> _modeSelectMenu;
    engine::RefPtr<engine::Scale9Sprite> _bgFrame;
    engine::RefPtr<IconEventHandler> _iconEventHandler;
    bool _commandInfoVisible = false;
    bool _equipInfoVisible = false;
    engine::Size _frameBaseSize;
    float _frameBaseY = 0.0f;
    int _slotCount = 5;
    float _firstRowY = 0.0f;
    float _rowPitch = 0.0f;
    std::vector<int> _returningSlots;
};
