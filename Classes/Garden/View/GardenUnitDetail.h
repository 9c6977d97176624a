#pragma once

#include "Garden/View/GardenUnitDetailLayer.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

// The garden's unit card as the home garden puts it into a modal layer: it keeps the unit and
// whether the garden is the player's own, and builds and fills the card when it enters the scene.
class GardenUnitDetail : public engine::Node {
public:
    ENGINE_CREATE_FUNC(GardenUnitDetail)

    GardenUnitDetail() = default;
    ~GardenUnitDetail() override;

    bool init() override;
    // The engine's entering, then the card is read from its layout (once), added and filled.
    void onEnter() override;

    QOXUnit* getTargetUnit() const { return _targetUnit.get(); }
    void setTargetUnit(QOXUnit* unit);
    bool isOwnGarden() const { return _ownGarden; }
    void setOwnGarden(bool ownGarden) { _ownGarden = ownGarden; }
    // Null before the node first enters the scene, or when the card's layout cannot be read.
    virtual GardenUnitDetailLayer* getDetailLayer() const { return _detailLayer.get(); }

    std::string getDumpClassName() const override { return "GardenUnitDetail"; }

private:
    engine::RefPtr<QOXUnit> _targetUnit;
    bool _ownGarden = false;
    engine::RefPtr<GardenUnitDetailLayer> _detailLayer;
};
