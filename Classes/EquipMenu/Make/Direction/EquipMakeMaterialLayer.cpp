/*
 * Shows the materials used in a make and reports when their "start" animation ends. A static
 * factory picks the layout by material count and copies the ids into the new layer. Reading the
 * layout binds the sprites and the skip button; entering the stage then pairs sprites with ids and
 * sets the pictures. The end of "start" may come from the timeline or from a skip, and two flags
 * let it go up once and make a skipped end cut the sounds.
 */
#include "EquipMenu/Make/Direction/EquipMakeMaterialLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Audio/KWAudioEngine.h"
#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeMaterialLayerLoader.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

EquipMakeMaterialLayer::~EquipMakeMaterialLayer()
{
    for (engine::Sprite*& sprite : _materialSprites) {
        releaseMember(sprite);
    }
    releaseMember(_materialSpriteArray);
}

EquipMakeMaterialLayer* EquipMakeMaterialLayer::createFromCcbiWithData(const EquipMakeData* data)
{
    if (data == nullptr) {
        return nullptr;
    }
    // The count goes into the file name, so 3 materials read EquipMakeMaterialLayer_3.ccbi.
    const std::string file = UnitMixMaterialLayer::layoutFileOf(kLayoutFormat, data->getMaterialNum());
    if (file.empty()) {
        engine::Log::warning(kLoaderName, "no material layout for " + std::to_string(data->getMaterialNum()) +
                                              " materials; the materials are not shown");
        return nullptr;
    }
    EquipMakeMaterialLayer* layer = readFromCcbi<EquipMakeMaterialLayer>(file.c_str(), kLoaderName,
                                                                         EquipMakeMaterialLayerLoader::create());
    if (layer != nullptr) {
        // The ids are copied so that onEnter does not need the record; all ten slots are filled,
        // but only the first _materialNum are used.
        layer->_materialNum = data->getMaterialNum();
        for (int i = 0; i < kMaxMaterials; ++i) {
            layer->_materialIds[static_cast<std::size_t>(i)] = data->getMaterialId(i);
        }
    }
    return layer;
}

std::string EquipMakeMaterialLayer::materialPictureOf(int materialId)
{
    return kMaterialFolder + std::to_string(materialId) + ".png";
}

engine::ControlHandler EquipMakeMaterialLayer::onResolveControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this || selectorName != "skip") {
        return BattleResultLayoutLayer::onResolveControlSelector(target, selectorName);
    }
    return [this](engine::Ref* sender, int event) { skip(sender, event); };
}

bool EquipMakeMaterialLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target == this) {
        for (int i = 0; i < kMaxMaterials; ++i) {
            // Members count from 1 and slots from 0: "material1Sprite" goes to slot 0,
            // "material10Sprite" to slot 9.
            if (memberName == "material" + std::to_string(i + 1) + "Sprite") {
                return BattleResultMember::bind(_materialSprites[static_cast<std::size_t>(i)], node, memberName);
            }
        }
    }
    return BattleResultLayoutLayer::onAssignMember(target, memberName, node);
}

engine::Sprite* EquipMakeMaterialLayer::getMaterialSprite(int index) const
{
    return index >= 0 && index < kMaxMaterials ? _materialSprites[static_cast<std::size_t>(index)] : nullptr;
}

void EquipMakeMaterialLayer::setMaterialSpriteArray(engine::Array* sprites)
{
    if (sprites == _materialSpriteArray) {
        return;
    }
    // Retaining the new array first keeps it alive even if the old one held its last reference.
    if (sprites != nullptr) {
        sprites->retain();
    }
    releaseMember(_materialSpriteArray);
    _materialSpriteArray = sprites;
}

void EquipMakeMaterialLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    engine::Array* sprites = engine::Array::create();
    setMaterialSpriteArray(sprites);
    if (sprites == nullptr) {
        return;
    }
    for (engine::Sprite* sprite : _materialSprites) {
        if (sprite != nullptr) {
            sprites->addObject(sprite);
        }
    }
    // Both limits matter: 10 bound sprites with 3 materials get 3 pictures, 2 bound sprites with 3
    // materials get 2.
    const int found = static_cast<int>(sprites->count());
    for (int i = 0; i < _materialNum && i < found; ++i) {
        auto* sprite = static_cast<engine::Sprite*>(sprites->getObjectAtIndex(static_cast<std::size_t>(i)));
        BattleResultPicture::setPicture(sprite, materialPictureOf(_materialIds[static_cast<std::size_t>(i)]));
    }
}

void EquipMakeMaterialLayer::onExit()
{
    BattleResultLayoutLayer::onExit();
    // Emptying the array drops its sprite references even if someone else still holds the array.
    if (_materialSpriteArray != nullptr) {
        _materialSpriteArray->removeAllObjects();
    }
    setMaterialSpriteArray(nullptr);
}

void EquipMakeMaterialLayer::skip(engine::Ref*, int)
{
    if (_skipped) {
        return;
    }
    // Set before the report, because handleCompletion reads it to decide whether to cut the
    // sounds.
    _skipped = true;
    stopAllActions();
    completedAnimationSequenceNamed("start");
}

void EquipMakeMaterialLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // Only this layer's own "start" is filtered; other names and nodes pass every time. If the
    // timeline ended before the skip, the skip's report is the second one and is dropped.
    if (node == this && name != nullptr && std::string(name) == "start") {
        if (_startEnded) {
            return;
        }
        _startEnded = true;
    }
    BattleResultLayoutLayer::completedAnimationSequenceNamed(name, node);
}

void EquipMakeMaterialLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node == this && name == "start" && _skipped) {
        KWAudioEngine::sharedInstance()->stopEffect();
    }
}
