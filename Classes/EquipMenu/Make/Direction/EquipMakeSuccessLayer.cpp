/*
 * Adds the name, rarity and message labels to the shared ending. Reading the layout binds them by
 * member name, and entering the stage fills them from the running scene's record after the base
 * class has dealt with the picture. Each label is optional: one the layout does not bind stays
 * null and is passed over.
 */
#include "EquipMenu/Make/Direction/EquipMakeSuccessLayer.h"

#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Make/Direction/EquipMakeSuccessLayerLoader.h"

#include "engine/text/Label.h"

EquipMakeSuccessLayer::~EquipMakeSuccessLayer()
{
    releaseMember(_equipName);
    releaseMember(_equipRare);
    releaseMember(_equipText);
}

EquipMakeSuccessLayer* EquipMakeSuccessLayer::createFromCcbi()
{
    return readFromCcbi<EquipMakeSuccessLayer>(kLayoutFile, kLoaderName, EquipMakeSuccessLayerLoader::create());
}

bool EquipMakeSuccessLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target == this) {
        // Pairs a layout name with the address of the layer's field, so one bind call serves all
        // three labels.
        struct LabelMember {
            const char* name;
            engine::Label** member;
        };
        for (const LabelMember& label : {LabelMember{"equipName", &_equipName}, LabelMember{"equipRare", &_equipRare},
                                         LabelMember{"equipText", &_equipText}}) {
            if (memberName == label.name) {
                return BattleResultMember::bind(*label.member, node, memberName);
            }
        }
    }
    return EquipMakeResultLayer::onAssignMember(target, memberName, node);
}

void EquipMakeSuccessLayer::onEnter()
{
    EquipMakeResultLayer::onEnter();
    const EquipMakeData* data = EquipMakeScene::runningData();
    // Without a record the labels keep the text they already have.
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
