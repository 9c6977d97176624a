#pragma once

#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class String;
} // namespace engine

class KWJSON;
class QOXUnit;
class Url;

// What the two training lists (the base list and the material list) read from their reply on top
// of a unit list: the unit being trained, the server's experience and coin per material, the
// level-to-experience table shipped with the resources, and the client's preview of a training
// (experience of the selection, level before and after, coin cost, the cap raised by limit-break
// material). The server decides the real result on the confirmation page; these numbers only drive
// the material list's read-outs, grey-out and coin check.
class QOXUnitListMixDataSource : public QOXUnitListDataSource {
public:
    static constexpr const char* kLevelExpsFile = "save/qox/mst_unit_lv.plist";
    static constexpr const char* kDefaultBaseSetUrl = "mycardj/setAll";
    static constexpr const char* kDefaultMateSetUrl = "mix/conf/";

    ENGINE_CREATE_FUNC(QOXUnitListMixDataSource)

    QOXUnitListMixDataSource() = default;
    ~QOXUnitListMixDataSource() override;

    virtual std::string getBaseSetUrl() const { return _baseSetUrl; }
    virtual std::string getMateSetUrl() const { return _mateSetUrl; }
    virtual QOXUnit* getBaseUnit() const { return _baseUnit.get(); }
    virtual int getMixCost() const { return _mixCost; }
    virtual bool getLimitBreakIntegration() const { return _limitBreakIntegration; }

    bool init() override;
    void setup(KWJSON* json) override;

    // Each of these leaves its field as it was for a null view.
    void setupBaseUnit(KWJSON* view);
    void setupSkillSames(KWJSON* view);
    // Also hands every listed unit the experience it would give, for the sort and the icons.
    void setupMateExps(KWJSON* view);
    void setupMixMateExps(KWJSON* view);
    void setupMatePoints(KWJSON* view);
    void setObtainExpToUnits();
    // Reads the level table afresh; a missing file or key leaves it empty.
    void readLevelExpsFromPlist();

    // The level a unit of that total experience stands at, never above the cap. The table's value
    // for level L is the experience at which a unit leaves L.
    int getLevelByExp(int exp, int cap) const;
    int calcLevelOfBeforeMix() const;
    bool isLevelMaxBeforeMix() const;
    int calcExpMate(QOXUnit* unit) const;
    int calcExpMixMate(int masterCardId) const;
    int calcExpOfMatesInSelection() const;
    // Capped at the base's current cap even when the selection raises it.
    int calcLevelOfAfterMix() const;
    bool isLevelMaxAfterMix() const;
    int calcCoin(QOXUnit* unit) const;
    int calcCoinOfMatesInSelection() const;
    int calcNormalCoin() const;
    bool hasCoinRequiredForSelection(int held) const;
    // Works out the cap the selection reaches and what the training costs with limit-break
    // material; nothing while the integration is off.
    void initLimitBreak();
    int calcMaxLevelBeforeLimitBreak() const;
    int calcMaxLevelAfterLimitBreak() const;
    bool isLimitBreak() const;
    bool isLimitBreakMaxBefore() const;
    bool isSameSkill(QOXUnit* unit) const;
    bool isMateSeparate() const { return _mateSeparate == 1; }
    bool isSelectionResetWhenListChanged() const { return _resetSelectionMode == 1; }

    // Ids joined by "_"; an empty text empties the list, a null one changes nothing.
    void setMatesToInitialDisplay(engine::String* text);
    void setMixMatesToInitialDisplay(engine::String* text);
    std::vector<long long> getMatesToInitialDisplay() const { return _matesToInitialDisplay; }
    std::vector<int> getMixMatesToInitialDisplay() const { return _mixMatesToInitialDisplay; }
    // "mate1", "mate2", ... then "mix_mate1", ... for the materials the page arrived with.
    void setUrlParameterOfInitialDisplay(Url* url) const;
    // The same families for the current selection, one "mix_mate" per chosen piece.
    void setMateIdsInUrlParameter(Url* url) const;

    int getLevelCapAfterLimitBreak() const { return _levelCapAfterLimitBreak; }
    int getCoinPerMaterial() const { return _pointOne; }
    int getCoinPerLevelCapStep() const { return _pointOneMaxLevel; }
    const std::map<int, int>& getLevelExps() const { return _levelExps; }
    const std::vector<long long>& getSkillSames() const { return _skillSames; }

private:
    std::string _baseSetUrl;
    std::string _mateSetUrl;
    engine::RefPtr<QOXUnit> _baseUnit;
    int _pointOne = 0;
    std::vector<long long> _skillSames;
    std::map<long long, int> _mateExps;
    std::map<int, int> _mixMateExps;
    std::map<long long, int> _matePoints;
    std::map<int, int> _levelExps;
    std::vector<long long> _matesToInitialDisplay;
    std::vector<int> _mixMatesToInitialDisplay;
    int _mateSeparate = 0;
    int _resetSelectionMode = 1;
    int _levelCapAfterLimitBreak = 0;
    int _pointOneMaxLevel = 0;
    int _mixCost = 0;
    bool _limitBreakIntegration = false;
};
