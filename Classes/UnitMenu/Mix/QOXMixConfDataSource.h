#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "UnitMenu/Mix/QOXSLvData.h"

#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class KWJSON;
class Url;

// The server's confirmation of one training: the base unit, the material units and counted
// materials, the server's preview of the result (experience, coin, level, cap and gauge after the
// training), the campaign banners, the skill-level chances and the links of the pages around it.
// Nothing is computed here beyond counts and tests; it also writes the chosen materials back into
// the parameters of the training and limit-break links.
class QOXMixConfDataSource : public engine::Ref, public ContentsCreationAssigner {
public:
    using SLvDatas = std::vector<engine::RefPtr<QOXSLvData>>;

    ENGINE_CREATE_FUNC(QOXMixConfDataSource)

    QOXMixConfDataSource() = default;
    ~QOXMixConfDataSource() override;

    Contents* contentsToCreation(int index) override;
    // Makes the material-unit container.
    virtual bool init();
    // Reads a confirmation reply; a null reply changes nothing.
    virtual void setup(KWJSON* json);
    virtual const std::string& getBackUrl() const { return _backUrl; }
    virtual const std::string& getBaseSetUrl() const { return _baseSetUrl; }
    virtual const std::string& getMateSetUrl() const { return _mateSetUrl; }
    virtual int getObtainExp() const { return _obtainExp; }
    virtual int getNeedCoin() const { return _needCoin; }
    virtual int getAfterLevel() const { return _afterLevel; }
    virtual int getAfterMaxLevel() const { return _afterMaxLevel; }
    virtual int getBeforeExpPer() const { return _beforeExpPer; }
    virtual int getAfterExpPer() const { return _afterExpPer; }
    virtual QOXUnit* getBaseUnit() const { return _baseUnit.get(); }
    virtual float getBaseSize() const { return _baseSize; }
    virtual QOXUnitContainer* getMateUnitContainer() const { return _mateUnitContainer.get(); }
    virtual std::vector<int> getMixMateIds() const { return _mixMateIds; }
    virtual std::vector<std::string> getCampaigns() const { return _campaigns; }
    virtual SLvDatas getSlvDatas() const { return _slvDatas; }
    virtual bool getLimitBreakIntegration() const { return _limitBreakIntegration; }

    bool containsBreakthroughableMates() const { return _containsBreakthroughableMates; }
    bool isMax() const { return _isMax; }
    bool canEvo() const { return _canEvo; }
    bool isSpine() const { return _isSpine; }
    const std::vector<long long>& getSkillSames() const { return _skillSames; }

    void setupBaseUnit(KWJSON* view);
    void setupMateUnits(KWJSON* view);
    void setupMixMates(KWJSON* view);
    void setupSkillSames(KWJSON* view);
    void setupSkillLevels(KWJSON* view);
    void setupCampaigns(KWJSON* view);

    // Material units plus counted pieces.
    int getMateSelectionCount() const;
    // Whether a material unit is rare enough (above 2) that the player is asked before using it.
    bool isSelectedAlertNecessaryMate() const;
    // Levels the base unit gains; 0 without a base unit.
    int getUpLevel() const;
    // Whether the unit shares the base unit's skill, so the training may raise its level.
    bool isSameSkill(QOXUnit* unit) const;
    // "mate1".. with the member card ids of the material units in container order, then
    // "mix_mate1".. with the master card id of each counted piece.
    void setMateIdsInUrlParameter(Url* url) const;

private:
    std::string _backUrl;
    std::string _baseSetUrl;
    std::string _mateSetUrl;
    int _obtainExp = 0;
    int _needCoin = 0;
    int _afterLevel = 0;
    int _afterMaxLevel = 0;
    int _beforeExpPer = 0;
    int _afterExpPer = 0;
    bool _containsBreakthroughableMates = false;
    bool _isMax = false;
    bool _canEvo = false;
    bool _isSpine = false;
    float _baseSize = 0.0f;
    engine::RefPtr<QOXUnit> _baseUnit;
    engine::RefPtr<QOXUnitContainer> _mateUnitContainer;
    std::vector<int> _mixMateIds;
    std::vector<long long> _skillSames;
    SLvDatas _slvDatas;
    std::vector<std::string> _campaigns;
    bool _limitBreakIntegration = false;
};
