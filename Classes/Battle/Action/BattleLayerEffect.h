#pragma once

#include "Battle/Action/BattleEffect.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class FiniteTimeAction;
} // namespace engine

class BattleCharacter;
class BattleCharacterLayer;

// The base of every battle effect: a layer configured from an effect dictionary (`setup`), then
// executed on a node of the battle screen. Once executed it joins that node, queues its sound,
// runs its optional movement data and finishes by itself after its duration; whoever plays it
// polls isFinished(). It also offers the look-ups every effect needs: the character views by
// number, positions over, under and at the centre of a character, and the conversions of the
// dictionary's arrays.
class BattleLayerEffect : public engine::Layer, public BattleEffect {
public:
    // The tag of an effect is its data's "Tag" plus this, so effect tags never meet the stage's
    // own node tags.
    static constexpr int kLayerTagOffset = 5000;

    ENGINE_CREATE_FUNC(BattleLayerEffect)

    ~BattleLayerEffect() override;

    // A plain layer; the effect's size becomes 1 x 1 at set-up.
    bool init() override;

    // Reads the base keys of the effect dictionary, in their fixed order, and keeps a shallow
    // copy of it; a null dictionary leaves every field as constructed.
    void setup(engine::Dictionary* data) override;
    // Places the effect by "PositionXY" and plays it on the node; with no node it finishes at once.
    void execute(engine::Node* node) override;
    // The "AddLayer" text of the set-up data, or empty: the stage layer chooses its effect
    // layer by it.
    virtual std::string getAddLayerName();
    // Tags above 0 become tag + kLayerTagOffset, as layer tag and node tag.
    virtual void setLayerTag(int tag);
    virtual void forcedFinish();
    virtual bool isFinished();
    // Joins the node, queues the sound, runs the movement data beside the finish timer; no node
    // finishes the effect at once.
    virtual void play(engine::Node* node);
    // Stops the effect's actions and callbacks and, with the finished-remove flag, leaves the
    // parent.
    virtual void finish();
    virtual void playSE();
    // A delay of the duration, then finish(); run together with `action` when one is given.
    virtual void playFinishCallBack(engine::FiniteTimeAction* action);

    // ---- characters ---------------------------------------------------------------------------
    // The view of the "character_data" object's number, or null.
    virtual BattleCharacterLayer* getCharacterLayer(engine::Dictionary* data);
    // "executor_number" when "CharacterType" is "executor", else "target_number".
    virtual std::string getCharacterType(engine::Dictionary* data);
    virtual BattleCharacterLayer* getCharacterLayer(unsigned int number);
    virtual BattleCharacter* getCharacterByNumber(unsigned int number);
    // Positions on the stage; (0, 0) when the view is missing.
    virtual engine::Vec2 getPositionCharacterOverHead(unsigned int number);
    virtual engine::Vec2 getPositionCharacterUnderFoot(unsigned int number);
    // The view's centre plus the offset scaled by the character's size (and "PositionXY" of
    // the data), mirrored for enemies.
    virtual engine::Vec2 getPositionCharacterCenter(unsigned int number, const engine::Vec2& offset,
                                                    engine::Dictionary* data);

    // ---- conversions --------------------------------------------------------------------------
    virtual engine::Vec2 convertPositionXY(engine::Array* array);
    virtual engine::Color4F convertColorRGBA(engine::Array* array);
    // Leaves the outputs as they are unless the array has three entries.
    virtual void convertXYZ(engine::Array* array, float& x, float& y, float& z);
    // "free", "relative" or "grouped" for every particle system among the layer's children.
    virtual void setParticlePositionTypeOfLayer(const std::string& type, engine::Node* layer);
    virtual int getMappingNoSEByAttackAttribute(int attribute);
    virtual int getMappingNoSEByAttackType(int type, int add);

    // ---- set-up keys --------------------------------------------------------------------------
    virtual void applyDelay(engine::Dictionary* data);
    virtual void applyDuration(engine::Dictionary* data);
    virtual void applyFilePath(engine::Dictionary* data);
    virtual void applyWaitFinish(engine::Dictionary* data);
    virtual void applySEId(engine::Dictionary* data);
    virtual void applySEMappingNo(engine::Dictionary* data);
    virtual void applySEDelay(engine::Dictionary* data);
    virtual void applySEDuration(engine::Dictionary* data);
    virtual void applySEPitch(engine::Dictionary* data);
    virtual void applySEPan(engine::Dictionary* data);
    virtual void applySEGain(engine::Dictionary* data);
    virtual void applyAutoReverse(engine::Dictionary* data);
    virtual void applyLayerTag(engine::Dictionary* data);
    virtual void applyAnchorPoint(engine::Dictionary* data);
    virtual void applyPosition(engine::Dictionary* data, engine::Node* node);
    virtual void applyScale(engine::Dictionary* data, engine::Node* node);
    // Builds the orthographic camera the data describes; it is never attached to a node.
    virtual void applyCamera(engine::Dictionary* data, engine::Node* node);
    // The "CCAction" movement of the data for this effect, or null (also when played on another
    // effect).
    virtual engine::FiniteTimeAction* createCCActionSequence(engine::Dictionary* data, engine::Node* node);

    // ---- accessors ----------------------------------------------------------------------------
    virtual int getID() { return _id; }
    virtual const std::string& getFilepath() { return _filepath; }
    virtual float getDuration() { return _duration; }
    virtual void setDuration(float duration) { _duration = duration; }
    virtual float getDelay() { return _delay; }
    virtual void setDelay(float delay) { _delay = delay; }
    virtual bool getWaitFinish() { return _waitFinish; }
    virtual void setWaitFinish(bool wait) { _waitFinish = wait; }
    virtual const std::string& getFilepathSE() { return _filepathSE; }
    virtual int getMappingNoSE() { return _mappingNoSE; }
    virtual float getDelaySE() { return _delaySE; }
    virtual float getDurationSE() { return _durationSE; }
    virtual float getPitchSE() { return _pitchSE; }
    virtual float getPanSE() { return _panSE; }
    virtual float getGainSE() { return _gainSE; }
    virtual const engine::Vec2& getTargetPos() { return _targetPos; }
    virtual void setTargetPos(const engine::Vec2& position) { _targetPos = position; }
    virtual engine::Dictionary* getSetupData() { return _setupData.get(); }
    virtual bool getFinishedRemoveFlag() { return _finishedRemoveFlag; }
    virtual void setFinishedRemoveFlag(bool remove) { _finishedRemoveFlag = remove; }
    virtual bool getAutoReverseFlag() { return _autoReverseFlag; }
    virtual void setAutoReverseFlag(bool reverse) { _autoReverseFlag = reverse; }
    virtual int getLayerTag() { return _layerTag; }

    // The camera the last applyCamera built (null before); kept only so it can be inspected.
    engine::Camera* getCamera() const { return _camera.get(); }

    // play(null): the effect finishes at once.
    void executeEmpty();
    // Places the effect at `from` and eases it in to `to` over `time` seconds.
    void setupMoveToTargetPoint(const engine::Vec2& from, const engine::Vec2& to, float time);
    void setFinishStatus(const bool& finished) { _finished = finished; }

    std::string getDumpClassName() const override { return "BattleLayerEffect"; }
    std::string getDumpExtra() const override;

protected:
    int _id = 0;
    std::string _filepath;
    float _duration = 0.0f;
    float _delay = 0.0f;
    bool _waitFinish = true;
    std::string _filepathSE;
    int _mappingNoSE = -1;
    float _delaySE = 0.0f;
    float _durationSE = 0.0f;
    float _pitchSE = 1.0f;
    float _panSE = 0.0f;
    float _gainSE = 1.0f;
    engine::Vec2 _targetPos;
    engine::RefPtr<engine::Dictionary> _setupData;
    bool _finishedRemoveFlag = true;
    bool _autoReverseFlag = true;
    int _layerTag = 0;
    bool _finished = false;
    engine::RefPtr<engine::Camera> _camera;
};
