#include "EquipMenu/Make/Direction/EquipMakeSuccessLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Make/Direction/EquipMakeSuccessLayerLoader.h"

#include <utility>

EquipMakeSuccessLayer* EquipMakeSuccessLayer::createFromCcbi()
{
    return readFromCcbi<EquipMakeSuccessLayer>(kLayoutFile, kLoaderName, EquipMakeSuccessLayerLoader::create());
}

bool EquipMakeSuccessLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target == this) {
        for (const auto& [name, member] : {std::pair{"equipName", &_equipName}, std::pair{"equipRare", &_equipRare},
                                           std::pair{"equipText", &_equipText}}) {
            if (memberName == name) {
                return MemberBinding::bindAs(*member, node, kLoaderName, memberName);
            }
        }
    }
    return EquipMakeResultLayer::onAssignMember(target, memberName, node);
}

void EquipMakeSuccessLayer::onEnter()
{
    EquipMakeResultLayer::onEnter();
    const EquipMakeData* data = EquipMakeScene::runningData();
    if (data == nullptr) {
        return;
    }
    if (_equipName != nullptr) {
        _equipName->setString(data->getName());
    }
    if (_equipRare != nullptr) {
        _equipRare->setString(data->getRareStr());
    }
    if (_equipText != nullptr) {
        _equipText->setString(data->getText());
    }
}
