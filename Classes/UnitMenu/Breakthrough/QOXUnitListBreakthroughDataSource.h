#pragma once

#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class String;
} // namespace engine

class KWJSON;
class QOXUnit;

// What the two limit-break lists (the base list and the material list) read from their reply on
// top of a unit list: the unit whose level cap is raised, the Silver per level of cap gained, the
// gain per material (more for a copy of the base unit), the units sharing the base unit's skill,
// and the materials chosen earlier that travel in the page links. From these it previews the cap
// after the limit break (never above the master's ceiling when capped) and its price; the server
// decides the real result on its confirmation page.
class QOXUnitListBreakthroughDataSource : public QOXUnitListDataSource {
public:
    static constexpr const char* kDefaultBaseSetUrl = "mycardj/setAll";

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughDataSource)

    QOXUnitListBreakthroughDataSource() = default;
    ~QOXUnitListBreakthroughDataSource() override;

    virtual std::string getBaseSetUrl() const { return _baseSetUrl; }
    virtual QOXUnit* getBaseUnit() const { return _baseUnit.get(); }

    bool init() override;
    // The unit list's keys, then this list's; "base" and "same_skills" replace what was read only
    // when the reply has them.
    void setup(KWJSON* json) override;

    // Ids joined by "_" (a piece that is not a number counts as 0); a null text changes nothing.
    void setMatesToInitialDisplay(engine::String* text);
    std::vector<long long> getMatesToInitialDisplay() const { return _matesToInitialDisplay; }
    // "mate1=<id>&mate2=<id>..." of the materials the page arrived with; empty for none.
    std::string getUrlParameterOfInitialDisplay() const;
    // The same for the units selected now, in the order they were selected.
    std::string getUrlParameterOfMateIds() const;
    // `back`, with the numbered parameters of the materials the page arrived with: a back URL
    // without a query gets "?" and the parameters ("?" alone for none); one that holds a query
    // keeps it and gets each parameter after "&", written in wire form.
    std::string makeBackUrlWithInitialDisplay(const std::string& back) const;

    bool isSameSkill(QOXUnit* unit) const;
    int calcMaxLevelOfBeforeMix() const;
    // The cap one material adds: more for a copy of the base unit; 0 without either unit.
    int calcRaiseMaxLevel(QOXUnit* unit) const;
    // The base unit's cap plus every selected material's gain, at most the ceiling when capped.
    int calcMaxLevelOfAfterMix(bool capped) const;
    // Silver for the levels of cap gained up to the ceiling.
    int calcCoinOfMatesInSelection() const;
    bool isMaxLevelLimitAfterMix() const;
    bool isMaxLevelLimitBeforeMix() const;
    bool hasCoinRequiredForSelection(int coins) const;

    int getPointOne() const { return _pointOne; }
    int getRaiseMaxLevel() const { return _raiseMaxLevel; }
    int getRaiseMaxLevelIfSame() const { return _raiseMaxLevelIfSame; }
    const std::vector<long long>& getSameSkills() const { return _sameSkills; }

private:
    // The ceiling of the base unit's cap; 0 without a base unit.
    int ceiling() const;
    // The member card ids of the selected units, in selection order.
    std::vector<long long> selectedIds() const;
    // "mate<k>=<id>" for each id, joined with "&".
    static std::string numberedMates(const std::vector<long long>& ids);

    std::string _baseSetUrl;
    int _pointOne = 0;
    int _raiseMaxLevel = 0;
    int _raiseMaxLevelIfSame = 0;
    engine::RefPtr<QOXUnit> _baseUnit;
    std::vector<long long> _sameSkills;
    std::vector<long long> _matesToInitialDisplay;
};
