/*
 * Shows one warehouse shelf at a time as a row of icons and turns taps and buttons into calls on
 * its observer. setup reads the shelves into _shelfs, a shelf button picks one of them as
 * _selectedShelf, and the table asks this layer for cells from that array. The layer is also the
 * observer of the icons in those cells, so a tap returns here and is read according to
 * _selectedType. The selected mode is kept here too, so that new objects start in it.
 */
#include "Garden/Gardening/WareHouseLayer.h"

#include "Core/Json/KWJSON.h"
#include "Core/Json/KWJSONConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Core/Url/QOXURLConverter.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Core/Widget/NodeUtils.h"
#include "Garden/Gardening/GardeningIcon.h"
#include "Garden/Gardening/GardeningIconTableCell.h"
#include "Garden/Gardening/GardeningJsonConverter.h"
#include "Garden/Gardening/GardeningLayer.h"
#include "Garden/Gardening/WareHouseLayerLoader.h"
#include "Garden/Gardening/WareHouseLayerObserver.h"
#include "Garden/Gardening/WareHouseShelf.h"
#include "Garden/Gardening/WareHouseShelfLoader.h"
#include "Garden/View/GardenJsonConverter.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/Gardener.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TableView.h"

#include <map>
#include <string>

namespace {

constexpr const char* kTag = "WareHouseLayer";

// A null item, an absent key and a value that is not a string all give an empty text, so callers
// need no checks of their own.
std::string textOf(engine::Dictionary* item, const char* key)
{
    auto* text = item != nullptr ? dynamic_cast<engine::String*>(item->objectForKey(key)) : nullptr;
    // An item without the picture names none, rather than a file called "none".
    return text != nullptr && text->getString() != KWJSONConverter::kDefaultMarker ? text->getString() : std::string();
}

} // namespace

WareHouseLayer::~WareHouseLayer()
{
    // The shelf is released only if it still points here; a shelf that has since been given
    // another observer keeps it.
    if (_shelfLayer && _shelfLayer->getObserver() == this) {
        _shelfLayer->setObserver(nullptr);
    }
    _observer = nullptr;
    _gardeningLayer = nullptr;
}

WareHouseLayer* WareHouseLayer::createFromCcbi()
{
    WareHouseLayerLoader* layerLoader = WareHouseLayerLoader::create();
    WareHouseShelfLoader* shelfLoader = WareHouseShelfLoader::create();
    MenuItemAnimationImageLoader* itemLoader = MenuItemAnimationImageLoader::create();
    if (!layerLoader || !shelfLoader || !itemLoader) {
        return nullptr;
    }
    // The layout names its classes as text, and this table gives the loader for each of them, so a
    // further custom class in the layout needs an entry here.
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kClassName, layerLoader},
        {kShelfClassName, shelfLoader},
        {kMenuItemClassName, itemLoader},
    };
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(kLayoutFile, loaders, nullptr, engine::Size::ZERO);
    // The general factory returns the base type, so the root's real class is checked before it is
    // used as a warehouse.
    auto* layer = dynamic_cast<WareHouseLayer*>(root);
    if (root != nullptr && layer == nullptr) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is of another class");
    }
    return layer;
}

void WareHouseLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    if (_shelfLayer) {
        // The observer is set before the reload, since the reload needs it to supply the row's
        // count and cells.
        _shelfLayer->setObserver(this);
        _shelfLayer->reload();
    }
}

void WareHouseLayer::setShelfLayer(WareHouseShelf* shelf)
{
    // Only a shelf that is really being replaced is detached; assigning the same one again keeps
    // its observer. The new shelf gets its observer in onEnter.
    if (_shelfLayer && _shelfLayer != shelf && _shelfLayer->getObserver() == this) {
        _shelfLayer->setObserver(nullptr);
    }
    _shelfLayer = shelf;
}

// ---- shelves -------------------------------------------------------------------------------

void WareHouseLayer::setup(KWJSON* warehouse)
{
    if (warehouse == nullptr) {
        return;
    }
    GardeningJsonConverter::WareHouse* reader = GardeningJsonConverter::WareHouse::create();
    // A reply without "shelfs" gives an empty dictionary here rather than null, so each type then
    // finds no shelf and shows an empty row.
    _shelfs = reader->shelfs(warehouse->getArrayByKey(GardeningJsonConverter::Key::kShelfs));
    updateSelectedType(ShelfSky);
    reloadShelf();
}

void WareHouseLayer::updateSelectedType(int type)
{
    // Pressing the button of the shelf already shown changes nothing and does not reload the row.
    if (type == _selectedType) {
        return;
    }
    // The shelf must be looked up before _selectedType changes: updateSelectedShelf returns at
    // once when the two types are equal, and the row would keep the previous shelf's items.
    updateSelectedShelf(type);
    _selectedType = type;
    reloadShelf();
}

void WareHouseLayer::updateSelectedShelf(int type)
{
    if (type == _selectedType) {
        return;
    }
    if (!_shelfs) {
        _selectedShelf.reset();
        return;
    }
    // A type without a shelf shows an empty row: the row of another type would put its pictures
    // where they do not belong.
    _selectedShelf = dynamic_cast<engine::Array*>(_shelfs->objectForKey(std::to_string(type)));
}

void WareHouseLayer::reloadShelf()
{
    if (_shelfLayer) {
        _shelfLayer->reload();
    }
}

// An unknown tag becomes ShelfNone, a type for which tappedIcon does nothing.
int WareHouseLayer::shelfTypeOfTag(int tag)
{
    switch (tag) {
    case kTagShelfSky:
        return ShelfSky;
    case kTagShelfGround:
        return ShelfGround;
    case kTagShelfObject:
        return ShelfObject;
    default:
        return ShelfNone;
    }
}

// ---- buttons -------------------------------------------------------------------------------

void WareHouseLayer::buttonAction(int tag)
{
    // Tags up to kTagShelfObject are taken as shelf choices, so the tag of any other button has to
    // be larger to reach the switch below.
    if (tag <= kTagShelfObject) {
        updateSelectedType(shelfTypeOfTag(tag));
        return;
    }
    switch (tag) {
    case kTagMode: {
        const GardenObjectParameter::Mode mode =
            _selectedMode != GardenObjectParameter::Edit ? GardenObjectParameter::Edit : GardenObjectParameter::Arrange;
        // The mode is stored even without an observer, because createGardenObject and the page's
        // garden setup read it later.
        _selectedMode = mode;
        updateModeButton(mode);
        if (_observer != nullptr) {
            _observer->exchangeGardenObjectMode(mode);
        }
        break;
    }
    case kTagRemoveAll:
        if (_observer != nullptr) {
            _observer->removeGardenObjectAll();
        }
        break;
    case kTagSave:
        if (_observer != nullptr) {
            _observer->save();
        }
        break;
    default:
        break;
    }
}

void WareHouseLayer::updateModeButton(GardenObjectParameter::Mode mode)
{
    if (!_editSelector) {
        return;
    }
    // Direct children are tried first, then one level further down; a button nested deeper than
    // that is not found.
    auto* item = dynamic_cast<engine::MenuItemImage*>(_editSelector->getChildByTag(kTagMode));
    if (item == nullptr) {
        // The mode button may sit in a menu inside the node.
        for (engine::Node* child : _editSelector->getChildren()) {
            if ((item = dynamic_cast<engine::MenuItemImage*>(child->getChildByTag(kTagMode))) != nullptr) {
                break;
            }
        }
    }
    // The picture shows the mode now in force, not the one a press would bring: Arrange gives the
    // move picture, any other mode the remove picture.
    NodeUtils::setMenuItemImageFrames(item, mode == GardenObjectParameter::Arrange ? kMoveModeImage : kRemoveModeImage);
}

// ---- layout --------------------------------------------------------------------------------

bool WareHouseLayer::onAssignMember(engine::Ref* /*target*/, const std::string& memberName, engine::Node* node)
{
    if (memberName == kMemberShelf) {
        engine::RefPtr<WareHouseShelf> shelf;
        // The node is bound to a local reference first, so that setShelfLayer makes the change and
        // can detach the shelf held before.
        MemberBinding::bindOrClear(shelf, node, kTag, memberName);
        setShelfLayer(shelf.get());
        return true;
    }
    if (memberName == kMemberEditSelector) {
        _editSelector = node;
        return true;
    }
    return false;
}

engine::MenuItemHandler WareHouseLayer::onResolveMenuItemSelector(engine::Ref* /*target*/, const std::string& selectorName)
{
    // The buttons share one selector and are told apart by the sender's tag; for other names the
    // empty handler means this layer offers none.
    if (selectorName != kMenuSelector) {
        return {};
    }
    return [this](engine::Ref* sender) {
        if (auto* item = dynamic_cast<engine::Node*>(sender)) {
            // A button may replace the page's whole garden; the warehouse stays for the call.
            engine::RefPtr<WareHouseLayer> keep(this);
            buttonAction(item->getTag());
        }
    };
}

engine::ControlHandler WareHouseLayer::onResolveControlSelector(engine::Ref* /*target*/, const std::string& /*selectorName*/)
{
    return {};
}

// ---- the row -------------------------------------------------------------------------------

ssize_t WareHouseLayer::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    // With no shelf selected the row has no cells, so the table has nothing to ask for.
    return _selectedShelf ? static_cast<ssize_t>(_selectedShelf->count()) : 0;
}

engine::Size WareHouseLayer::tableCellSizeAtIndex(QOXTableLayer* /*layer*/, ssize_t /*idx*/)
{
    return engine::Size(kCellSide, kCellSide);
}

engine::TableViewCell* WareHouseLayer::tableCellAtIndex(QOXTableLayer* layer, ssize_t idx)
{
    GardeningIconTableCell* cell = nullptr;
    if (engine::TableView* table = layer != nullptr ? layer->getTable() : nullptr) {
        // A cell the table hands back is reused with its icon; one of another class, or none,
        // leads to a new cell.
        cell = dynamic_cast<GardeningIconTableCell*>(table->dequeueCell());
    }
    if (cell == nullptr) {
        // Passing this layer as observer makes the new cell fetch its icon from
        // gardeningIconToCreation and send its taps to tappedIcon.
        cell = GardeningIconTableCell::create(this);
    }
    if (cell == nullptr) {
        return nullptr;
    }
    engine::Dictionary* item = nullptr;
    // An index outside the shelf leaves the item null, and textOf then supplies empty texts.
    if (_selectedShelf && idx >= 0 && idx < static_cast<ssize_t>(_selectedShelf->count())) {
        item = dynamic_cast<engine::Dictionary*>(_selectedShelf->getObjectAtIndex(static_cast<std::size_t>(idx)));
    }
    GardeningIcon::Parameter parameter;
    parameter.iconPath = QOXURLConverter::pathInPhtml(textOf(item, GardeningJsonConverter::Key::kPath));
    parameter.objectPath = QOXURLConverter::pathInPhtml(textOf(item, GardeningJsonConverter::Key::kObjPath));
    // Both paths are written on each use, so a reused cell keeps nothing of the item it showed
    // before.
    cell->update(parameter);
    return cell;
}

GardeningIcon* WareHouseLayer::gardeningIconToCreation()
{
    return GardeningIcon::create();
}

void WareHouseLayer::tappedIcon(GardeningIcon* icon)
{
    if (icon == nullptr || _observer == nullptr) {
        return;
    }
    // The path is copied because the observer may drop or refill the icon during the call, while
    // the pointer passed on must stay valid.
    const std::string path = icon->getParameter().objectPath;
    switch (_selectedType) {
    case ShelfSky:
        _observer->changeSky(path.c_str());
        break;
    case ShelfGround:
        _observer->changeGround(path.c_str());
        break;
    case ShelfObject:
        if (GardenObject* object = createGardenObject(path)) {
            _observer->addGardenObject(object);
        }
        break;
    default:
        break;
    }
}

GardenObject* WareHouseLayer::createGardenObject(const std::string& path)
{
    namespace Key = GardenJsonConverter::Key;
    // A new object is described by the same kind of record as a loaded one, with the values as
    // text, so Gardener can apply it the same way. The id is "1" for each of them and cannot tell
    // two new objects apart.
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create("1"), Key::kId);
    record->setObject(engine::String::create("1"), Key::kType);
    record->setObject(engine::String::create(std::to_string(kNewObjectX)), Key::kX);
    record->setObject(engine::String::create(std::to_string(kNewObjectY)), Key::kY);
    record->setObject(engine::String::create("1.0"), Key::kScale);
    record->setObject(engine::String::create(path), Key::kPath);
    GardenObject* object = Gardener::createSpriteObject();
    if (object == nullptr) {
        return nullptr;
    }
    Gardener::applyDataToSpriteObject(object, record, nullptr);
    // These steps give the new object what the page gives loaded ones in setupGardenLayer: the
    // current mode, touch swallowing and the edit listener. Without them it would behave
    // differently from its neighbours until the next load.
    object->setRunningMode(_selectedMode);
    if (GardenTouchLayer* touch = object->getTouchNode()) {
        touch->setSwallow(true);
    }
    object->setEditEventListener(_gardeningLayer);
    return object;
}
