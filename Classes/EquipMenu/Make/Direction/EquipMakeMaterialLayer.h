#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <array>
#include <string>

class EquipMakeData;

namespace engine {
class Array;
class Sprite;
} // namespace engine

// The first half of an equipment make's direction: the materials used, read from the layout made
// for that many materials, which plays its own "start" when it is read. Its skip button reports
// the end of "start" at once; that end is reported once, however the timeline goes on.
class EquipMakeMaterialLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "EquipMakeMaterialLayer";
    static constexpr const char* kLayoutFormat = "ccbi/equipmake/EquipMakeMaterialLayer_%d.ccbi";
    static constexpr const char* kMaterialFolder = "phtml/sp/image/mate/ss/";
    static constexpr int kMaxMaterials = 10;

    ENGINE_CREATE_FUNC(EquipMakeMaterialLayer)

    ~EquipMakeMaterialLayer() override;

    // The layout of the record's material count; null (with a log line) for a count without a
    // layout (outside 1 to 10) or a file that does not load as this class.
    static EquipMakeMaterialLayer* createFromCcbiWithData(const EquipMakeData* data);
    // The material picture of a master material id.
    static std::string materialPictureOf(int materialId);

    // "skip", the layout's skip button.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "material1Sprite" to "material10Sprite", each a sprite.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The bound sprites in order, each of the first ones given its material's picture.
    void onEnter() override;
    // Lets the sprites' list go after the engine's exit.
    void onExit() override;

    // Once: stops the layer's actions and reports the end of "start".
    void skip(engine::Ref* sender, int event);

    // A second end of "start" (the timeline going on after a skip) goes nowhere.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;
    using BattleResultLayoutLayer::completedAnimationSequenceNamed;

    bool getSkipped() const { return _skipped; }
    // Material sprite 1 to 10 by index 0 to 9; null when unbound or outside.
    engine::Sprite* getMaterialSprite(int index) const;
    // The bound material sprites in order; null off the stage.
    engine::Array* getMaterialSpriteArray() const { return _materialSpriteArray; }
    void setMaterialSpriteArray(engine::Array* sprites);

    std::string getDumpClassName() const override { return "EquipMakeMaterialLayer"; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    std::array<engine::Sprite*, kMaxMaterials> _materialSprites{};
    engine::Array* _materialSpriteArray = nullptr;
    int _materialNum = 0;
    std::array<int, kMaxMaterials> _materialIds{};
    bool _skipped = false;
    bool _startEnded = false;
};
