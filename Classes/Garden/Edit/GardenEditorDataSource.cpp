/*
 * Holds the garden editor's items by kind and answers queries over them. A server reply fills the
 * item lists, guest slots, menu order and balance through setup(), and setupAfterPurchase() later
 * refreshes one item and the balance. Placing a guest writes the slot map, moves the guest to the
 * front of the stored history and recounts how many slots each guest occupies. Lookups hand out
 * plain pointers that stay valid only while the item lists, or some other owner, keep the items.
 */
#include "Garden/Edit/GardenEditorDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// Tag for this class's log lines.
constexpr const char* kTag = "GardenEditorDataSource";
// Shared by loading and saving. With another separator, an already stored "12#7" would come back
// as one piece and read as 0.
constexpr const char* kHistorySeparator = "#";

// Limited items first, then bought ones, then by item id.
bool comesBefore(const engine::RefPtr<GardenEditData>& a, const engine::RefPtr<GardenEditData>& b)
{
    // Each test decides only when the two items differ in it, which keeps this a strict ordering
    // fit for sorting. A limited item with id 9 that is not bought comes before a bought,
    // unlimited item with id 2.
    if (a->isLimitedPeriod() != b->isLimitedPeriod()) {
        return a->isLimitedPeriod();
    }
    if (a->isPurchased() != b->isPurchased()) {
        return a->isPurchased();
    }
    return a->getItemID() < b->getItemID();
}

// One stored history piece; the store is a file on the device that may have been damaged, so a
// piece that is not a whole decimal int reads as 0, which matches no guest.
int historyId(const std::string& piece, bool& damaged)
{
    int value = 0;
    const char* end = piece.data() + piece.size();
    // Parsing stops at the first character that is no digit, so "12a" yields no error but leaves
    // last short of end; a number too big for int sets error. Both cases read as 0.
    const auto [last, error] = std::from_chars(piece.data(), end, value);
    if (error != std::errc() || last != end) {
        // The flag is only ever raised, so one variable can cover a whole list of pieces. An empty
        // piece reads as 0 without raising it.
        damaged = damaged || !piece.empty();
        return 0;
    }
    return value;
}

} // namespace

bool GardenEditorDataSource::init()
{
    loadGuestHistory();
    return true;
}

void GardenEditorDataSource::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    setupEditItems(reply->getArrayByKey("actions"), GardenObjectTypes::Action);
    setupEditItems(reply->getArrayByKey("grounds"), GardenObjectTypes::Ground);
    setupEditItems(reply->getArrayByKey("effects"), GardenObjectTypes::Effect);
    setupEditItems(reply->getArrayByKey("guest_frames"), GardenObjectTypes::GuestFrame);
    setupEditItems(reply->getArrayByKey("guests"), GardenObjectTypes::Guest);
    setupGuestSets(reply->getArrayByKey("guest_sets"));
    setupMenuCategories(reply->getArrayByKey("menu_categories"));
    _gardenMoney = reply->getIntegerByKey("garden_money", 0);
    _defaultFrames = reply->getIntegerByKey("frame_default", 0);
    // Must come after both the guests and the guest sets are loaded, because it matches slot
    // entries against guest items.
    updateConfigurableToFrameOfGuests();
}

void GardenEditorDataSource::setupEditItems(KWJSON* list, GardenObjectType type)
{
    if (list == nullptr) {
        return;
    }
    ItemList items;
    for (int i = 0; i < list->getDataSize(); ++i) {
        KWJSON* element = list->getJSONByIndex(i);
        // An element that is null or of an unknown kind is skipped, so the list can end up shorter
        // than the reply's.
        GardenEditData* item = element ? createEditData(type) : nullptr;
        if (item == nullptr) {
            continue;
        }
        item->setup(element);
        // The list takes its own reference here, which keeps the autoreleased item alive.
        items.emplace_back(item);
    }
    // Being stable, the sort leaves items that tie on all three criteria in the reply's order.
    std::stable_sort(items.begin(), items.end(), comesBefore);
    // The old list is dropped whole, so a pointer obtained earlier may dangle unless its holder
    // retained the item.
    _items[type] = std::move(items);
}

GardenEditData* GardenEditorDataSource::createEditData(GardenObjectType type)
{
    switch (type) {
    case GardenObjectTypes::Ground:
        return GardenEditGroundData::create();
    case GardenObjectTypes::Action:
        return GardenEditActionData::create();
    case GardenObjectTypes::GuestFrame:
        return GardenEditGuestFrameData::create();
    case GardenObjectTypes::Guest:
        return GardenEditGuestData::create();
    case GardenObjectTypes::Effect:
        return GardenEditEffectData::create();
    default:
        return nullptr;
    }
}

void GardenEditorDataSource::setupGuestSets(KWJSON* sets)
{
    if (sets == nullptr) {
        return;
    }
    // Cleared only once a new map is known to exist, so a reply without one keeps the current
    // slots.
    _guestSets.clear();
    std::vector<std::string> keys;
    sets->getAllKeys(keys);
    for (const std::string& key : keys) {
        // The reply's object keys are slot numbers written as text: an entry "2": 31 puts guest 31
        // on slot 2.
        const int slot = DataConverter::toInt(engine::String::create(key), 0);
        _guestSets[slot] = sets->getIntegerByKey(key.c_str(), 0);
    }
}

void GardenEditorDataSource::setupMenuCategories(KWJSON* list)
{
    // Cleared before the null check, unlike the guest slots, so an absent list brings back the
    // default order and not the previous one.
    _menuCategories.clear();
    if (list == nullptr) {
        _menuCategories = {2, 3, 4, 5, 6};
        return;
    }
    for (int i = 0; i < list->getDataSize(); ++i) {
        _menuCategories.push_back(list->getIntegerByIndex(i, 0));
    }
}

GardenEditData* GardenEditorDataSource::setupAfterPurchase(KWJSON* reply)
{
    if (reply == nullptr) {
        return nullptr;
    }
    GardenEditData* item = nullptr;
    KWJSON* bought = reply->getArrayByKey("garden_item");
    if (bought != nullptr) {
        item = getEditItem(bought->getIntegerByKey("garden_type", 0), bought->getIntegerByKey("item_id", 0));
        if (item != nullptr) {
            // The existing object is refilled in place: pointers to it stay valid, and the list is
            // not sorted again, so the item keeps its position.
            item->setup(bought);
        }
    }
    // The balance is taken from the reply even when the bought item is not found.
    _gardenMoney = reply->getIntegerByKey("garden_money", 0);
    updateConfigurableToFrameOfGuests();
    return item;
}

GardenEditorDataSource::ItemList GardenEditorDataSource::getEditItems(GardenObjectType type) const
{
    const auto found = _items.find(type);
    return found == _items.end() ? ItemList() : found->second;
}

GardenEditData* GardenEditorDataSource::getEditItem(GardenObjectType type, int itemId) const
{
    const auto found = _items.find(type);
    if (found == _items.end()) {
        return nullptr;
    }
    for (const auto& item : found->second) {
        if (item->getItemID() == itemId) {
            return item.get();
        }
    }
    return nullptr;
}

// Narrows the lookup to the kind's own class; a missing item, or one of another class, gives null.
template <typename T> T* GardenEditorDataSource::typedItem(GardenObjectType type, int itemId) const
{
    return dynamic_cast<T*>(getEditItem(type, itemId));
}

GardenEditGroundData* GardenEditorDataSource::getGround(int itemId) const
{
    return typedItem<GardenEditGroundData>(GardenObjectTypes::Ground, itemId);
}

GardenEditActionData* GardenEditorDataSource::getAction(int itemId) const
{
    return typedItem<GardenEditActionData>(GardenObjectTypes::Action, itemId);
}

GardenEditGuestFrameData* GardenEditorDataSource::getGuestFrame(int itemId) const
{
    return typedItem<GardenEditGuestFrameData>(GardenObjectTypes::GuestFrame, itemId);
}

GardenEditGuestData* GardenEditorDataSource::getGuest(int itemId) const
{
    return typedItem<GardenEditGuestData>(GardenObjectTypes::Guest, itemId);
}

GardenEditEffectData* GardenEditorDataSource::getEffect(int itemId) const
{
    return typedItem<GardenEditEffectData>(GardenObjectTypes::Effect, itemId);
}

void GardenEditorDataSource::selectEditItem(GardenEditData* item)
{
    if (item == nullptr) {
        return;
    }
    // Clears the whole kind first, the item itself included, and only then marks the item; the
    // other order would leave nothing selected.
    unselectEditItems(item->getType());
    item->setSelected(true);
}

void GardenEditorDataSource::unselectEditItems(GardenObjectType type)
{
    const auto found = _items.find(type);
    if (found == _items.end()) {
        return;
    }
    for (const auto& item : found->second) {
        item->setSelected(false);
    }
}

GardenEditData* GardenEditorDataSource::getSelectedEditItem(GardenObjectType type) const
{
    const auto found = _items.find(type);
    if (found == _items.end()) {
        return nullptr;
    }
    for (const auto& item : found->second) {
        if (item->isSelected()) {
            return item.get();
        }
    }
    return nullptr;
}

bool GardenEditorDataSource::canPurchase(const GardenEditData* item) const
{
    if (item == nullptr || item->isPurchased()) {
        return false;
    }
    // An exact match is enough: a balance of 500 buys an item priced 500.
    return _gardenMoney >= item->getPrice();
}

int GardenEditorDataSource::getOpendGuestFrameNum() const
{
    int bought = 0;
    for (const auto& frame : getEditItems(GardenObjectTypes::GuestFrame)) {
        bought += frame->isPurchased() ? 1 : 0;
    }
    // With 3 default slots and 2 bought frames the result is 5.
    return _defaultFrames + bought;
}

GardenEditGuestFrameData* GardenEditorDataSource::getNextGuestFrame() const
{
    for (const auto& frame : getEditItems(GardenObjectTypes::GuestFrame)) {
        if (!frame->isPurchased()) {
            // The loop runs over a copy of the list, but the pointer outlives it because the
            // stored list holds the same item.
            return dynamic_cast<GardenEditGuestFrameData*>(frame.get());
        }
    }
    return nullptr;
}

GardenEditGuestData* GardenEditorDataSource::getGuestSetUnit(int slot) const
{
    const auto found = _guestSets.find(slot);
    // An empty slot holds 0, which goes through the same guest lookup and so normally ends as
    // null, like an unknown slot.
    return found == _guestSets.end() ? nullptr : getGuest(found->second);
}

void GardenEditorDataSource::setGuestSetUnit(int slot, GardenEditGuestData* guest)
{
    // Emptying a slot stores 0 and keeps its key in the map; the history ignores that 0.
    const int itemId = guest ? guest->getItemID() : 0;
    _guestSets[slot] = itemId;
    addToGuestHistory(itemId);
    // Runs after the slot map is written, so both the newly placed guest and the one it replaced
    // get the right count.
    updateConfigurableToFrameOfGuests();
}

int GardenEditorDataSource::getGuestNumOnFrame(const GardenEditGuestData* guest) const
{
    if (guest == nullptr) {
        return 0;
    }
    const int itemId = guest->getItemID();
    // Counts slots, not distinct guests: with slots {1: 31, 2: 31, 3: 0}, guest 31 gives 2.
    return static_cast<int>(std::count_if(_guestSets.begin(), _guestSets.end(),
                                          [itemId](const auto& entry) { return entry.second == itemId; }));
}

void GardenEditorDataSource::updateConfigurableToFrameOfGuests()
{
    for (const auto& item : getEditItems(GardenObjectTypes::Guest)) {
        auto* guest = dynamic_cast<GardenEditGuestData*>(item.get());
        if (guest != nullptr) {
            // Each guest gets its count anew, including 0 for those on no slot, so no stale count
            // survives a change.
            guest->setUse(getGuestNumOnFrame(guest));
        }
    }
}

std::vector<GardenEditGuestData*> GardenEditorDataSource::getGuestsBy(int attribute, int rarity) const
{
    std::vector<GardenEditGuestData*> guests;
    for (const auto& item : getEditItems(GardenObjectTypes::Guest)) {
        auto* guest = dynamic_cast<GardenEditGuestData*>(item.get());
        // The unit record supplies attribute and rarity, so a guest without one is left out even
        // when both filters are 0.
        if (guest == nullptr || guest->getUnit() == nullptr) {
            continue;
        }
        const QOXUnit::Master& master = guest->getUnit()->getMaster();
        // Both filters must agree: attribute 0 with rarity 5 keeps guests of any attribute whose
        // rarity is 5.
        if ((attribute == 0 || attribute == master.attribute) && (rarity == 0 || rarity == master.rare)) {
            guests.push_back(guest);
        }
    }
    return guests;
}

std::vector<GardenEditGuestData*> GardenEditorDataSource::getGuestsFromHistory() const
{
    std::vector<GardenEditGuestData*> guests;
    for (int itemId : _guestHistory) {
        // Ids are kept in the history even when no guest matches them now, so they can show up
        // again once the item list contains them.
        GardenEditGuestData* guest = getGuest(itemId);
        if (guest != nullptr && guest->getUnit() != nullptr) {
            guests.push_back(guest);
        }
    }
    return guests;
}

void GardenEditorDataSource::loadGuestHistory()
{
    _guestHistory.clear();
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey(kGuestHistoryKey, "");
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, stored, kHistorySeparator);
    bool damaged = false;
    for (const std::string& piece : pieces) {
        // Damaged pieces stay in the list as 0. A stored "12#x#7" loads as 12, 0, 7, and the guest
        // lookup later passes over the 0.
        _guestHistory.push_back(historyId(piece, damaged));
    }
    // Warns once per load, however many pieces were unreadable.
    if (damaged) {
        engine::Log::warning(kTag, "the stored guest history holds pieces that are not ids; they read as 0");
    }
}

void GardenEditorDataSource::saveGuestHistory()
{
    std::string joined;
    DataConverter::implodeString(joined, _guestHistory, kHistorySeparator);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kGuestHistoryKey, joined);
    // Flushed at once, so a placed guest is remembered without waiting for a later write.
    store->flush();
}

void GardenEditorDataSource::addToGuestHistory(int itemId)
{
    if (itemId == 0) {
        return;
    }
    // Removing the id before inserting it turns a repeat into a move to the front: placing 7 on
    // 12, 7, 3 gives 7, 12, 3.
    std::erase(_guestHistory, itemId);
    _guestHistory.insert(_guestHistory.begin(), itemId);
    // One call adds at most one id, so one removal is enough for a list that was within the limit:
    // a new id on a full list of 15 makes 16, and the oldest, at the back, goes.
    if (static_cast<int>(_guestHistory.size()) > _historyLimit) {
        _guestHistory.pop_back();
    }
    saveGuestHistory();
}

engine::Array* GardenEditorDataSource::effectLayouts(
    const std::vector<std::string>& (GardenEditEffectData::*list)() const) const
{
    engine::Array* layouts = engine::Array::create();
    const GardenEditEffectData* source = dynamic_cast<GardenEditEffectData*>(getSelectedEditItem(GardenObjectTypes::Effect));
    // The fallback is decided for each list separately. A selected effect with foreground layouts
    // but no background ones keeps its foreground, while the background comes from the selected
    // ground's effect.
    if (source == nullptr || (source->*list)().empty()) {
        const auto* ground = dynamic_cast<GardenEditGroundData*>(getSelectedEditItem(GardenObjectTypes::Ground));
        source = ground ? ground->getEffect() : nullptr;
    }
    if (source == nullptr) {
        // Neither source exists, so the caller gets the empty array made above.
        return layouts;
    }
    for (const std::string& name : (source->*list)()) {
        layouts->addObject(engine::String::create(name));
    }
    return layouts;
}

engine::Array* GardenEditorDataSource::getBgEffects() const
{
    return effectLayouts(&GardenEditEffectData::getBgCcbList);
}

engine::Array* GardenEditorDataSource::getForeEffects() const
{
    return effectLayouts(&GardenEditEffectData::getForeCcbList);
}
