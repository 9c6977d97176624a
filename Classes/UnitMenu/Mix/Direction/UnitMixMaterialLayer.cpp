/*
 * Shows the unit and the materials used, on a layout chosen by the number of materials. The
 * record's values are copied first, the layout read binds the sprites through onAssignMember, and
 * the layer gets the copied values after that read; the pictures are therefore set only in
 * onEnter. The bound material sprites are gathered into an array that is held from enter to exit.
 */
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "UnitMenu/Mix/Direction/UnitMixData.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayerLoader.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

UnitMixMaterialLayer::~UnitMixMaterialLayer()
{
    releaseMember(_unitSprite);
    for (engine::Sprite*& sprite : _materialSprites) {
        releaseMember(sprite);
    }
    releaseMember(_bgSprite);
    releaseMember(_materialSpriteArray);
}

UnitMixMaterialLayer* UnitMixMaterialLayer::createFromCcbiWithData(const UnitMixData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    // The values are copied out, so the layer no longer needs the record once it is made.
    Pictures pictures;
    pictures.unitId = data->getUnitId();
    pictures.bgPath = data->getBgPath();
    pictures.materialNum = data->getMaterialNum();
    for (int i = 0; i < kMaxMaterials; ++i) {
        pictures.materialIds[static_cast<std::size_t>(i)] = data->getMaterialId(i);
    }
    return readMaterialLayout<UnitMixMaterialLayer>(kLayoutFormat, kLoaderName, UnitMixMaterialLayerLoader::create(),
                                                    pictures);
}

std::string UnitMixMaterialLayer::layoutFileOf(const char* format, int count)
{
    // Count 3 with kLayoutFormat gives "ccbi/unitmix/UnitMixMaterialLayer_3.ccbi"; 0 and 11 give
    // the empty name, on which readMaterialLayout logs and returns null.
    if (count < 1 || count > kMaxMaterials) {
        return "";
    }
    char file[128];
    std::snprintf(file, sizeof(file), format, count);
    return file;
}

// Card 12 gives "phtml/sp/image/card/char/12.png". The result layer builds its unit picture with
// this too.
std::string UnitMixMaterialLayer::cardPictureOf(int cardId)
{
    char file[128];
    std::snprintf(file, sizeof(file), "%s%d%s", kCardFolder, cardId, ".png");
    return file;
}

void UnitMixMaterialLayer::logNoLayout(int count)
{
    engine::Log::warning("UnitMixMaterialLayer",
                         "no material layout for " + std::to_string(count) + " materials; the materials are not shown");
}

bool UnitMixMaterialLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "unitSprite") {
        return BattleResultMember::bind(_unitSprite, node, memberName);
    }
    if (memberName == "bgSprite") {
        return BattleResultMember::bind(_bgSprite, node, memberName);
    }
    for (int i = 0; i < kMaxMaterials; ++i) {
        // Whole names are compared, so "material10Sprite" cannot land in index 0, the place of
        // "material1Sprite".
        if (memberName == "material" + std::to_string(i + 1) + "Sprite") {
            return BattleResultMember::bind(_materialSprites[static_cast<std::size_t>(i)], node, memberName);
        }
    }
    return false;
}

engine::Sprite* UnitMixMaterialLayer::getMaterialSprite(int index) const
{
    return index >= 0 && index < kMaxMaterials ? _materialSprites[static_cast<std::size_t>(index)] : nullptr;
}

void UnitMixMaterialLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    // An array still held from an earlier enter is released before the pointer is replaced, or it
    // would leak.
    releaseMember(_materialSpriteArray);
    _materialSpriteArray = engine::Array::create();
    if (_materialSpriteArray != nullptr) {
        _materialSpriteArray->retain();
        for (engine::Sprite* sprite : _materialSprites) {
            if (sprite != nullptr) {
                // Unbound sprites are left out, which closes the gaps: with "material2Sprite"
                // unbound, "material3Sprite" takes the second picture.
                _materialSpriteArray->addObject(sprite);
            }
        }
    }
    if (_unitSprite != nullptr) {
        BattleResultPicture::setPicture(_unitSprite, cardPictureOf(_pictures.unitId));
    }
    if (_bgSprite != nullptr && !_pictures.bgPath.empty()) {
        BattleResultPicture::setPicture(_bgSprite, _pictures.bgPath);
    }
    const int shown = _materialSpriteArray != nullptr ? static_cast<int>(_materialSpriteArray->count()) : 0;
    // Stops at the smaller of the two counts. The index also fits materialIds, as
    // readMaterialLayout stores no count above 10.
    for (int i = 0; i < _pictures.materialNum && i < shown; ++i) {
        auto* sprite = static_cast<engine::Sprite*>(_materialSpriteArray->getObjectAtIndex(static_cast<std::size_t>(i)));
        BattleResultPicture::setPicture(sprite, cardPictureOf(_pictures.materialIds[static_cast<std::size_t>(i)]));
    }
}

void UnitMixMaterialLayer::onExit()
{
    BattleResultLayoutLayer::onExit();
    if (_materialSpriteArray != nullptr) {
        // Emptied before the release, so the sprites are let go even if something else still holds
        // the array.
        _materialSpriteArray->removeAllObjects();
    }
    releaseMember(_materialSpriteArray);
}
