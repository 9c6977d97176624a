#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "Garden/Gardening/GardeningIconObserver.h"
#include "Garden/Gardening/WareHouseShelf.h"
#include "Garden/View/GardenObjectParameter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"

#include <string>
#include <sys/types.h>

class GardenObject;
class GardeningLayer;
class KWJSON;
class WareHouseLayerObserver;

namespace engine {
class TableViewCell;
}

// The gardening page's warehouse: the shelves of skies, grounds and still objects shown one at a
// time as a row of icons, the shelf buttons, the mode button (move or remove objects), the button
// that clears the garden and the save button. What the player picks goes to the observer.
class WareHouseLayer : public CCBCustomLayer,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver,
                       public GardeningIconObserver,
                       public QOXTableLayerObserver {
public:
    enum ShelfType : int {
        ShelfNone = 0,
        ShelfSky = 1,
        ShelfGround = 2,
        ShelfObject = 3,
    };

    // The tags of the layout's buttons.
    static constexpr int kTagShelfSky = 101;
    static constexpr int kTagShelfGround = 102;
    static constexpr int kTagShelfObject = 103;
    static constexpr int kTagMode = 201;
    static constexpr int kTagRemoveAll = 202;
    static constexpr int kTagSave = 301;

    static constexpr const char* kClassName = "WareHouseLayer";
    static constexpr const char* kShelfClassName = "WareHouseShelf";
    static constexpr const char* kMenuItemClassName = "MenuItemAnimationImage";
    static constexpr const char* kLayoutFile = "ccbi/gardening/WareHouseLayer.ccbi";
    static constexpr const char* kMemberShelf = "Shelf";
    static constexpr const char* kMemberEditSelector = "EditSelector";
    static constexpr const char* kMenuSelector = "actionOfMenuItem";
    static constexpr const char* kMoveModeImage = "phtml/sp/image/com/select.png";
    static constexpr const char* kRemoveModeImage = "phtml/sp/image/com/unset.png";
    static constexpr float kCellSide = 120.0f;

    // Where a still object taken from the shelf first stands, and its scale.
    static constexpr float kNewObjectX = 320.0f;
    static constexpr float kNewObjectY = 400.0f;

    ENGINE_CREATE_FUNC(WareHouseLayer)

    WareHouseLayer() = default;
    ~WareHouseLayer() override;

    // The layer read from its layout file; null (with a log line) when the file cannot be read or
    // its root is of another class.
    static WareHouseLayer* createFromCcbi();

    // Becomes its shelf's observer.
    void onEnter() override;

    // The shelves of the warehouse document, then the sky shelf shown. Nothing for null.
    void setup(KWJSON* warehouse);
    // Shows the shelf of the type; nothing when it is shown already.
    void updateSelectedType(int type);
    // The shelf of the type becomes the one the row reads; nothing when the type is shown already.
    // A type without a shelf leaves the row empty.
    void updateSelectedShelf(int type);
    // What a layout button of the tag does.
    void buttonAction(int tag);
    // The mode button shows the picture of the mode; nothing without the "EditSelector" node.
    void updateModeButton(GardenObjectParameter::Mode mode);
    // A still object of the picture at the first standing place, in the selected mode, swallowing
    // touches, with the gardening page as its edit listener. Autoreleased.
    GardenObject* createGardenObject(const std::string& path);

    // Tag 101, 102 and 103 name the shelf types 1 to 3; any other tag up to 103 names none.
    static int shelfTypeOfTag(int tag);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    GardeningIcon* gardeningIconToCreation() override;
    void tappedIcon(GardeningIcon* icon) override;

    virtual WareHouseShelf* getShelfLayer() const { return _shelfLayer.get(); }
    virtual void setShelfLayer(WareHouseShelf* shelf);
    virtual engine::Node* getEditSelector() const { return _editSelector.get(); }
    virtual void setEditSelector(engine::Node* node) { _editSelector = node; }
    virtual engine::Dictionary* getShelfs() const { return _shelfs.get(); }
    virtual void setShelfs(engine::Dictionary* shelfs) { _shelfs = shelfs; }
    virtual engine::Array* getSelectedShelf() const { return _selectedShelf.get(); }
    virtual void setSelectedShelf(engine::Array* shelf) { _selectedShelf = shelf; }
    virtual int getSelectedType() const { return _selectedType; }
    virtual void setSelectedType(int type) { _selectedType = type; }
    virtual GardenObjectParameter::Mode getSelectedMode() const { return _selectedMode; }
    virtual void setSelectedMode(GardenObjectParameter::Mode mode) { _selectedMode = mode; }
    // Not retained: the page owns the warehouse.
    virtual WareHouseLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(WareHouseLayerObserver* observer) { _observer = observer; }
    virtual GardeningLayer* getGardeningLayer() const { return _gardeningLayer; }
    virtual void setGardeningLayer(GardeningLayer* page) { _gardeningLayer = page; }

    std::string getDumpClassName() const override { return "WareHouseLayer"; }

private:
    void reloadShelf();

    engine::RefPtr<WareHouseShelf> _shelfLayer;
    engine::RefPtr<engine::Node> _editSelector;
    engine::RefPtr<engine::Dictionary> _shelfs;
    engine::RefPtr<engine::Array> _selectedShelf;
    int _selectedType = ShelfNone;
    GardenObjectParameter::Mode _selectedMode = GardenObjectParameter::Arrange;
    WareHouseLayerObserver* _observer = nullptr;
    GardeningLayer* _gardeningLayer = nullptr;
};
