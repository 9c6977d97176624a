#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayerObserver.h"
#include "UnitMenu/Deck/QOXDeckUnitScrollLayerObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

#include <array>
#include <string>
#include <vector>

class QOXDeck;
class QOXDeckContainer;
class QOXDeckDataSource;
class QOXDeckNumberLayer;
class QOXDeckNumberScrollLayer;
class QOXDeckUILayerObserver;
class QOXDeckUnitScrollLayer;
class QOXUnit;

// The visible body of the party page: the column of party number buttons and the sheet of the
// main party, each in its own scroll view fitted between the header and the footer; the
// display-type button showing the name of the current view; the menu of the four views; and the
// back button. It keeps the display type that decides what every slot card shows, and the forced
// type that overrides it while a slot is picked for an order change, and turns every event of
// its children into one call on its observer, the page.
class QOXDeckUILayer : public CCBCustomLayer,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver,
                       public QOXDeckNumberScrollLayerObserver,
                       public QOXDeckUnitScrollLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXDeckUILayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/deck/QOXDeckUILayer.ccbi";
    static constexpr const char* kSwallowLayerLoaderName = "KWSwallowTouchLayerOfTesselBuilder";

    // The display types: what the slot cards show.
    static constexpr int kDisplayTypeStatus = 0;
    static constexpr int kDisplayTypeRarity = 1;
    static constexpr int kDisplayTypeCommand = 2;
    static constexpr int kDisplayTypeEquipment = 3;
    // The order-change mode: each unit's leader skill, while a slot is picked. Neither the menu nor
    // the display button chooses it.
    static constexpr int kDisplayTypeSkill = 4;
    // As the forced type: none, the display type holds.
    static constexpr int kDisplayTypeNone = 5;

    // The type items, "ItemDisp1" to "ItemDisp4", stand for these types in this order.
    static constexpr std::array<int, 4> kItemDisplayTypes = {kDisplayTypeStatus, kDisplayTypeCommand,
                                                             kDisplayTypeEquipment, kDisplayTypeRarity};
    // A type item's title label, found again by this tag when the menu is stretched.
    static constexpr int kItemTitleTag = 10;
    static constexpr const char* kItemTitleFont = "fonts/mplus-1c-bold.ttf";
    // For a 640-point-wide design.
    static constexpr float kItemTitleFontSize = 30.0f;
    // The header area of the menu scene above the views.
    static constexpr float kHeaderAreaHeight = 130.0f;
    // A sheet taller than the view by more than this puts its buttons above the slot list, where
    // they show without scrolling.
    static constexpr float kButtonTopMargin = 30.0f;

    ENGINE_CREATE_FUNC(QOXDeckUILayer)

    QOXDeckUILayer() = default;
    ~QOXDeckUILayer() override;

    // The layer read from its layout file (with the sheet, its slot list and cards, and the number
    // column) and set up; null (with a log line) without the file or when its root is of another
    // class.
    static QOXDeckUILayer* createFromCcbi();

    bool init() override;
    // Moves the display label onto the display button, titles and tags the type items and
    // highlights the Stats item.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfMenuItemByDispType": every type item.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton" and "actionOfDisplayButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // From the number column: the page hears the button's party number.
    void selectedDeckNumber(QOXDeckNumberLayer* layer) override;
    // From the sheet: each button and card event to its page call.
    void tappedOfDeckButton(QOXDeckUnitScrollLayer* sheet) override;
    void tappedOfBenchButton(QOXDeckUnitScrollLayer* sheet) override;
    void tappedOfHomeButton(QOXDeckUnitScrollLayer* sheet) override;
    void tappedOfDefenceButton(QOXDeckUnitScrollLayer* sheet) override;
    void tappedOfManyButton(QOXDeckUnitScrollLayer* sheet) override;
    void tappedOfUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void doubleTappedOfUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void longTappedOfUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void tappedOfUnitWithDisplaySwitching(int deckNumber, QOXUnit* unit, int masterCardId) override;
    void tappedOfEquipment(int category, QOXUnit* unit) override;
    void longTappedOfEquipment(int category, QOXUnit* unit) override;

    virtual QOXDeckUILayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXDeckUILayerObserver* observer) { _observer = observer; }
    virtual int getDisplayType() const { return _displayType; }
    virtual int getForcedDisplayType() const { return _forcedDisplayType; }
    virtual void setForcedDisplayType(int type) { _forcedDisplayType = type; }
    virtual const std::vector<int>& getDisableDisplayTypes() const { return _disableDisplayTypes; }
    virtual void setDisableDisplayTypes(const std::vector<int>& types) { _disableDisplayTypes = types; }
    virtual engine::ControlButton* getDispButton() const { return _dispButton.get(); }
    virtual engine::ControlButton* getBackButton() const { return _backButton.get(); }
    virtual KWSwallowTouchLayerOfTesselBuilder* getSwallowLayer() const { return _swallowLayer.get(); }

    // The click sound, then the type of the item pressed (its tag), its name on the label, no slot
    // picked and the page told. Nothing for a sender that is no menu item; the disabled types are
    // not consulted.
    void actionOfMenuItemByDispType(engine::Ref* sender);
    void actionOfBackButton(engine::Ref* sender);
    // The click sound, no slot picked, then the next display type.
    void actionOfDisplayButton(engine::Ref* sender);

    // Redraws the number column and the main party's sheet from the data source, fits the views
    // to the sheet of party 1 and, when asked, shows the top of both. Nothing for null.
    void update(QOXDeckDataSource* dataSource, bool scrollToTop);
    // Scrolls the number column so that the lower edge of the party's button sits at the view's
    // lower edge, when that edge lies below the column's first screenful; nothing when the column
    // or the button is missing.
    void scrollToMatchDeckNumber(int deckNumber);
    // Sets the display type, highlights its item and shows its name on the label.
    void changeDisplayType(int type);
    // Appended as it is (a type may stand twice).
    void addDisableDisplayType(int type);
    // The forced type back to none and no slot card picked.
    void deselectUnitReplacement();

    // The containers of the two scroll views when they are of these classes, else null.
    QOXDeckNumberScrollLayer* getDeckNumberScrollLayer() const;
    QOXDeckUnitScrollLayer* getDeckUnitScrollLayer() const;

    // The column rebuilt from the container, and the column's scroll view sized to it.
    void updateDeckNumberScrollLayer(QOXDeckContainer* container);
    // The sheet drawn with the party in the effective type; when that changes the sheet's height,
    // the sheet's top is shown. Nothing without the sheet.
    void updateDeckUnitScrollLayer(QOXDeck* party, int costMax, bool showDefence, bool showHome);
    // "Stats", "Rarity", "Commands" or "Equipment"; "Type" for any other value.
    static std::string getTitleOfDisplayType(int type);
    // The display label shows the display type's title (not the forced type's).
    void updateDisplayTypeLabel();
    // The next display type after the current one, skipping the order-change type and the
    // disabled types; then the label and the page are told.
    void switchToNextDisplayType();
    // Every type item of the menu selected when its tag is the type, else normal.
    void changeSelectedItem(engine::Menu* menu, int type);
    // Gives the item its type's title label (tag 10, centred) and the type as its tag.
    void setTagAndTitleFromDispType(engine::Node* item, int type);
    // The running menu scene's visible height above its footer bar and below its header area; 0
    // when the running scene is not the menu scene.
    float calcDefaultViewheight() const;
    // Shrinks a view taller than the space to it and keeps its offsets within the content; shows
    // the content's top when asked. Nothing for null.
    void toFitViewSize(engine::ScrollView* view, bool scrollToTop);
    // The sheet's buttons above its slot list when its content for the party overflows the space
    // by more than kButtonTopMargin, else below it.
    void applyLayoutTopAndBottomOfUnitScroll(QOXDeck* party);
    // With space left over by a short sheet: the type menu stretched into part of it and the two
    // views moved down by the rest, so the block stands in the middle of the space.
    void applyButtonSize(QOXDeck* party);
    void coordinateInAccordanceWithViewSize(QOXDeck* party);
    // Keeps the loaded positions of the menu and both views, sets the label and becomes the
    // observer of the number column and the sheet.
    void initAtLoaded();

    // The type handed to the sheet: the forced type when there is one, else the display type.
    int getEffectiveDisplayType() const;

    engine::Label* getDisplayLabel() const { return _displayLabel.get(); }
    engine::ScrollView* getUnitScroll() const { return _unitScroll.get(); }
    engine::ScrollView* getDeckNumberScroll() const { return _deckNumberScroll.get(); }
    engine::Menu* getDispTypeMenu() const { return _dispTypeMenu.get(); }
    // The type item "ItemDisp1" to "ItemDisp4"; null outside or unbound.
    engine::MenuItemImage* getItemDisp(int number) const;
    // The loaded positions of the type menu, the sheet's view and the column's view.
    const engine::Vec2& getSavedMenuPosition() const { return _savedMenuPosition; }
    const engine::Vec2& getSavedUnitScrollPosition() const { return _savedUnitScrollPosition; }
    const engine::Vec2& getSavedDeckNumberScrollPosition() const { return _savedDeckNumberScrollPosition; }

    std::string getDumpClassName() const override { return "QOXDeckUILayer"; }

private:
    // The page told that the display type changed.
    void notifyDisplayTypeChanged();
    bool isDisabledDisplayType(int type) const;

    QOXDeckUILayerObserver* _observer = nullptr;
    int _displayType = kDisplayTypeStatus;
    int _forcedDisplayType = kDisplayTypeNone;
    std::vector<int> _disableDisplayTypes;
    engine::Vec2 _savedMenuPosition;
    engine::Vec2 _savedUnitScrollPosition;
    engine::Vec2 _savedDeckNumberScrollPosition;

    engine::RefPtr<engine::Label> _displayLabel;
    engine::RefPtr<engine::ScrollView> _unitScroll;
    engine::RefPtr<engine::ScrollView> _deckNumberScroll;
    engine::RefPtr<engine::Menu> _dispTypeMenu;
    std::array<engine::RefPtr<engine::MenuItemImage>, 4> _itemDisps;
    engine::RefPtr<engine::ControlButton> _dispButton;
    engine::RefPtr<engine::ControlButton> _backButton;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _swallowLayer;
};
