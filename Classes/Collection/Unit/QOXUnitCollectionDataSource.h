#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Ref.h"

#include <vector>

class KWJSON;

// What the collection reply gives the page: every listed unit as a collection unit, which of them
// the player has owned, and their usable statuses.
// (Skeleton interface: the source itself is being built.)
class QOXUnitCollectionDataSource : public engine::Ref, public ContentsCreationAssigner {
public:
    ENGINE_CREATE_FUNC(QOXUnitCollectionDataSource)

    QOXUnitCollectionDataSource() = default;
    ~QOXUnitCollectionDataSource() override;

    Contents* contentsToCreation(int id) override;
    virtual bool init();
    virtual QOXUnitContainer* getUnitContainer() const { return _unitContainer.get(); }
    virtual std::vector<int> getHasUnitIds() const { return _hasUnitIds; }

    // Nothing for null.
    void setup(KWJSON* reply);
    // Valid units, and how many of them are owned.
    void setCollectionCount(int& owned, int& total) const;

private:
    engine::RefPtr<QOXUnitContainer> _unitContainer;
    std::vector<int> _hasUnitIds;
};
