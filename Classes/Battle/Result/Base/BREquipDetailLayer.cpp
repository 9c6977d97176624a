/*
 * Shows one equipment record in a pop-up read from a layout file. The record is copied in after
 * the layout has bound its labels, and onEnter then writes the record's values into them, so the
 * data must be set before the pop-up enters the scene. Closing is left to the base class's task.
 */
#include "Battle/Result/Base/BREquipDetailLayer.h"

#include "Battle/Result/Base/BREquipDetailLayerLoader.h"
#include "Battle/Result/Base/BattleResultPicture.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

BREquipDetailLayer* BREquipDetailLayer::createFromCcbiWithData(const BattleResultData::equipData& data)
{
    auto* layer = readFromCcbi<BREquipDetailLayer>(kLayoutFile, kLoaderName, BREquipDetailLayerLoader::create());
    if (layer != nullptr) {
        // Storing the record draws nothing by itself; a record set after onEnter stays unseen
        // until the layer enters again.
        layer->setEquipData(data);
    }
    return layer;
}

BREquipDetailLayer::~BREquipDetailLayer()
{
    releaseMember(_sprite);
    releaseMember(_name);
    // Stars the layout lacks are still null here, as the array starts out empty.
    releaseLabels(_rareStars, kStarCount);
    releaseMember(_hp);
    releaseMember(_atk);
    releaseMember(_def);
    releaseMember(_heal);
    releaseMember(_spd);
    releaseMember(_detail);
}

engine::ControlHandler BREquipDetailLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToEquipDetail") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToEquipDetail(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BREquipDetailLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "_sprite") {
        return bindMember(_sprite, node);
    }
    // Star names are tried first, so "_rareStar2" lands in _rareStars[2]; other names fall through
    // to the label table. A new label needs an entry here, a release in the destructor and a line
    // in onEnter.
    return bindStar(memberName, node, "_rareStar", _rareStars, kStarCount) || bindLabel(memberName, node,
                                                                                        {{"_name", &_name},
                                                                                         {"_hp", &_hp},
                                                                                         {"_atk", &_atk},
                                                                                         {"_def", &_def},
                                                                                         {"_heal", &_heal},
                                                                                         {"_spd", &_spd},
                                                                                         {"_detail", &_detail}});
}

void BREquipDetailLayer::onEnter()
{
    BRDetailLayer::onEnter();
    // The file name is built from the record's id: id 12 gives "phtml/sp/image/eq/ss/12.png".
    BattleResultPicture::setPicture(_sprite, kPictureFolder + std::to_string(_data.id) + ".png");
    showText(_name, _data.name);
    // A rarity of 4 leaves stars 0 to 3 as the layout set them and hides 4 to 6.
    showRarity(_rareStars, kStarCount, _data.rare);
    showNumber(_hp, _data.hp);
    showNumber(_atk, _data.atk);
    showNumber(_def, _data.def);
    // The record's field for this label is named re, unlike the label itself.
    showNumber(_heal, _data.re);
    showNumber(_spd, _data.spd);
    showText(_detail, _data.message);
}

void BREquipDetailLayer::onPressButtonToEquipDetail(engine::Ref*, engine::Control::EventType)
{
    closeByButton();
}
