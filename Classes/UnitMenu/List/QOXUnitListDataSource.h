#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerCalculator.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitMateContainer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Array;
} // namespace engine

class KWJSON;

// What one unit list reply gives a unit list page: the owned units with their masters and status,
// the numbered selection over them and its sums, the player's unit counts, where the page's back
// action leads, and the training and evolution lists' material data. The pages of the training,
// evolution and other lists read further keys in their own sources.
class QOXUnitListDataSource : public engine::Ref, public ContentsCreationAssigner {
public:
    static constexpr const char* kDefaultBackUrl = "/mycard/menu";

    ENGINE_CREATE_FUNC(QOXUnitListDataSource)

    QOXUnitListDataSource() = default;
    ~QOXUnitListDataSource() override;

    Contents* contentsToCreation(int index) override;
    virtual bool init();
    // Reads a unit list reply; a null reply changes nothing.
    virtual void setup(KWJSON* json);
    virtual const std::string& getBackUrl() const { return _backUrl; }
    virtual int getAllCount() const { return _allCount; }
    virtual int getHasCount() const { return _hasCount; }
    virtual int getMultiSelectionCount() const { return _multiSelectionCount; }
    virtual QOXUnitContainer* getUnitContainer() const { return _unitContainer.get(); }
    virtual QOXUnitContainerSelector* getUnitSelector() const { return _unitSelector.get(); }
    virtual QOXUnitContainerCalculator* getUnitCalculator() const { return _unitCalculator.get(); }
    virtual engine::Dictionary* getEvoMateNum() const { return _evoMateNum.get(); }
    virtual QOXUnitMateContainer* getMixMateContainer() const { return _mixMateContainer.get(); }
    virtual std::vector<int> getCommonEvoMates() const { return _commonEvoIds; }

    bool canMultiSelection() const { return _multiSelectionCount > 0; }
    // Selected units plus chosen materials.
    int getSelectionNum() const;
    bool isNextSelectable() const { return getSelectionNum() < _multiSelectionCount; }
    // How many of the material the player holds for evolutions; 0 when the reply said nothing.
    int getEvoMateNum(int masterCardId) const;
    // With no shared list in the reply every material counts as shared.
    bool isCommonEvoMate(int masterCardId) const;

    // Toggles, in order, the unit of each member card id the list holds, numbered as a tap would.
    void setupPreSelections(const std::vector<long long>& memberCardIds);
    // Chooses one more of each listed material while the player holds more than are chosen.
    void setupPreSelectionsOfMixMate(const std::vector<int>& masterCardIds);

    // One dictionary of texts per element of the "cards" array; empty for a null input.
    static engine::Array* getUnitParams(KWJSON* cardsJson);
    void setupUnits(engine::Array* params);
    // Marks each unit owned and valid, takes its party and lock status from the dictionary of the
    // same place in `params`, its master record from the unit table and works out its stats.
    static void setupOwnedUnits(engine::Array* units, engine::Array* params);
    void setupEvoMateNums(KWJSON* json);
    void setupEvoMateCommons(KWJSON* json);
    void setupMixMateContainer(KWJSON* numsJson, KWJSON* idsJson);

protected:
    // For a page whose selection size is its own rather than the reply's.
    void setMultiSelectionCount(int count) { _multiSelectionCount = count; }

private:
    std::string _backUrl;
    int _allCount = 0;
    int _hasCount = 0;
    int _multiSelectionCount = 0;
    engine::RefPtr<QOXUnitContainer> _unitContainer;
    engine::RefPtr<QOXUnitContainerSelector> _unitSelector;
    engine::RefPtr<QOXUnitContainerCalculator> _unitCalculator;
    engine::RefPtr<engine::Dictionary> _evoMateNum;
    engine::RefPtr<QOXUnitMateContainer> _mixMateContainer;
    std::vector<int> _commonEvoIds;
};
