#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"

#include "Collection/Unit/QOXUnitCollectionDetailLayerLoader.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXUnitCollectionDetailLayer";

// The collection shows every unit's leader skill at its first level, whatever a copy reached.
constexpr int kShownSkillLevel = 1;

} // namespace

QOXUnitCollectionDetailLayer* QOXUnitCollectionDetailLayer::createFromCcbi(const std::string& path)
{
    QOXUnitCollectionDetailLayerLoader* loader = QOXUnitCollectionDetailLayerLoader::create();
    if (loader == nullptr) {
        return nullptr;
    }
    // The reader logs a path that is empty, missing or unreadable.
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(path, kLoaderName, loader);
    auto* card = dynamic_cast<QOXUnitCollectionDetailLayer*>(root);
    if (card == nullptr && root != nullptr) {
        engine::Log::error(kTag, "the root of " + path + " is of another class");
    }
    return card;
}

QOXUnitCollectionDetailLayer::~QOXUnitCollectionDetailLayer() = default;

bool QOXUnitCollectionDetailLayer::init()
{
    return QOXUnitDetailLayer::init();
}

bool QOXUnitCollectionDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    return target == this && bindDetailMember(memberName, node);
}

void QOXUnitCollectionDetailLayer::update(QOXUnit* unit)
{
    if (unit == nullptr) {
        return;
    }
    updateBase(unit);
    updateCommands(getCommadsForDetail(unit));
    updateSkill(getSkillForDetail(unit), kShownSkillLevel);
    updateLimitBreak(unit);
    updateLabel(getUnitSex(), getSexText(unit->getMaster().sex));
}

void QOXUnitCollectionDetailLayer::close()
{
    if (_observer != nullptr) {
        _observer->close(this);
    }
}

void QOXUnitCollectionDetailLayer::showPicture()
{
    if (_observer != nullptr) {
        _observer->showPicture(this);
    }
}

void QOXUnitCollectionDetailLayer::playMotion()
{
    if (_observer != nullptr) {
        _observer->playMotion(this);
    }
}

void QOXUnitCollectionDetailLayer::changeUnit(int step)
{
    if (_observer != nullptr) {
        _observer->changeUnit(this, step);
    }
}
