#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "QOX/Unit/QOXUnitSortPanelObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

class Contents;

namespace engine {
class Dictionary;
class Ref;
} // namespace engine

// Debug page 2: ten made-up units in a unit container, one coloured row each, sorted by the
// production sorts for the sort type chosen in the sort panel; every row slides to its unit's new
// place, so a sort can be watched and checked at a glance.
class QOXTestUnitSort : public QOXPageLayer, public QOXUnitSortPanelObserver, public ContentsCreationAssigner {
public:
    static constexpr int kPageId = 2;
    static constexpr int kTagSortButton = 1;
    static constexpr int kTagBackButton = 2;
    // The band at the top that holds the buttons and the summary.
    static constexpr float kTopBand = 100.0f;
    // What the summary says of every sort after the chosen key.
    static constexpr const char* kSortTail = " > R > [ID] > Da";

    ENGINE_CREATE_FUNC(QOXTestUnitSort)

    QOXTestUnitSort() = default;
    ~QOXTestUnitSort() override;

    bool init() override;
    // Builds the screen on the first entering only.
    void onEnter() override;

    // The filter choice means nothing here.
    void sortTypeChosen(QOXUnitSortPanel* panel, QOXUnitSortCondition* sortCondition,
                        QOXUnitFilterCondition* filterCondition) override;
    void sortTypeCancel(QOXUnitSortPanel* panel) override;
    // A plain unit with the index as its id.
    Contents* contentsToCreation(int id) override;

    virtual QOXUnitContainer* getUnitContainer() const { return _unitContainer.get(); }
    virtual void setUnitContainer(QOXUnitContainer* container) { _unitContainer = container; }
    virtual engine::Array* getDataNodes() const { return _dataNodes.get(); }
    virtual void setDataNodes(engine::Array* nodes) { _dataNodes = nodes; }
    virtual const QOXUnitSortCondition& getSortCondition() const { return _sortCondition; }
    // Copies the condition's values.
    virtual void setSortCondition(const QOXUnitSortCondition& condition);
    virtual engine::Label* getSortInfoLabel() const { return _sortInfoLabel.get(); }
    virtual void setSortInfoLabel(engine::Label* label) { _sortInfoLabel = label; }

    static int getDummyDataCount() { return 10; }
    // "parameter", the owned parts, and "MASTER", their master records under their master card
    // ids; every value as text.
    static engine::Dictionary* createDummyData(int count);
    // The short name the summary gives a sort priority; empty for one without a sort.
    static std::string sortName(int sortPriority);

    void initSubLayers();
    void actionOfButton(engine::Ref* sender);
    void showSortPanel();
    // Sorts the container's units by the condition with the production sort of its priority; an
    // unknown priority keeps the order.
    void sort(const QOXUnitSortCondition& condition);
    void updateSortInfo(const std::string& name);
    void setupDataNode(engine::Array* units, const std::vector<engine::Vec2>& positions);
    void updateDataNodes(const std::vector<engine::Vec2>& positions);

    const std::vector<engine::Vec2>& getRowPositions() const { return _rowPositions; }

    std::string getDumpClassName() const override { return "QOXTestUnitSort"; }

private:
    engine::RefPtr<QOXUnitContainer> _unitContainer;
    engine::RefPtr<engine::Array> _dataNodes;
    QOXUnitSortCondition _sortCondition;
    engine::RefPtr<engine::Label> _sortInfoLabel;
    std::vector<engine::Vec2> _rowPositions;
    bool _built = false;
};
