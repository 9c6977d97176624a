/*
 * Shows one unit in a detail panel and turns the panel's button events into calls on the page. The
 * page sets the target and the material counts first; entering the stage then builds the panel if
 * there is none yet and fills it from those two. Button events come back through the observer
 * interface, where some are dropped for an unsuitable target, and the rest go on to the page's
 * observer or, for equipment, to a web page. The target, the counts and the panel are held by
 * reference, while the page's observer is a plain pointer.
 */
#include "UnitMenu/List/QOXUnitListDetail.h"

#include "Core/Json/DataConverter.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/Widget/Contents.h"
#include "QOX/Common/QOXPageMenu.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "UnitMenu/List/QOXUnitListDetailObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "QOXUnitListDetail";

} // namespace

QOXUnitListDetail::~QOXUnitListDetail()
{
    _observer = nullptr;
    // The panel may outlive this node inside a parent that still holds it.
    if (_detailLayer) {
        // With its observer cleared, a later button press in the panel ends at the null check in
        // actionOfButton instead of reaching this destroyed node.
        _detailLayer->setObserver(nullptr);
    }
}

void QOXUnitListDetail::onEnter()
{
    engine::Node::onEnter();
    initSubLayers();
}

void QOXUnitListDetail::setTarget(QOXUnit* unit)
{
    _target = unit;
}

void QOXUnitListDetail::setEvoMateNum(engine::Dictionary* counts)
{
    // Kept: the page's data source lets its dictionary go when the next list reply arrives, and the
    // panel reads it again on every entry.
    _evoMateNum = counts;
}

void QOXUnitListDetail::initSubLayers()
{
    if (!_detailLayer) {
        QOXUnitListDetailLayer* panel = QOXUnitListDetailLayer::createFromCcbi();
        if (panel == nullptr) {
            engine::Log::error(kTag, "no unit detail panel: its layout could not be read");
            return;
        }
        panel->setObserver(this);
        addChild(panel);
        // Stored only after the layout was read, so a failed attempt leaves the member null and
        // the next entry tries again.
        _detailLayer = panel;
    }
    // Must come before update, which ends by opening whichever tab is stored; otherwise a reused
    // panel would reopen on the tab the player left.
    _detailLayer->setTabType(QOXUnitListDetailLayer::kTabStatus);
    _detailLayer->update(_target.get(), _evoMateNum.get());
    // Without a target, update returns at once and leaves the panel's content alone, and the
    // timeline name falls back to "intro".
    _detailLayer->playTimeline(QOXUnitListDetailLayer::getTimelineName(_target.get()));
}

void QOXUnitListDetail::updateLeaderButton()
{
    if (_target && _detailLayer) {
        _detailLayer->updateLeaderButton(_target->getParameter().leader, _target->getMaster().mate_type);
    }
}

// ---- the panel's events -----------------------------------------------------------------------

void QOXUnitListDetail::close(QOXUnitListDetailLayer*)
{
    QOXPageLayer::playSECancel();
    if (auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->dismissModalLayer();
    }
}

void QOXUnitListDetail::unitLock(QOXUnitListDetailLayer*)
{
    if (!_target) {
        return;
    }
    // Flipped before the observer is called, so the observer reads the new state from the unit
    // itself.
    _target->setLockStatus(!_target->isLocked());
    if (_detailLayer) {
        _detailLayer->updateLockButton(_target->isLocked());
    }
    if (_observer) {
        _observer->onSetUnitToLock(_target.get());
    }
}

void QOXUnitListDetail::equipment(QOXUnitListDetailLayer*)
{
    if (!_target || _target->getMaster().mate_type != 0) {
        return;
    }
    QOXPageMenu::changePageWithURL(equipmentPageUrl(*_target));
}

std::string QOXUnitListDetail::equipmentPageUrl(const QOXUnit& unit)
{
    const QOXUnit::Parameter& owned = unit.getParameter();
    char path[160];
    // For example, worn equipment id 12, card id 345 and jump id 7 give
    // "/mycard/eq_set/12/345/7/", and a rarity of 4 then makes it end in "/7/4".
    std::snprintf(path, sizeof(path), kEquipmentUrl, owned.t_member_eq_id, owned.t_member_card_id,
                  QOXPageCreator::getJumpIdOfCurrentPage());
    std::string url = path;
    // The equipment page opens on the rarity of what the unit wears.
    EquipmentMasterData* table = QOXStaticDataCollection::sharedInstance()->getEquipmentMaster();
    // With nothing worn, no table, no record or no rarity entry, the address simply ends at the
    // slash after the jump id.
    if (owned.m_eq_id > 0 && table != nullptr) {
        if (engine::Dictionary* record = table->getRecordByMasterId(static_cast<long>(owned.m_eq_id))) {
            if (engine::Ref* rare = record->objectForKey(EquipmentMasterData::KEY_RARE)) {
                url += DataConverter::toString(rare, "");
            }
        }
    }
    return url;
}

void QOXUnitListDetail::multiEquipment(int category)
{
    if (_observer) {
        _observer->onSetEquipment(_target.get(), category);
    }
}

void QOXUnitListDetail::mix(QOXUnitListDetailLayer*)
{
    if (_observer) {
        _observer->onJummpToMix(_target.get());
    }
}

void QOXUnitListDetail::evo(QOXUnitListDetailLayer*)
{
    if (_observer) {
        _observer->onJummpToEvo(_target.get());
    }
}

void QOXUnitListDetail::leader(QOXUnitListDetailLayer*)
{
    if (!_target || _target->getMaster().mate_type != 0) {
        return;
    }
    if (_observer) {
        _observer->onSetUnitToLeader(_target.get());
    }
}

void QOXUnitListDetail::collection(QOXUnitListDetailLayer*)
{
    if (!_target || _target->getMaster().hide_flg == 1) {
        return;
    }
    if (_observer) {
        _observer->onJummpToCollection(_target.get());
    }
}

void QOXUnitListDetail::changeUnit(int step)
{
    if (_observer) {
        // The panel sends -1 for the previous unit and 1 for the next; choosing the unit is left
        // to the observer.
        _observer->changeDetailUnit(_target.get(), step);
    }
}

bool QOXUnitListDetail::isMatchedIndexSearch(Contents* item, int, int)
{
    // The cast gives null for a null item or one of another class, so isValid is reached only on a
    // real unit.
    return dynamic_cast<QOXUnit*>(item) != nullptr && item->isValid();
}

// ---- records ----------------------------------------------------------------------------------

engine::Array* QOXUnitListDetail::getDetailCommads() const
{
    return QOXUnitDetailLayer::getCommadsForDetail(_target.get());
}

engine::Dictionary* QOXUnitListDetail::getDetailSkill() const
{
    return QOXUnitDetailLayer::getSkillForDetail(_target.get());
}
