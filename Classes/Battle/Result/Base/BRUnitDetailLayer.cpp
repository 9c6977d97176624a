/*
 * Shows one unit's record in a pop-up whose widgets come from the layout. The record is stored
 * right after the layout is read, and onEnter copies it into the labels, so it has to be set
 * before the pop-up enters the scene. The button plays its sound and hands over to the base class
 * for closing.
 */
#include "Battle/Result/Base/BRUnitDetailLayer.h"

#include "Battle/Result/Base/BRUnitDetailLayerLoader.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Resource/ResourcesManager.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BRUnitDetailLayer* BRUnitDetailLayer::createFromCcbiWithData(const BattleResultData::unitData& data)
{
    auto* layer = readFromCcbi<BRUnitDetailLayer>(kLayoutFile, kLoaderName, BRUnitDetailLayerLoader::create());
    // Setting the record later than onEnter would change _data but not the labels, as nothing here
    // redraws them.
    if (layer != nullptr) {
        layer->setUnitData(data);
    }
    return layer;
}

BRUnitDetailLayer::~BRUnitDetailLayer()
{
    releaseMember(_sprite);
    releaseMember(_name);
    // The star and command arrays are released with the same counts they are bound with; both
    // sides must use the constants.
    releaseLabels(_rareStars, kStarCount);
    releaseMember(_level);
    releaseMember(_hp);
    releaseMember(_atk);
    releaseMember(_def);
    releaseMember(_cost);
    releaseMember(_heal);
    releaseMember(_spd);
    releaseLabels(_commandNames, kCommandCount);
    releaseMember(_skillName);
    releaseMember(_detail);
}

engine::ControlHandler BRUnitDetailLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToUnitDetail") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToUnitDetail(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRUnitDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "_sprite") {
        return bindMember(_sprite, node);
    }
    // The numbered families are tried first and the chain stops at the first helper that accepts
    // the name. A false result means that none of them took it.
    return bindStar(memberName, node, "_rareStar", _rareStars, kStarCount) ||
           bindStar(memberName, node, "_commandName", _commandNames, kCommandCount) ||
           bindLabel(memberName, node,
                     {{"_name", &_name},
                      {"_level", &_level},
                      {"_hp", &_hp},
                      {"_atk", &_atk},
                      {"_def", &_def},
                      {"_cost", &_cost},
                      {"_heal", &_heal},
                      {"_spd", &_spd},
                      {"_skillName", &_skillName},
                      {"_detail", &_detail}});
}

void BRUnitDetailLayer::onEnter()
{
    BRDetailLayer::onEnter();
    // An id of -1 marks the look-up's "none" record. The sprite then keeps the picture it has,
    // while the labels below are still filled from the record.
    if (_data.id != -1 && ResourcesManager::sharedManager() != nullptr) {
        BattleResultPicture::setPicture(_sprite, ResourcesManager::sharedManager()->getUnitIconFileNameByID(_data.id));
    }
    showText(_name, _data.name);
    showRarity(_rareStars, kStarCount, _data.rare);
    showNumber(_level, _data.level);
    showNumber(_hp, _data.hp);
    showNumber(_atk, _data.atk);
    showNumber(_def, _data.def);
    showNumber(_cost, _data.cost);
    showNumber(_heal, _data.re);
    showNumber(_spd, _data.spd);
    // Label k shows command k of the record, so kCommandCount must not exceed the size of the
    // record's commandNames.
    for (int k = 0; k < kCommandCount; ++k) {
        showText(_commandNames[k], _data.commandNames[k]);
    }
    showText(_skillName, _data.leader);
    showText(_detail, _data.message);
}

void BRUnitDetailLayer::onPressButtonToUnitDetail(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    closeByButton();
}
