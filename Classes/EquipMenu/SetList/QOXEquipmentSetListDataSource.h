#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class Contents;
class KWJSON;
class QOXEquipment;
class QOXEquipmentContainer;
class QOXUnit;

// The model of the equipment set page: the unit being dressed, every piece of the player's
// equipment, what the unit wears per slot ("before") and what the player has picked for it
// ("after"), where the page's buttons lead, the slot-extension offer, the material counts and the
// page's sort and filter choices. Filled from each page-data reply and changed by the page's
// picking rules; it sends nothing itself.
//
// The neighbour links are kept only as checked paths on the game server: a reply whose previous
// or next link is anything else leaves that link empty, so the page hides its button instead of
// posting the login blob somewhere the reply chose.
class QOXEquipmentSetListDataSource : public engine::Ref, public ContentsCreationAssigner {
public:
    static constexpr const char* kDefaultBackUrl = "/eq/menu";

    ENGINE_CREATE_FUNC(QOXEquipmentSetListDataSource)

    QOXEquipmentSetListDataSource();
    ~QOXEquipmentSetListDataSource() override;

    // The container's records are equipment records.
    Contents* contentsToCreation(int id) override;
    // Makes the container and the unit; always true.
    virtual bool init();
    // Reads a page-data reply into the model; null does nothing.
    virtual void setup(KWJSON* reply);

    virtual const std::string& getBackUrl() const { return _backUrl; }
    // A checked path under the server root, or "" when the reply had none or a refused one.
    virtual const std::string& getPrevUrl() const { return _prevUrl; }
    virtual const std::string& getNextUrl() const { return _nextUrl; }
    // Master ids of the neighbour units (for their icons); 0 for none.
    virtual int getPrevUnitId() const { return _prevUnitId; }
    virtual int getNextUnitId() const { return _nextUnitId; }
    virtual QOXEquipmentContainer* getContainer() const { return _container.get(); }
    virtual QOXUnit* getUnit() const { return _unit.get(); }
    // Null until a reply brings the offer.
    virtual engine::Dictionary* getExtensions() const { return _extensions.get(); }
    void setExtensions(engine::Dictionary* extensions);

    // Slot (1 weapon, 2 armour, 3 accessory) to equipment of the container; none for a slot
    // without one. Setting none is allowed.
    QOXEquipment* getBeforeEquipmentByCategory(int slot) const;
    QOXEquipment* getAfterEquipmentByCategory(int slot) const;
    void setBeforeEquipmentByCategory(int slot, QOXEquipment* equipment);
    void setAfterEquipmentByCategory(int slot, QOXEquipment* equipment);

    // True when some slot's pick is not what the unit wears.
    bool isChangedEquipment() const;
    // Makes the slot's pick worn by the unit (and the old one taken off); without a slot, slots 1
    // to 3 in turn.
    void applyAfterEquipment(int slot);
    void applyAfterEquipment();
    // Drops the slot's pick, back to what the unit wears; without a slot, slots 1 to 3 in turn.
    void resetAfterEquipment(int slot);
    void resetAfterEquipment();

    // Reads the counts of a dictionary of decimal keys into the map; keys the dictionary lacks
    // keep their counts.
    void setMaterialNums(engine::Dictionary* materialNums);
    const std::map<int, int>& getMaterialNums() const { return _materialNums; }

    QOXEquipmentSortCondition& getSortCondition() { return _sortCondition; }
    const QOXEquipmentSortCondition& getSortCondition() const { return _sortCondition; }
    QOXEquipmentFilterCondition& getFilterCondition() { return _filterCondition; }
    const QOXEquipmentFilterCondition& getFilterCondition() const { return _filterCondition; }
    // Copy every field.
    void setSortCondition(const QOXEquipmentSortCondition& condition);
    void setFilterCondition(const QOXEquipmentFilterCondition& condition);

    // The page's slot in view (0 for the overview): the filter condition's category.
    int getCategory() const { return _filterCondition.getCategoryFilter(); }
    void setCategory(int category) { _filterCondition.setCategoryFilter(category); }

    // One dictionary of texts per element of the JSON array, in its order (autoreleased); empty
    // for null.
    static engine::Array* getEquipmentParams(KWJSON* array);

private:
    void setupUnit(engine::Dictionary* card);
    void setupEquipments(KWJSON* equipments);
    // The worn owned ids of the card's "equipment" entry into both maps and the unit.
    void setupEquippedData(engine::Dictionary* equipped);
    void setupMaterialNums(engine::Dictionary* materialNums);

    std::string _backUrl;
    std::string _prevUrl;
    std::string _nextUrl;
    int _prevUnitId = 0;
    int _nextUnitId = 0;
    engine::RefPtr<QOXEquipmentContainer> _container;
    engine::RefPtr<QOXUnit> _unit;
    engine::RefPtr<engine::Dictionary> _extensions;
    QOXEquipmentSortCondition _sortCondition;
    QOXEquipmentFilterCondition _filterCondition;
    // The equipment belongs to the container; these only point at it.
    std::map<int, QOXEquipment*> _beforeEquipments;
    std::map<int, QOXEquipment*> _afterEquipments;
    std::map<int, int> _materialNums;
};
