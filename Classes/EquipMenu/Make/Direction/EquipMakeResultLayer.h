#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

namespace engine {
class Sprite;
}

// What the two endings of an equipment make share: the equipment's picture, a "start" timeline
// that plays when the layout is read, and a skip that jumps to the end of that timeline once.
// The end of a skipped "start" cuts the sounds still playing and plays the ending's own sound.
class EquipMakeResultLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kEquipFolder = "phtml/sp/image/eq/ss/";

    ~EquipMakeResultLayer() override;

    // The equipment picture of a master equipment id.
    static std::string equipPictureOf(int equipId);

    // "skip", the layout's skip button.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "equipSprite".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The equipment picture from the running scene's record.
    void onEnter() override;

    // Jumps to the end of "start" (reported on the next frame); once, and only when the layout has it.
    void skip(engine::Ref* sender, int event);
    // Plays "loop" at once with the ending's sound.
    void skipToLoop();

    engine::Sprite* getEquipSprite() const { return _equipSprite; }
    bool getSkipped() const { return _skipped; }

protected:
    EquipMakeResultLayer() = default;

    // The sound mapping number the ending plays when it is skipped.
    virtual int skipSoundNo() const = 0;
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    void playSkipSound() const;

    engine::Sprite* _equipSprite = nullptr;
    bool _skipped = false;
};
