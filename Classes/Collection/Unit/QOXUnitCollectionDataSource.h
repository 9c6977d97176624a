#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Ref.h"

#include <vector>

class KWJSON;

// What the collection reply gives the page: every unit of the master table the server does not
// withhold, as a collection unit in the master sort order, which of them the player has owned,
// and whether each owned unit's picture and motion player are released.
class QOXUnitCollectionDataSource : public engine::Ref, public ContentsCreationAssigner {
public:
    static constexpr const char* kWithheldKey = "NG_IDS";
    static constexpr const char* kOwnedKey = "CARDS";
    static constexpr const char* kOwnedIdKey = "ID";
    static constexpr const char* kOwnedStatusKey = "MO";

    ENGINE_CREATE_FUNC(QOXUnitCollectionDataSource)

    QOXUnitCollectionDataSource() = default;
    ~QOXUnitCollectionDataSource() override;

    // A collection unit for the container id.
    Contents* contentsToCreation(int id) override;
    // An empty container.
    virtual bool init();
    virtual QOXUnitContainer* getUnitContainer() const { return _unitContainer.get(); }
    // Container ids of the owned units, in the reply's order.
    virtual std::vector<int> getHasUnitIds() const { return _hasUnitIds; }

    // The reply's master records saved to the unit and command tables, then the list rebuilt from
    // the whole unit table less the withheld ids, the owned units marked, and all sorted. Nothing
    // for null.
    void setup(KWJSON* reply);
    // Marks the units of the reply's owned list; a reply without one leaves every unit unowned.
    void setupHasUnits(KWJSON* reply);
    // Units of the attribute take `valid`; with `invert`, every other unit takes the opposite.
    void setValidForUnitsByAttribute(int attribute, bool valid, bool invert);
    // The valid units, and how many of them are owned.
    void setCollectionCount(int& owned, int& total) const;

private:
    engine::RefPtr<QOXUnitContainer> _unitContainer;
    std::vector<int> _hasUnitIds;
};
