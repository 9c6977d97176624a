#pragma once

#include "Battle/Loading/BattleLoadingIntroductionLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

namespace engine {
class AnimationManager;
}

// The layout of the unit introduction on the battle loading screen: the character's card picture
// with its attribute stand and rarity, name, skill and commands (presentation "type1"), or its
// full collection picture (presentation "type2"), its description and the loading line. It keeps
// the animation manager of its file, whose timelines the loading layer plays.
class CCBBattleLoadingIntroduction : public engine::Layer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "CCBBattleLoadingIntroduction";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleLoadingIntroduction.ccbi";

    ENGINE_CREATE_FUNC(CCBBattleLoadingIntroduction)

    // The layout read from its file, with its loader registered for the read only; null (with a
    // log line) when the file is missing, unreadable or gives another class.
    static CCBBattleLoadingIntroduction* createFromCcbi();

    CCBBattleLoadingIntroduction() = default;
    ~CCBBattleLoadingIntroduction() override;

    // A missing member stays empty; one of the wrong kind is refused with a log line, so the
    // screen runs without it rather than on a node it cannot use.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Not retained: the manager lives on this node, as a component of the file's root.
    virtual engine::AnimationManager* getCCBAnimationManager() const { return _animationManager; }
    virtual void setCCBAnimationManager(engine::AnimationManager* manager) { _animationManager = manager; }
    virtual engine::Label* getUnitName() const { return _unitName.get(); }
    virtual void setUnitName(engine::Label* label) { _unitName = label; }
    virtual engine::Label* getSkillName() const { return _skillName.get(); }
    virtual void setSkillName(engine::Label* label) { _skillName = label; }
    virtual engine::Label* getSkillEffect() const { return _skillEffect.get(); }
    virtual void setSkillEffect(engine::Label* label) { _skillEffect = label; }
    virtual engine::Label* getCommandName1() const { return _commandNames[0].get(); }
    virtual void setCommandName1(engine::Label* label) { _commandNames[0] = label; }
    virtual engine::Label* getCommandName2() const { return _commandNames[1].get(); }
    virtual void setCommandName2(engine::Label* label) { _commandNames[1] = label; }
    virtual engine::Label* getCommandName3() const { return _commandNames[2].get(); }
    virtual void setCommandName3(engine::Label* label) { _commandNames[2] = label; }
    virtual engine::Label* getCommandName4() const { return _commandNames[3].get(); }
    virtual void setCommandName4(engine::Label* label) { _commandNames[3] = label; }
    virtual engine::Label* getUnitDescription() const { return _unitDescription.get(); }
    virtual void setUnitDescription(engine::Label* label) { _unitDescription = label; }
    virtual engine::Label* getNowLoading() const { return _nowLoading.get(); }
    virtual void setNowLoading(engine::Label* label) { _nowLoading = label; }
    virtual engine::Sprite* getUnitStand() const { return _unitStand.get(); }
    virtual void setUnitStand(engine::Sprite* sprite) { _unitStand = sprite; }
    virtual engine::Sprite* getUnitRarity() const { return _unitRarity.get(); }
    virtual void setUnitRarity(engine::Sprite* sprite) { _unitRarity = sprite; }
    virtual engine::Sprite* getUnit() const { return _unit.get(); }
    virtual void setUnit(engine::Sprite* sprite) { _unit = sprite; }
    virtual engine::Sprite* getUnitFull() const { return _unitFull.get(); }
    virtual void setUnitFull(engine::Sprite* sprite) { _unitFull = sprite; }

    // Name and description always; the rest by the presentation type ("type1" or "type2"; any
    // other type shows only name and description).
    void setup(const BattleLoadingIntroductionLayer::UnitInfo& info);
    void setupForType1(const BattleLoadingIntroductionLayer::UnitInfo& info);
    void setupForType2(const BattleLoadingIntroductionLayer::UnitInfo& info);
    // Runs the timeline of that name; nothing without an animation manager.
    void playTimeline(const std::string& name);

    // "-" for an empty text, so an empty field still shows that it is empty.
    static std::string validateString(const std::string& text);
    static std::string getPathOfUnit(int cardId);
    static std::string getPathOfUnitFull(int cardId);
    // Values below 1 are taken as 1.
    static std::string getPathOfUnitStand(int attribute);
    static std::string getPathOfUnitRarity(int rarity);

    std::string getDumpClassName() const override { return "CCBBattleLoadingIntroduction"; }

private:
    engine::AnimationManager* _animationManager = nullptr;
    engine::RefPtr<engine::Label> _unitName;
    engine::RefPtr<engine::Label> _skillName;
    engine::RefPtr<engine::Label> _skillEffect;
    engine::RefPtr<engine::Label> _commandNames[4];
    engine::RefPtr<engine::Label> _unitDescription;
    engine::RefPtr<engine::Label> _nowLoading;
    engine::RefPtr<engine::Sprite> _unitStand;
    engine::RefPtr<engine::Sprite> _unitRarity;
    engine::RefPtr<engine::Sprite> _unit;
    engine::RefPtr<engine::Sprite> _unitFull;
};
