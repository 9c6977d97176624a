#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <array>
#include <string>

class UnitMixData;

namespace engine {
class Array;
class Sprite;
} // namespace engine

// The first half of a training's direction: the trained unit and the materials used, read from
// the layout made for that many materials, which plays its own "start" when it is read. It only
// passes its completions on; the contents layer decides what follows.
class UnitMixMaterialLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "UnitMixMaterialLayer";
    static constexpr const char* kLayoutFormat = "ccbi/unitmix/UnitMixMaterialLayer_%d.ccbi";
    static constexpr const char* kCardFolder = "phtml/sp/image/card/char/";
    static constexpr int kMaxMaterials = 10;

    ENGINE_CREATE_FUNC(UnitMixMaterialLayer)

    ~UnitMixMaterialLayer() override;

    // The layout of the data's material count; null (with a log line) for a count without a
    // layout (outside 1 to 10) or a file that does not load as this class.
    static UnitMixMaterialLayer* createFromCcbiWithData(const UnitMixData* data);
    // The layout file of a material count, "" for a count without one.
    static std::string layoutFileOf(const char* format, int count);
    // The card picture of a master card id.
    static std::string cardPictureOf(int cardId);

    // "unitSprite", "material1Sprite" to "material10Sprite" and "bgSprite", each a sprite.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The pictures: the unit's, the background's and one per material, in order.
    void onEnter() override;
    // Lets the material sprites go after the engine's exit.
    void onExit() override;

    engine::Sprite* getUnitSprite() const { return _unitSprite; }
    // Material sprite 1 to 10 by index 0 to 9; null when unbound or outside.
    engine::Sprite* getMaterialSprite(int index) const;
    engine::Sprite* getBgSprite() const { return _bgSprite; }
    // The bound material sprites in order; null off the stage.
    engine::Array* getMaterialSpriteArray() const { return _materialSpriteArray; }

protected:
    // What the layer shows, taken from the record when it is read.
    struct Pictures {
        int unitId = 0;
        std::string bgPath;
        int materialNum = 0;
        std::array<int, kMaxMaterials> materialIds{};
    };

    // The layout of the count read with the loader, as a T holding the pictures; null (with a
    // log line) as createFromCcbiWithData says.
    template <typename T>
    static T* readMaterialLayout(const char* format, const char* loaderName, engine::NodeLoader* loader,
                                 const Pictures& pictures)
    {
        const std::string file = layoutFileOf(format, pictures.materialNum);
        if (file.empty()) {
            logNoLayout(pictures.materialNum);
            return nullptr;
        }
        T* layer = readFromCcbi<T>(file.c_str(), loaderName, loader);
        if (layer != nullptr) {
            layer->_pictures = pictures;
        }
        return layer;
    }

private:
    static void logNoLayout(int count);

    engine::Sprite* _unitSprite = nullptr;
    std::array<engine::Sprite*, kMaxMaterials> _materialSprites{};
    engine::Sprite* _bgSprite = nullptr;
    engine::Array* _materialSpriteArray = nullptr;
    Pictures _pictures;
};
