#pragma once

#include "Battle/Action/BattleCCBEffect.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

// The frame of the third cut-in: a stage-wide layout (mirrored for an enemy executor) whose root
// binds the nodes the cut-in fills: the clipped contents, the background that shapes the clip,
// the holder of the portrait and the command name with its shadow. It never holds up an action.
class BattleCCBEffectCutin : public BattleCCBEffect, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(BattleCCBEffectCutin)

    ~BattleCCBEffectCutin() override;

    void setup(engine::Dictionary* data) override;

    // Binds the five names for this object itself; a node of the wrong kind is logged and kept
    // as null.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    virtual engine::Node* getClippingContents() { return _clippingContents.get(); }
    virtual void setClippingContents(engine::Node* node) { _clippingContents = node; }
    virtual engine::Sprite* getBGSprite() { return _BGSprite.get(); }
    virtual void setBGSprite(engine::Sprite* sprite) { _BGSprite = sprite; }
    virtual engine::Node* getCharacterNode() { return _characterNode.get(); }
    virtual void setCharacterNode(engine::Node* node) { _characterNode = node; }
    virtual engine::Label* getCommandName() { return _commandName.get(); }
    virtual void setCommandName(engine::Label* label) { _commandName = label; }
    virtual engine::Label* getCommandShadow() { return _commandShadow.get(); }
    virtual void setCommandShadow(engine::Label* label) { _commandShadow = label; }

    std::string getDumpClassName() const override { return "BattleCCBEffectCutin"; }

private:
    engine::RefPtr<engine::Node> _clippingContents;
    engine::RefPtr<engine::Sprite> _BGSprite;
    engine::RefPtr<engine::Node> _characterNode;
    engine::RefPtr<engine::Label> _commandName;
    engine::RefPtr<engine::Label> _commandShadow;
};
