#include "UnitMenu/Mix/QOXMixConfUILayer.h"

#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Mix/QOXMixConfUILayerObserver.h"

QOXMixConfUILayer::~QOXMixConfUILayer()
{
    _observer = nullptr;
}

QOXMixConfUILayer* QOXMixConfUILayer::createFromCcbi()
{
    return nullptr;
}

bool QOXMixConfUILayer::init()
{
    return CCBCustomLayer::init();
}

void QOXMixConfUILayer::initAtLoaded()
{
    if (_unitBaseParamLayer) {
        _unitBaseParamLayer->setObserver(this);
    }
}

void QOXMixConfUILayer::onExit()
{
    CCBCustomLayer::onExit();
}

bool QOXMixConfUILayer::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler QOXMixConfUILayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXMixConfUILayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXMixConfUILayer::tappedOfUnit(QOXUnitIcon*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBaseUnit();
    }
}

void QOXMixConfUILayer::tappedOfSLvButton()
{
    if (_observer != nullptr) {
        _observer->tappedOfSLvButton();
    }
}

void QOXMixConfUILayer::actionOfBackButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBack();
    }
}

void QOXMixConfUILayer::actionOfDecisionButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfDecision();
    }
}

void QOXMixConfUILayer::actionOfBaseButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfBaseUnit();
    }
}

void QOXMixConfUILayer::actionOfMaterialButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfMateUnit();
    }
}

void QOXMixConfUILayer::actionOfLimitBreakButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->jumpToBreakthroughNone();
    }
}

void QOXMixConfUILayer::actionOfEvoButton(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->tappedOfEvo();
    }
}

void QOXMixConfUILayer::update(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::updateBaseParameter(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::updateMates(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::updateMixMates(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::updateCampaigns(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::updateBaseCard(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::updateBaseSpine(QOXMixConfDataSource*) {}
void QOXMixConfUILayer::initMotionResources() {}

float QOXMixConfUILayer::getSpaceOfBaseUnit() const
{
    return 0.0f;
}

engine::Sprite* QOXMixConfUILayer::getMateUnitNode(int place) const
{
    if (place < 1 || place > kMatePlaceCount) {
        return nullptr;
    }
    return _mateUnitNodes[static_cast<std::size_t>(place - 1)].get();
}

QOXUnitIcon* QOXMixConfUILayer::putIconAtPlace(engine::Sprite*, QOXUnit*)
{
    return nullptr;
}

std::string QOXMixConfUILayer::matePlaceName(int place)
{
    return "MateUnitNode" + std::to_string(place);
}
