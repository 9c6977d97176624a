#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The second half of an evolution's direction: the base unit turning into the evolved one, the
// rarity caption and the server's message. Its whole show is its layout's "start", which plays
// when it is read; its completions only go up to the contents layer.
class UnitEvolutionResultLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "UnitEvolutionResultLayer";
    static constexpr const char* kLayoutFile = "ccbi/unitevolution/UnitEvolutionResultLayer.ccbi";
    static constexpr const char* kCaptionFolder = "phtml/img/swf/unitevolution/txt_evo";
    static constexpr const char* kEmptyPicture = "images/common/empty.png";
    // The lowest rarity with a caption of its own.
    static constexpr int kCaptionRare = 3;

    ENGINE_CREATE_FUNC(UnitEvolutionResultLayer)

    ~UnitEvolutionResultLayer() override;

    // Null (with a log line) when the file does not load as this class.
    static UnitEvolutionResultLayer* createFromCcbi();
    // The rarity caption's picture: its own from rarity 3, the empty picture below.
    static std::string captionPictureOf(int rare);

    // "unitBaseSprite", "unitEvolutionSprite", "unitEffectSprite", "evoTextSprite" and "evoTextTTF".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The pictures and the message from the running scene's record.
    void onEnter() override;

    // Plays "loop".
    void updateFinishLoop();

    engine::Sprite* getUnitBaseSprite() const { return _unitBaseSprite; }
    engine::Sprite* getUnitEvolutionSprite() const { return _unitEvolutionSprite; }
    engine::Sprite* getUnitEffectSprite() const { return _unitEffectSprite; }
    engine::Sprite* getEvoTextSprite() const { return _evoTextSprite; }
    engine::Label* getEvoTextTTF() const { return _evoTextTTF; }

private:
    engine::Sprite* _unitBaseSprite = nullptr;
    engine::Sprite* _unitEvolutionSprite = nullptr;
    engine::Sprite* _unitEffectSprite = nullptr;
    engine::Sprite* _evoTextSprite = nullptr;
    engine::Label* _evoTextTTF = nullptr;
};
