#pragma once

#include "Garden/Edit/GardenEditActionData.h"
#include "Garden/Edit/GardenEditCategory.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditEffectData.h"
#include "Garden/Edit/GardenEditGroundData.h"
#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditGuestFrameData.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

class KWJSON;

namespace engine {
class Array;
} // namespace engine

// The garden editor's model: every item by kind, the home-coin balance, which guest sits on which
// guest slot, the main menu's order and the recently placed guests, which outlive the editor in
// the key-value store under "homeGuestHistory".
class GardenEditorDataSource : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(GardenEditorDataSource)

    static constexpr const char* kGuestHistoryKey = "homeGuestHistory";
    static constexpr int kHistoryLimit = 15;

    using ItemList = std::vector<engine::RefPtr<GardenEditData>>;

    GardenEditorDataSource() = default;
    ~GardenEditorDataSource() override = default;

    // Loads the guest history; always succeeds.
    virtual bool init();
    virtual int getGardenMoney() const { return _gardenMoney; }
    virtual void setGardenMoney(int money) { _gardenMoney = money; }

    // Fills everything from a "gardeneditj/getData" reply; null does nothing. Lists the reply
    // lacks keep their items, and the slots stay when it has no "guest_sets".
    void setup(KWJSON* reply);
    // Replaces the kind's items by the list's, sorted; nothing when the list is absent.
    void setupEditItems(KWJSON* list, GardenObjectType type);
    // A new autoreleased item of the kind; null for an unknown kind.
    static GardenEditData* createEditData(GardenObjectType type);
    void setupGuestSets(KWJSON* sets);
    // 2, 3, 4, 5, 6 when the list is absent.
    void setupMenuCategories(KWJSON* list);
    // Refreshes the bought item from a purchase reply and the balance; returns that item, or null
    // when the reply names no item the data holds (or is null).
    GardenEditData* setupAfterPurchase(KWJSON* reply);

    // A copy of the kind's list, in its sorted order.
    ItemList getEditItems(GardenObjectType type) const;
    GardenEditData* getEditItem(GardenObjectType type, int itemId) const;
    GardenEditGroundData* getGround(int itemId) const;
    GardenEditActionData* getAction(int itemId) const;
    GardenEditGuestFrameData* getGuestFrame(int itemId) const;
    GardenEditGuestData* getGuest(int itemId) const;
    GardenEditEffectData* getEffect(int itemId) const;

    // Selects the item alone among its kind; null does nothing.
    void selectEditItem(GardenEditData* item);
    void unselectEditItems(GardenObjectType type);
    // The first selected item of the kind in list order, or null.
    GardenEditData* getSelectedEditItem(GardenObjectType type) const;

    // False for null and for bought items; else whether the balance covers the price.
    bool canPurchase(const GardenEditData* item) const;

    // Default slots plus the guest slots bought.
    int getOpendGuestFrameNum() const;
    // The first guest slot for sale in list order, or null.
    GardenEditGuestFrameData* getNextGuestFrame() const;
    // The guest on the slot (numbered from 1), or null.
    GardenEditGuestData* getGuestSetUnit(int slot) const;
    // Puts the guest on the slot (null empties it), remembers it in the history and recounts.
    void setGuestSetUnit(int slot, GardenEditGuestData* guest);
    int getGuestNumOnFrame(const GardenEditGuestData* guest) const;
    void updateConfigurableToFrameOfGuests();
    // Slot number -> item id of its guest (0 for an empty slot).
    const std::map<int, int>& getGuestSets() const { return _guestSets; }
    int getDefaultGuestFrameNum() const { return _defaultFrames; }

    // Guests with a unit record matching both filters; 0 matches every attribute or rarity.
    std::vector<GardenEditGuestData*> getGuestsBy(int attribute, int rarity) const;
    // The guests of the history, newest first, skipping ids that match no guest.
    std::vector<GardenEditGuestData*> getGuestsFromHistory() const;

    void loadGuestHistory();
    void saveGuestHistory();
    // Puts the id first, once, keeping at most kHistoryLimit ids, and stores the history; 0 is
    // never remembered.
    void addToGuestHistory(int itemId);
    const std::vector<int>& getGuestHistory() const { return _guestHistory; }

    std::vector<GardenEditCategory> getMenuCategories() const { return _menuCategories; }

    // The selected effect's layouts, or the selected ground's own effect's when that gives none;
    // engine strings in order, never null.
    engine::Array* getBgEffects() const;
    engine::Array* getForeEffects() const;

private:
    template <typename T> T* typedItem(GardenObjectType type, int itemId) const;
    engine::Array* effectLayouts(const std::vector<std::string>& (GardenEditEffectData::*list)() const) const;

    int _historyLimit = kHistoryLimit;
    std::map<GardenObjectType, ItemList> _items;
    std::map<int, int> _guestSets;
    int _gardenMoney = 0;
    int _defaultFrames = 0;
    std::vector<GardenEditCategory> _menuCategories;
    std::vector<int> _guestHistory;
};
