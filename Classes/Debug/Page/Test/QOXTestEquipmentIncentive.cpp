#include "Debug/Page/Test/QOXTestEquipmentIncentive.h"

#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXTestEquipmentIncentive";

} // namespace

QOXTestEquipmentIncentive::~QOXTestEquipmentIncentive() = default;

bool QOXTestEquipmentIncentive::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _equipment = QOXEquipment::create(1);
    if (QOXEquipmentIncentiveNode* node = QOXEquipmentIncentiveNode::createFromCcbi()) {
        addChild(node);
        _incentive = node;
    } else {
        engine::Log::error(kTag, "no equipment reward entry: its layout could not be read");
    }
    return true;
}

void QOXTestEquipmentIncentive::onEnter()
{
    QOXPageLayer::onEnter();
    _boxes = QOXTestUnitIncentive::buildIncentiveScreen(
        this, _incentive.get(), this,
        {{{" Please enter eq id", "装備ID", std::to_string(kDefaultEquipmentId)},
          {" Please enter bg path", "背景画像パス", "phtml/sp/image/story/bg/101.png"},
          {" Please enter eq desc", "装備説明", "ー"}}},
        [this](engine::Ref* sender, engine::Control::EventType event) { touchUpUpdateButton(sender, event); },
        [this](engine::Ref* sender, engine::Control::EventType event) { touchUpBackButton(sender, event); });
    updateIncentive();
}

TestBattleEditBox* QOXTestEquipmentIncentive::getEditBox(int index) const
{
    return index >= 0 && index < QOXTestUnitIncentive::kBoxCount ? _boxes[static_cast<std::size_t>(index)].get()
                                                                 : nullptr;
}

void QOXTestEquipmentIncentive::touchUpUpdateButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    updateIncentive();
}

void QOXTestEquipmentIncentive::touchUpBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    QOXTestPageTools::showUITestMenu();
}

void QOXTestEquipmentIncentive::updateIncentive()
{
    const std::string idText = QOXTestUnitIncentive::boxText(_boxes, 0);
    const std::string background = QOXTestUnitIncentive::boxText(_boxes, 1);
    const std::string description = QOXTestUnitIncentive::boxText(_boxes, 2);
    engine::Dictionary* record =
        QOXTestUnitIncentive::masterRecordOf(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster(), idText);
    if (record == nullptr || !_equipment) {
        return;
    }
    _equipment->setMaster(record);
    if (_incentive) {
        _incentive->update(QOXIncentiveNode::Config{_equipment.get(), background, "", description});
    }
}
