#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// The battle's configuration of one attack type (a weapon kind): which motion files and atlas its
// characters use, which hit effects and sounds its attacks show and where the face sits in the unit
// status icon. The resources manager builds one per type from a configuration dictionary and keeps
// it for the run. The getters return copies.
class BattleAttackTypeConfig : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleAttackTypeConfig)

    virtual bool init();
    virtual int getAttackType() const { return _attackType; }
    virtual std::string getMotionFileNameAttack() const { return _attackMotion; }
    virtual std::string getMotionFileNameBase() const { return _baseMotion; }
    virtual std::string getMotionFileNameDamage() const { return _damageMotion; }
    virtual std::string getMotionFileNameIcon() const { return _iconMotion; }
    virtual std::string getAtlasFileName() const { return _atlas; }
    virtual std::vector<std::string> getSubTextureKeys() const { return _subTextureKeys; }
    virtual std::vector<std::string> getDamageEffectNames() const { return _damageEffectNames; }
    virtual std::vector<int> getDamageEffectSEMapNumbers() const { return _damageEffectSounds; }
    virtual engine::Vec2 getFaceIconPosition() const { return _faceIconPosition; }
    virtual engine::Vec2 getFaceIconScale() const { return _faceIconScale; }

    // Replaces every member by what the dictionary gives: missing or mistyped entries leave the
    // member at its neutral value (type 0, empty texts and lists, position (0, 0), scale (1, 1)), so
    // nothing of an earlier set-up survives. A null dictionary gives all neutral values.
    void setupWithData(engine::Dictionary* data);
    // Every member on its own line, for logs.
    std::string description() const;

    // A configuration dictionary (autoreleased) from texts: the face sits at (-25, -15) for the
    // attack type "6" and at (0, 0) otherwise, at scale (1, 1). No sub textures are set.
    static engine::Dictionary* createConfigData(const std::string& attackType, const std::string& attackMotion,
                                                const std::string& baseMotion, const std::string& damageMotion,
                                                const std::string& iconMotion, const std::string& atlas,
                                                const std::vector<std::string>& damageEffectNames,
                                                const std::vector<std::string>& damageEffectSounds);
    // The sixteen built-in types ("Sword", "Spear", ... "HorseSpear") mapped to their configuration
    // dictionaries (autoreleased).
    static engine::Dictionary* createDefaultConfigData();

private:
    int _attackType = 0;
    std::string _attackMotion;
    std::string _baseMotion;
    std::string _damageMotion;
    std::string _iconMotion;
    std::string _atlas;
    std::vector<std::string> _subTextureKeys;
    std::vector<std::string> _damageEffectNames;
    std::vector<int> _damageEffectSounds;
    engine::Vec2 _faceIconPosition{0.0f, 0.0f};
    engine::Vec2 _faceIconScale{0.0f, 0.0f};
};
