#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

#include "engine/base/Ref.h"

#include <string>

class KWJSON;

namespace engine {
class Array;
} // namespace engine

// What the equipment list page shows: every owned equipment of the player's "eqj/getList" reply,
// how many are owned against the room for them, where the page's back button leads, and the sort
// and filter the page applies to the records (the filter's category being the tab shown).
class QOXEquipmentListDataSource : public engine::Ref, public ContentsCreationAssigner {
public:
    static constexpr const char* kDefaultBackUrl = "/eq/menu";
    static constexpr int kDefaultSortPriority = 2;
    static constexpr int kDefaultCategory = 1;

    ENGINE_CREATE_FUNC(QOXEquipmentListDataSource)

    QOXEquipmentListDataSource() = default;
    ~QOXEquipmentListDataSource() override;

    // The records are equipment.
    Contents* contentsToCreation(int id) override;
    // The empty container.
    virtual bool init();
    // The reply's back URL, counts and equipment, then the sort and filter it carries applied.
    // Nothing for null.
    virtual void setup(KWJSON* reply);
    virtual const std::string& getBackUrl() const { return _backUrl; }
    // The room for equipment ("eq_max").
    virtual int getAllCount() const { return _allCount; }
    // The owned count ("eq_num").
    virtual int getHasCount() const { return _hasCount; }
    virtual QOXEquipmentContainer* getContainer() const { return _container.get(); }

    int getCategory() const { return _filterCondition.getCategoryFilter(); }
    void setCategory(int category) { _filterCondition.setCategoryFilter(category); }

    const QOXEquipmentSortCondition& getSortCondition() const { return _sortCondition; }
    const QOXEquipmentFilterCondition& getFilterCondition() const { return _filterCondition; }
    void setSortCondition(const QOXEquipmentSortCondition& condition);
    void setFilterCondition(const QOXEquipmentFilterCondition& condition);

    // The held conditions applied to every record: sorted, then filtered.
    void sortAndFilter();

    // The reply's array as one dictionary of texts per element (every member, unicode decoded);
    // autoreleased, empty for null.
    static engine::Array* getEquipmentParams(KWJSON* array);

private:
    // Master record, dedicated status for the wearer and the stats the server left at 0.
    void completeRecords();
    void setupSortAndFilter(KWJSON* reply);

    std::string _backUrl;
    int _hasCount = 0;
    int _allCount = 0;
    engine::RefPtr<QOXEquipmentContainer> _container;
    QOXEquipmentSortCondition _sortCondition;
    QOXEquipmentFilterCondition _filterCondition;
};
