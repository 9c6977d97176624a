/*
 * Connects the layout's panel above the unit grid with the page. The layout reader binds the count
 * label and the equipment node by name; updateUnitList then fills both from the data source after
 * the base has handled the grid. Taps on the equipment node come back here as its observer and are
 * passed to the page through _observer, which may be null.
 */
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Equipment/QOXEquipmentParamNodeLoader.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitPickerByEquip.h"
#include "QOX/Unit/QOXUnitPickerByEquipLoader.h"
#include "UnitMenu/Equip/QOXUnitListEquipDataSource.h"
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayerLoader.h"
#include "UnitMenu/Equip/QOXUnitListEquipSelectLayerObserver.h"
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "engine/ui/ControlButton.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXUnitListEquipSelectLayer";

} // namespace

QOXUnitListEquipSelectLayer::~QOXUnitListEquipSelectLayer()
{
    // The equipment node is reference counted and may outlive this layer, so it must stop
    // reporting taps here.
    if (_equipParam) {
        _equipParam->setObserver(nullptr);
    }
    _observer = nullptr;
}

QOXUnitListEquipSelectLayer* QOXUnitListEquipSelectLayer::createFromCcbi()
{
    // The layout nests two node types of its own, so their loaders are passed along under the
    // names the layout uses for them.
    return readSelectLayout<QOXUnitListEquipSelectLayer>(
        kLayoutFile, kLoaderName, QOXUnitListEquipSelectLayerLoader::create(),
        {{QOXUnitPickerByEquip::kLoaderName, QOXUnitPickerByEquipLoader::create()},
         {QOXEquipmentParamNode::kLoaderName, QOXEquipmentParamNodeLoader::create()}});
}

bool QOXUnitListEquipSelectLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node)
{
    // The base has first claim on a name; only those it does not take reach the two bindings
    // below.
    if (QOXUnitListSelectBaseLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    // The keys must match the member names in the layout file, because the label and the equipment
    // node are found by them alone.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<CCBLabelTTFShadow>*>{{"UnitCountLabel", &_unitCountLabel}},
        std::map<std::string, engine::RefPtr<QOXEquipmentParamNode>*>{{"EquipParam", &_equipParam}});
}

engine::ControlHandler QOXUnitListEquipSelectLayer::onResolveControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName)
{
    return QOXUnitListSelectBaseLayer::onResolveControlSelector(target, selectorName);
}

void QOXUnitListEquipSelectLayer::onEnter()
{
    QOXUnitListSelectBaseLayer::onEnter();
    // Set after the base's onEnter, so that these line heights are the ones applied last.
    setPickerLineHeights(kLineHeight, kTopExtraLineHeight, kBottomExtraLineHeight);
}

void QOXUnitListEquipSelectLayer::updateUnitList(QOXUnitListDataSource* dataSource)
{
    // The base is called even for a null data source; only this layer's own panel is skipped then.
    QOXUnitListSelectBaseLayer::updateUnitList(dataSource);
    if (dataSource == nullptr) {
        return;
    }
    updateUnitCount(dataSource->getHasCount(), dataSource->getAllCount());
    // Any other kind of data source still updates the count but leaves the equipment panel as it
    // is.
    if (auto* equip = dynamic_cast<QOXUnitListEquipDataSource*>(dataSource)) {
        updateEquipment(equip->getEquipment(), equip->getEquipedUnit());
    }
}

void QOXUnitListEquipSelectLayer::updateModeType(int /*mode*/) {}

void QOXUnitListEquipSelectLayer::updateUnitCount(int has, int all)
{
    writeUnitCount(_unitCountLabel.get(), has, all);
}

void QOXUnitListEquipSelectLayer::updateEquipment(QOXEquipment* equipment, QOXUnit* wearer)
{
    // The node is empty until the layout has bound it, and then there is nothing to fill.
    if (!_equipParam) {
        return;
    }
    _equipParam->setObserver(this);
    _equipParam->update(equipment);
    // A wearer's details are written after the equipment's, and the return keeps the no-wearer
    // look below from being applied over them.
    if (wearer != nullptr) {
        _equipParam->setUnit(wearer);
        _equipParam->updateUnit(wearer->getMaster().m_card_id, wearer->getInDeckStatus(), kWearerText);
        return;
    }
    // Without a wearer the button becomes a plain picture: the picture and a one-space title are
    // set for the disabled state, and disabling the button brings that state up.
    if (engine::ControlButton* button = _equipParam->getEqButton()) {
        KWControlButton::setBackgroundSpriteForStates(button, kNoWearerPicture, engine::Control::State::DISABLED);
        button->setTitleForState(" ", engine::Control::State::DISABLED);
        button->setEnabled(false);
    }
}

// The equipment passed in is not needed, since the page takes it from its data source.
void QOXUnitListEquipSelectLayer::tappedEquipmentIcon(QOXEquipment* /*equipment*/)
{
    if (_observer != nullptr) {
        _observer->selectedEquipedIcon();
    }
}

// The button has no action on this page; taps on the two icons are the ones passed on.
void QOXUnitListEquipSelectLayer::tappedEquipmentButton(QOXEquipment* /*equipment*/) {}

// Reaches the page as selectedEquipedUnit, which sends a set request for the wearer.
void QOXUnitListEquipSelectLayer::tappedUnitIcon(QOXEquipment* /*equipment*/)
{
    if (_observer != nullptr) {
        _observer->selectedEquipedUnit();
    }
}
