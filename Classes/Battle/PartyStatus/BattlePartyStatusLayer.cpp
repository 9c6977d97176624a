#include "Battle/PartyStatus/BattlePartyStatusLayer.h"

#include "Battle/PartyStatus/BattleUnitStatusLayer.h"

namespace {

// Where a panel rests while its unit is not on the field.
const engine::Vec2 kOffScreen(320.0f, -200.0f);

} // namespace

BattlePartyStatusLayer::~BattlePartyStatusLayer()
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->release();
    }
}

bool BattlePartyStatusLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    for (int i = 0; i < kPanelCount; ++i) {
        BattleUnitStatusLayer* panel = BattleUnitStatusLayer::create();
        if (panel == nullptr) {
            return false;
        }
        panel->setPosition(kOffScreen);
        addChild(panel);
        panel->retain();
        _statusLayers.push_back(panel);
    }
    return true;
}

BattleUnitStatusLayer* BattlePartyStatusLayer::getUnitStatusLayerByNumber(unsigned int number) const
{
    if (number < 1 || number > _statusLayers.size()) {
        return nullptr;
    }
    return _statusLayers[number - 1];
}
