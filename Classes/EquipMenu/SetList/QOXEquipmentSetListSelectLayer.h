#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNode.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNodeObserver.h"
#include "EquipMenu/SetList/QOXEquipmentUnsetButtonObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <vector>

class QOXEquipmentSetListDataSource;
class QOXEquipmentSetListPickerObserver;
class QOXEquipmentSetListSelectLayerObserver;
class QOXEquipmentUnsetButton;

// The screen of the equipment set page: the unit with its stats and what the pending picks would
// make of them, the three slot panels, the category tabs, the picker of equipment icons with the
// return and unset buttons over its first places, the sort label and filter pictures, the
// previous and next unit buttons and the slot extension button. It draws the page's model and
// turns every button into one call on its observer, the page; it decides nothing about equipment.
class QOXEquipmentSetListSelectLayer : public CCBCustomLayer,
                                       public engine::MemberVariableAssigner,
                                       public engine::SelectorResolver,
                                       public QOXEquipmentSetParamNodeObserver,
                                       public QOXEquipmentUnsetButtonObserver {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentSetListSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/equipmentset/QOXEquipmentSetListSelectLayer.ccbi";
    // The children of "UnsetNode" made when the screen enters the stage.
    static constexpr int kReturnButtonTag = 100;
    static constexpr int kUnsetButtonTag = 101;
    // The unset button stands one picker place right of the return button.
    static constexpr float kUnsetButtonX = 120.0f;
    static constexpr const char* kReturnButtonPicture = "phtml/sp/image/com/btn_back.png";
    static constexpr const char* kPlusOnePicture = "phtml/img/qox/equipment/plus_one.png";
    static constexpr const char* kPartyButtonTitle = "Return to Party Set";
    // The sound mapping number of a slot extension.
    static constexpr int kExtendedSoundNumber = 547;
    // Icons a picker row holds.
    static constexpr int kIconsPerRow = 5;
    // A unit opens at most this many slots: no extension is offered then.
    static constexpr int kMaxOpenSlots = 3;

    ENGINE_CREATE_FUNC(QOXEquipmentSetListSelectLayer)

    QOXEquipmentSetListSelectLayer() = default;
    ~QOXEquipmentSetListSelectLayer() override;

    // The screen read from its layout file with the picker's and the slot panel's loaders; null
    // (with a log line) when the file does not build or its root is another class.
    static QOXEquipmentSetListSelectLayer* createFromCcbi();

    bool init() override;
    // The engine's enter; then the slot panels report to this screen with their empty-slot
    // pictures, and the return and unset buttons are made in "UnsetNode" unless they are there.
    void onEnter() override;

    // The members of the layout; a node of the wrong kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfCategoryMenu" for the category tabs.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The buttons' handlers ("actionOfBackButton" ...).
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // A slot panel's icon opens that slot (the panel's tag).
    void selectedParamIcon(QOXEquipmentSetParamNode* panel) override;
    // A tap on the unset button goes to the page; a long tap does nothing.
    void tappedUnsetButton(QOXEquipmentUnsetButton* button) override;
    void longTappedUnsetButton(QOXEquipmentUnsetButton* button) override;

    using engine::Node::update;
    // Redraws everything but the picker from the model: stats, slot panels, tabs, what shows in
    // the overview or a slot, the sort label, the filter row and the neighbour buttons. Nothing
    // for a null model.
    virtual void update(QOXEquipmentSetListDataSource* model);

    // Not retained: the page owns this screen.
    virtual QOXEquipmentSetListSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXEquipmentSetListSelectLayerObserver* observer) { _observer = observer; }

    virtual engine::Label* getSortType() const { return _sortType.get(); }
    virtual void setSortType(engine::Label* label) { _sortType = label; }
    virtual engine::Label* getUnitName() const { return _unitName.get(); }
    virtual void setUnitName(engine::Label* label) { _unitName = label; }
    virtual engine::Label* getUnitHp() const { return _unitHp.get(); }
    virtual void setUnitHp(engine::Label* label) { _unitHp = label; }
    virtual engine::Label* getUnitAtk() const { return _unitAtk.get(); }
    virtual void setUnitAtk(engine::Label* label) { _unitAtk = label; }
    virtual engine::Label* getUnitDef() const { return _unitDef.get(); }
    virtual void setUnitDef(engine::Label* label) { _unitDef = label; }
    virtual engine::Label* getUnitRe() const { return _unitRe.get(); }
    virtual void setUnitRe(engine::Label* label) { _unitRe = label; }
    virtual engine::Label* getUnitSpd() const { return _unitSpd.get(); }
    virtual void setUnitSpd(engine::Label* label) { _unitSpd = label; }
    virtual engine::Label* getUnitEqNum() const { return _unitEqNum.get(); }
    virtual void setUnitEqNum(engine::Label* label) { _unitEqNum = label; }
    virtual engine::Label* getUnitHpAfter() const { return _unitHpAfter.get(); }
    virtual void setUnitHpAfter(engine::Label* label) { _unitHpAfter = label; }
    virtual engine::Label* getUnitAtkAfter() const { return _unitAtkAfter.get(); }
    virtual void setUnitAtkAfter(engine::Label* label) { _unitAtkAfter = label; }
    virtual engine::Label* getUnitDefAfter() const { return _unitDefAfter.get(); }
    virtual void setUnitDefAfter(engine::Label* label) { _unitDefAfter = label; }
    virtual engine::Label* getUnitReAfter() const { return _unitReAfter.get(); }
    virtual void setUnitReAfter(engine::Label* label) { _unitReAfter = label; }
    virtual engine::Label* getUnitSpdAfter() const { return _unitSpdAfter.get(); }
    virtual void setUnitSpdAfter(engine::Label* label) { _unitSpdAfter = label; }
    virtual engine::MenuItemImage* getAll() const { return _all.get(); }
    virtual void setAll(engine::MenuItemImage* item) { _all = item; }
    virtual engine::MenuItemImage* getWeapon() const { return _weapon.get(); }
    virtual void setWeapon(engine::MenuItemImage* item) { _weapon = item; }
    virtual engine::MenuItemImage* getArmor() const { return _armor.get(); }
    virtual void setArmor(engine::MenuItemImage* item) { _armor = item; }
    virtual engine::MenuItemImage* getAccessory() const { return _accessory.get(); }
    virtual void setAccessory(engine::MenuItemImage* item) { _accessory = item; }
    virtual QOXEquipmentSetParamNode* getEqParam1() const { return _eqParam1.get(); }
    virtual void setEqParam1(QOXEquipmentSetParamNode* panel) { _eqParam1 = panel; }
    virtual QOXEquipmentSetParamNode* getEqParam2() const { return _eqParam2.get(); }
    virtual void setEqParam2(QOXEquipmentSetParamNode* panel) { _eqParam2 = panel; }
    virtual QOXEquipmentSetParamNode* getEqParam3() const { return _eqParam3.get(); }
    virtual void setEqParam3(QOXEquipmentSetParamNode* panel) { _eqParam3 = panel; }
    virtual QOXEquipmentSetListPicker* getPicker() const { return _picker.get(); }
    virtual void setPicker(QOXEquipmentSetListPicker* picker) { _picker = picker; }
    virtual engine::ControlButton* getExtensionButton() const { return _extensionButton.get(); }
    virtual void setExtensionButton(engine::ControlButton* button) { _extensionButton = button; }
    virtual engine::ControlButton* getUnitSelectButton() const { return _unitSelectButton.get(); }
    virtual void setUnitSelectButton(engine::ControlButton* button) { _unitSelectButton = button; }
    virtual engine::ControlButton* getAllUnsetButton() const { return _allUnsetButton.get(); }
    virtual void setAllUnsetButton(engine::ControlButton* button) { _allUnsetButton = button; }
    virtual engine::ControlButton* getunitIconButton() const { return _unitIconButton.get(); }
    virtual void setunitIconButton(engine::ControlButton* button) { _unitIconButton = button; }
    virtual engine::ControlButton* getPrevButton() const { return _prevButton.get(); }
    virtual void setPrevButton(engine::ControlButton* button) { _prevButton = button; }
    virtual engine::ControlButton* getNextButton() const { return _nextButton.get(); }
    virtual void setNextButton(engine::ControlButton* button) { _nextButton = button; }
    virtual engine::Node* getUnsetNode() const { return _unsetNode.get(); }
    virtual void setUnsetNode(engine::Node* node) { _unsetNode = node; }
    virtual engine::Node* getPickerNode() const { return _pickerNode.get(); }
    virtual void setPickerNode(engine::Node* node) { _pickerNode = node; }
    virtual engine::Node* getUnitNode() const { return _unitNode.get(); }
    virtual void setUnitNode(engine::Node* node) { _unitNode = node; }
    virtual engine::Node* getUnitParamNode() const { return _unitParamNode.get(); }
    virtual void setUnitParamNode(engine::Node* node) { _unitParamNode = node; }
    virtual engine::Node* getCategoryNode() const { return _categoryNode.get(); }
    virtual void setCategoryNode(engine::Node* node) { _categoryNode = node; }
    virtual engine::Node* getFilterRootNode() const { return _filterRootNode.get(); }
    virtual void setFilterRootNode(engine::Node* node) { _filterRootNode = node; }
    virtual engine::Node* getFilterIconNode() const { return _filterIconNode.get(); }
    virtual void setFilterIconNode(engine::Node* node) { _filterIconNode = node; }
    virtual engine::Node* getPrevNode() const { return _prevNode.get(); }
    virtual void setPrevNode(engine::Node* node) { _prevNode = node; }
    virtual engine::Node* getNextNode() const { return _nextNode.get(); }
    virtual void setNextNode(engine::Node* node) { _nextNode = node; }
    virtual engine::Sprite* getExtensionIcon() const { return _extensionIcon.get(); }
    virtual void setExtensionIcon(engine::Sprite* sprite) { _extensionIcon = sprite; }
    virtual engine::Sprite* getPrevIcon() const { return _prevIcon.get(); }
    virtual void setPrevIcon(engine::Sprite* sprite) { _prevIcon = sprite; }
    virtual engine::Sprite* getNextIcon() const { return _nextIcon.get(); }
    virtual void setNextIcon(engine::Sprite* sprite) { _nextIcon = sprite; }

    // The picker's rows from the model: the place under the return button, for a slot with worn
    // equipment the place under the unset button and that equipment (even when the filters drop
    // it), then the equipment dedicated to the unit and the rest, in the model's sorted order,
    // five a row between two spacer rows. Nothing for a null model.
    void updateEquipmentList(QOXEquipmentSetListDataSource* model);
    // The "+1" over the open slot count after a slot extension, with its sound.
    void playExtendedEffect();
    // The unit select button leads back to the party page instead of the unit list. Nothing
    // without the button.
    void changeTransitionButtonForParty();
    // Passed to the picker; nothing without the picker.
    void setPickerObserver(QOXEquipmentSetListPickerObserver* observer);

    // The child of "UnsetNode" with the unset button's tag; null when missing.
    QOXEquipmentUnsetButton* getUnsetButton() const;
    // Each does nothing without the button.
    void selectUnsetButton();
    void unselectUnsetButton();
    bool isSelectingUnsetButton() const;
    void setVisibleOfUnsetButton(bool visible);

    // The parts of update(), each on its own.
    // The unit's stats with the worn equipment of the counted slots, and beside each what the
    // picks would make of it; its icon, its worn and open slot counts, the extension offer.
    void updateUnitParam(QOXEquipmentSetListDataSource* model);
    // The slot panels in the overview (all three slots) or with one slot shown (the first panel).
    void updateEquipmentPatam(QOXEquipmentSetListDataSource* model);
    // Every tab usable but the current category's (0 "All", 1 "Weapon", 2 "Armor", 3 "Accessory").
    void updateCategoryMenu(int category);
    // The overview shows the second and third panels; a slot shows the picker and its buttons.
    void updateVisibleByCategory(int category);
    void updateSortTypeLabel(int priority, bool descending);
    void updateFilterIcons(const std::vector<std::string>& files);
    // Showing or hiding the filter row moves the screen's groups by its height and gives the
    // picker's last row that much more (or less) room.
    void updateFilterVisible(bool visible);
    // The previous and next unit buttons, on only when the model gives their URL. Without a model
    // both are off.
    void updateExchangeContent(QOXEquipmentSetListDataSource* model);

    // The handlers the layout binds, and the two attached here.
    virtual void actionOfBackButton(engine::Ref* sender);
    virtual void actionOfSortButton(engine::Ref* sender);
    virtual void actionOfUnitIconButton(engine::Ref* sender);
    virtual void actionOfEqNumButton(engine::Ref* sender);
    virtual void actionOfExtensionButton(engine::Ref* sender);
    virtual void actionOfCancelButton(engine::Ref* sender);
    virtual void actionOfDecisionButton(engine::Ref* sender);
    virtual void actionOfUnitSelectButton(engine::Ref* sender);
    virtual void actionOfAllUnsetButton(engine::Ref* sender);
    virtual void actionOfPrevButton(engine::Ref* sender);
    virtual void actionOfNextButton(engine::Ref* sender);
    // The tapped tab's tag becomes the current category.
    virtual void actionOfCategoryMenu(engine::Ref* sender);
    virtual void actionOfPartyButton(engine::Ref* sender);
    virtual void actionOfReturnButton(engine::Ref* sender);

    std::string getDumpClassName() const override { return "QOXEquipmentSetListSelectLayer"; }

private:
    void setUpParamPanels();
    void createReturnButton();
    void createUnsetButton();
    // The panel reporting to this screen, with its empty-slot picture.
    void setUpParamPanel(QOXEquipmentSetParamNode* panel, const char* defaultPicture);

    QOXEquipmentSetListSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _sortType;
    engine::RefPtr<engine::Label> _unitName;
    engine::RefPtr<engine::Label> _unitHp;
    engine::RefPtr<engine::Label> _unitAtk;
    engine::RefPtr<engine::Label> _unitDef;
    engine::RefPtr<engine::Label> _unitRe;
    engine::RefPtr<engine::Label> _unitSpd;
    engine::RefPtr<engine::Label> _unitEqNum;
    engine::RefPtr<engine::Label> _unitHpAfter;
    engine::RefPtr<engine::Label> _unitAtkAfter;
    engine::RefPtr<engine::Label> _unitDefAfter;
    engine::RefPtr<engine::Label> _unitReAfter;
    engine::RefPtr<engine::Label> _unitSpdAfter;
    engine::RefPtr<engine::MenuItemImage> _all;
    engine::RefPtr<engine::MenuItemImage> _weapon;
    engine::RefPtr<engine::MenuItemImage> _armor;
    engine::RefPtr<engine::MenuItemImage> _accessory;
    engine::RefPtr<QOXEquipmentSetParamNode> _eqParam1;
    engine::RefPtr<QOXEquipmentSetParamNode> _eqParam2;
    engine::RefPtr<QOXEquipmentSetParamNode> _eqParam3;
    engine::RefPtr<QOXEquipmentSetListPicker> _picker;
    engine::RefPtr<engine::ControlButton> _extensionButton;
    engine::RefPtr<engine::ControlButton> _unitSelectButton;
    engine::RefPtr<engine::ControlButton> _allUnsetButton;
    engine::RefPtr<engine::ControlButton> _unitIconButton;
    engine::RefPtr<engine::ControlButton> _prevButton;
    engine::RefPtr<engine::ControlButton> _nextButton;
    engine::RefPtr<engine::Node> _unsetNode;
    engine::RefPtr<engine::Node> _pickerNode;
    engine::RefPtr<engine::Node> _unitNode;
    engine::RefPtr<engine::Node> _unitParamNode;
    engine::RefPtr<engine::Node> _categoryNode;
    engine::RefPtr<engine::Node> _filterRootNode;
    engine::RefPtr<engine::Node> _filterIconNode;
    engine::RefPtr<engine::Node> _prevNode;
    engine::RefPtr<engine::Node> _nextNode;
    engine::RefPtr<engine::Sprite> _extensionIcon;
    engine::RefPtr<engine::Sprite> _prevIcon;
    engine::RefPtr<engine::Sprite> _nextIcon;
};
