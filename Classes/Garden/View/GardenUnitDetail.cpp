#include "Garden/View/GardenUnitDetail.h"

GardenUnitDetail::~GardenUnitDetail() = default;

bool GardenUnitDetail::init()
{
    return engine::Node::init();
}

void GardenUnitDetail::onEnter()
{
    engine::Node::onEnter();
    if (!_detailLayer) {
        // A card whose layout cannot be read leaves the node empty; the modal layer still closes
        // on a tap.
        GardenUnitDetailLayer* card = GardenUnitDetailLayer::createFromCcbi();
        if (card == nullptr) {
            return;
        }
        _detailLayer = card;
        addChild(card);
    }
    _detailLayer->update(_targetUnit.get(), _ownGarden);
}

void GardenUnitDetail::setTargetUnit(QOXUnit* unit)
{
    _targetUnit = unit;
}
