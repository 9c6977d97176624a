#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "UnitMenu/Mix/QOXMixUnitLayer.h"
#include "UnitMenu/Mix/QOXMixUnitLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <array>
#include <string>

class QOXMixConfDataSource;
class QOXMixConfUILayerObserver;
class QOXUnit;
class QOXUnitIcon;

// What the training confirmation page draws: the base unit's card picture or animated skeleton, its
// panel, up to ten material icons, the experience and coin read-outs, the campaign banners and the
// buttons back, decide, base, material, limit break and evolution. It only draws the page's data
// source and hands every tap to its observer, the page.
class QOXMixConfUILayer : public CCBCustomLayer,
                          public engine::MemberVariableAssigner,
                          public engine::SelectorResolver,
                          public QOXMixUnitLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXMixConfUILayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitmix/QOXMixConfUILayer.ccbi";
    static constexpr const char* kSwallowLayerLoaderName = "KWSwallowTouchLayerOfTesselBuilder";
    static constexpr const char* kCardPictureFolder = "phtml/sp/image/card/char";
    // The layout's material places: a training takes at most this many materials, units and
    // pieces together; more are not shown.
    static constexpr int kMatePlaceCount = 10;
    static constexpr int kMixInfoZOrder = 107;
    static constexpr int kSpineTag = 200;
    static constexpr float kCardScaleMax = 0.54f;
    static constexpr float kCardScaleMin = 0.38f;
    // The skeleton's size for a free height of this many points, before its own size factor.
    static constexpr float kSpineReferenceSpace = 120.0f;
    static constexpr float kSpineSpaceFactor = 0.8f;
    static constexpr float kSpineSizeRateMax = 1.5f;
    static constexpr float kSpineRaise = 20.0f;
    static constexpr float kSpineTimeScale = 0.8f;
    static constexpr float kCampaignGap = 4.0f;

    ENGINE_CREATE_FUNC(QOXMixConfUILayer)

    QOXMixConfUILayer() = default;
    ~QOXMixConfUILayer() override;

    // The layer read from its layout file and set up; null (with a log line) without the file or
    // when its root is of another class.
    static QOXMixConfUILayer* createFromCcbi();

    bool init() override;
    // The unit panel, when bound, reports its taps to this layer.
    void initAtLoaded();
    // Drops the skeleton data that no other screen keeps.
    void onExit() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The layer has no menu items.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // The six buttons: back, decision, base, material, limit break, evolution.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // From the unit panel: its icon leads to the base choice, its skill-level button to the help.
    void tappedOfUnit(QOXUnitIcon* icon) override;
    void tappedOfSLvButton() override;

    virtual QOXMixConfUILayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXMixConfUILayerObserver* observer) { _observer = observer; }

    void actionOfBackButton(engine::Ref* sender);
    void actionOfDecisionButton(engine::Ref* sender);
    void actionOfBaseButton(engine::Ref* sender);
    void actionOfMaterialButton(engine::Ref* sender);
    void actionOfLimitBreakButton(engine::Ref* sender);
    void actionOfEvoButton(engine::Ref* sender);

    // Draws one confirmation reply; nothing for null.
    void update(QOXMixConfDataSource* dataSource);
    // The unit panel with the base unit as the training leaves it.
    void updateBaseParameter(QOXMixConfDataSource* dataSource);
    // The material units in the first places, those of the same skill marked.
    void updateMates(QOXMixConfDataSource* dataSource);
    // The counted materials, one icon a piece, in the places after the units.
    void updateMixMates(QOXMixConfDataSource* dataSource);
    // The campaign banners, lined up leftwards from the campaign node's origin.
    void updateCampaigns(QOXMixConfDataSource* dataSource);
    // The base unit's card picture, scaled to the free height.
    void updateBaseCard(QOXMixConfDataSource* dataSource);
    // The base unit's animated skeleton in place of the picture; nothing without a base unit.
    void updateBaseSpine(QOXMixConfDataSource* dataSource);
    // A fresh battle temporary folder and an empty list of the characters in use.
    void initMotionResources();
    // The free height between the unit panel and the material row; 0 without either.
    float getSpaceOfBaseUnit() const;
    // The number of material places filled by the last update.
    int getFilledMatePlaceCount() const { return _filledMatePlaces; }

    QOXMixUnitLayer* getUnitBaseParamLayer() const { return _unitBaseParamLayer.get(); }
    engine::Node* getUnitMateNode() const { return _unitMateNode.get(); }
    engine::Node* getBaseUnitNode() const { return _baseUnitNode.get(); }
    engine::Sprite* getBaseUnitSprite() const { return _baseUnitSprite.get(); }
    engine::Label* getExpLabel() const { return _expLabel.get(); }
    engine::Label* getCoinLabel() const { return _coinLabel.get(); }
    engine::Node* getCampaignNode() const { return _campaignNode.get(); }
    engine::ControlButton* getLimitBreakButton() const { return _limitBreakButton.get(); }
    engine::ControlButton* getEvoButton() const { return _evoButton.get(); }
    engine::ControlButton* getBaseButton() const { return _baseButton.get(); }
    // The place sprite of material place `place` (1 to 10); null outside or unbound.
    engine::Sprite* getMateUnitNode(int place) const;

    std::string getDumpClassName() const override { return "QOXMixConfUILayer"; }

private:
    // A new icon drawn with the unit at the place sprite's position in its parent, the place hidden.
    QOXUnitIcon* putIconAtPlace(engine::Sprite* place, QOXUnit* unit);
    // The material place numbered 1 to 10 as the layout names it ("MateUnitNode%d").
    static std::string matePlaceName(int place);

    QOXMixConfUILayerObserver* _observer = nullptr;
    engine::RefPtr<QOXMixUnitLayer> _unitBaseParamLayer;
    engine::RefPtr<engine::Node> _unitMateNode;
    engine::RefPtr<engine::Node> _baseUnitNode;
    engine::RefPtr<engine::Sprite> _baseUnitSprite;
    engine::RefPtr<engine::Label> _expLabel;
    engine::RefPtr<engine::Label> _coinLabel;
    engine::RefPtr<engine::Node> _campaignNode;
    engine::RefPtr<engine::ControlButton> _limitBreakButton;
    engine::RefPtr<engine::ControlButton> _evoButton;
    engine::RefPtr<engine::ControlButton> _baseButton;
    std::array<engine::RefPtr<engine::Sprite>, kMatePlaceCount> _mateUnitNodes;
    int _filledMatePlaces = 0;
};
