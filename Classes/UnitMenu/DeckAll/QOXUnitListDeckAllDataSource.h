#pragma once

#include "UnitMenu/List/QOXUnitListDataSource.h"

#include <map>
#include <string>

class KWJSON;

// The party-building list reply: the unit list of the base plus the party being built (its number,
// the cost limit, where the party is sent and where a recommendation is asked for) and the party
// as the server last stored it, which tells whether the player changed anything since. The party
// itself lives in the selection numbers of the units: a unit above 0 sits in that slot.
class QOXUnitListDeckAllDataSource : public QOXUnitListDataSource {
public:
    static constexpr const char* kDefaultDeckSetUrl = "mycardj/setAll";
    static constexpr const char* kDefaultRecommendUrl = "mycardj/getRecommendCardsToDeck/";

    ENGINE_CREATE_FUNC(QOXUnitListDeckAllDataSource)

    QOXUnitListDeckAllDataSource() = default;
    ~QOXUnitListDeckAllDataSource() override;

    // The base's reading, then the party keys, the stored party and the in-deck marks cleared.
    void setup(KWJSON* json) override;

    virtual int getDeckNumber() const { return _deckNumber; }
    virtual int getMaxCost() const { return _maxCost; }
    virtual const std::string& getDeckSetUrl() const { return _deckSetUrl; }
    virtual const std::string& getRecommendUrl() const { return _recommendUrl; }

    bool isOpendRecommend() const { return _recommendOpen == 1; }
    // Whether the selected units differ from the party as last stored.
    bool isChangedDeckSets() const;
    // Puts the party back as last stored (slots whose unit left the list stay empty).
    void revertToBeforeOfDeckSets();
    // The current party becomes the stored one (after the server took it).
    void updateDeckSetsOfBeforeChange();
    // Reads the stored party, slot number -> member card id; entries without their unit are dropped.
    void setupWithPartySets(KWJSON* json);
    // No unit of this list shows the party mark: membership shows through the slot numbers.
    void setDeckStatusOut();

    // Slot number -> member card id of the party as last stored.
    const std::map<int, long long>& getDeckSetsOfBeforeChange() const { return _deckSetsOfBeforeChange; }

private:
    int _deckNumber = 0;
    int _maxCost = 0;
    std::string _deckSetUrl;
    std::string _recommendUrl;
    int _recommendOpen = 0;
    std::map<int, long long> _deckSetsOfBeforeChange;
};
