/*
 * Shows the evolved unit's half of the direction. Reading the layout binds its sprites and label
 * by name, and entering the stage then fills them from the running scene's record. A member the
 * layout does not supply stays null, so each is tested before it is filled.
 */
#include "UnitMenu/Evolution/Direction/UnitEvolutionResultLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionResultLayerLoader.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cstdio>

UnitEvolutionResultLayer::~UnitEvolutionResultLayer()
{
    releaseMember(_unitBaseSprite);
    releaseMember(_unitEvolutionSprite);
    releaseMember(_unitEffectSprite);
    releaseMember(_evoTextSprite);
    releaseMember(_evoTextTTF);
}

UnitEvolutionResultLayer* UnitEvolutionResultLayer::createFromCcbi()
{
    return readFromCcbi<UnitEvolutionResultLayer>(kLayoutFile, kLoaderName, UnitEvolutionResultLayerLoader::create());
}

std::string UnitEvolutionResultLayer::captionPictureOf(int rare)
{
    // For example, rarity 2 gives the empty picture and rarity 4 a path that ends in
    // "txt_evo4.png".
    if (rare < kCaptionRare) {
        return kEmptyPicture;
    }
    char file[128];
    // The folder part has 35 characters, a rarity of 3 or more at most 10 digits and the ending 4,
    // so 49 characters and the terminator fit the buffer.
    std::snprintf(file, sizeof(file), "%s%d%s", kCaptionFolder, rare, ".png");
    return file;
}

bool UnitEvolutionResultLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    struct SpriteMember {
        const char* name;
        engine::Sprite** member;
    };
    // Each name is paired with its member's address so that the four sprites share one binding
    // path; the label has another type and is matched separately.
    for (const SpriteMember& member :
         {SpriteMember{"unitBaseSprite", &_unitBaseSprite}, SpriteMember{"unitEvolutionSprite", &_unitEvolutionSprite},
          SpriteMember{"unitEffectSprite", &_unitEffectSprite}, SpriteMember{"evoTextSprite", &_evoTextSprite}}) {
        if (memberName == member.name) {
            return BattleResultMember::bind(*member.member, node, memberName);
        }
    }
    if (memberName == "evoTextTTF") {
        return BattleResultMember::bind(_evoTextTTF, node, memberName);
    }
    return false;
}

void UnitEvolutionResultLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    // The record is reached through the running scene, so without a UnitEvolutionScene running, or
    // before it has a record, the layout keeps its own pictures and text.
    auto* scene = dynamic_cast<UnitEvolutionScene*>(engine::Director::getInstance()->getRunningScene());
    const UnitEvolutionData* data = scene != nullptr ? scene->getData() : nullptr;
    if (data == nullptr) {
        return;
    }
    if (_unitBaseSprite != nullptr) {
        BattleResultPicture::setPicture(_unitBaseSprite, UnitMixMaterialLayer::cardPictureOf(data->getUnitBaseId()));
    }
    const std::string evolved = UnitMixMaterialLayer::cardPictureOf(data->getUnitEvolutionId());
    for (engine::Sprite* sprite : {_unitEvolutionSprite, _unitEffectSprite}) {
        if (sprite != nullptr) {
            BattleResultPicture::setPicture(sprite, evolved);
        }
    }
    if (_evoTextSprite != nullptr) {
        BattleResultPicture::setPicture(_evoTextSprite, captionPictureOf(data->getAfterRare()));
    }
    if (_evoTextTTF != nullptr) {
        _evoTextTTF->setString(data->getMessage());
    }
}

void UnitEvolutionResultLayer::updateFinishLoop()
{
    runTimeline("loop");
}
