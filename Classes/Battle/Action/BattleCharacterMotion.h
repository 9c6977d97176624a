#pragma once

#include "Battle/Action/CharacterMotion.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class ActionInterval;
class Dictionary;
class Node;
class SkeletonAnimation;
class TrackEntry;
} // namespace engine

class BattleCharacter;
class BattleCharacterLayer;

// One skeletal animation of one battle character together with the engine actions that move the
// character while it plays. Subclasses (one per motion id) fix their id, files and loop flag at
// the start of their set-up and then run this base set-up.
//
// A motion finishes only through finish(), which its listeners call when the animation named by
// the action name ends or completes a pass while it is the current entry of its track. The
// skeletal runtime runs an entry's end callback while that entry is still current and runs
// completion after each pass of a loop, so a chain finishes when its last part ends and a loop
// after its first pass. A motion that cannot build its skeleton node (missing data or files) shows
// nothing and runs no action; it reports finished at once, since a task waiting for its end
// without a duration of its own would otherwise hold the battle for ever.
class BattleCharacterMotion : public engine::Ref, public CharacterMotion {
public:
    // The tag of the skeleton node a motion adds to its node.
    static constexpr int kSkeletonNodeTag = 4097;
    // The folder number of a display-only character's remade motion files.
    static constexpr int kRemakeCharacterDirNumber = 999;
    // Compared with the action name when no animation is current; never a real animation name.
    static constexpr const char* kNoAnimationName = "<!> failed extruct animation name.";
    // Play speeds from this value up are applied to the skeleton node; "MotionSpeed" must exceed it.
    static constexpr float kMinimumTimeScale = 0.1f;

    static BattleCharacterMotion* create();
    // A plain motion with the id preset (autoreleased): it plays the table's animation of the id
    // from whatever files its settings name, with no behaviour of a motion class.
    static BattleCharacterMotion* create(MotionID motionId);

    BattleCharacterMotion() = default;
    ~BattleCharacterMotion() override;
    BattleCharacterMotion(const BattleCharacterMotion&) = delete;
    BattleCharacterMotion& operator=(const BattleCharacterMotion&) = delete;

    // ---- CharacterMotion ------------------------------------------------------------------------
    // The base set-up: executor and target numbers, action name from the motion table, the target's
    // z order, the action node, then the settings' keys (see the source) and a copy of them.
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    engine::SkeletonAnimation* getSkeletonNode() const override { return _skeletonNode.get(); }
    // Stops every action of the node and plays after the delay (negative counts as 0).
    void execute(engine::Node* node) override;

    // Plays at once.
    virtual void executeAndPlay(engine::Node* node);
    virtual bool init();
    // Replaces the node's children by a fresh skeleton node playing the action name, then runs the
    // skeleton action and the action-node sequence. Nothing at all without a skeleton node.
    virtual void play(engine::Node* node);
    virtual void finish();
    // Cuts the motion short (not finished): stops its tagged actions and drops its prepared ones.
    virtual void stop();
    // Mirrors the skeleton node horizontally (the character faces the other way).
    virtual void reverseX();
    // Mirrors the skeleton node vertically.
    virtual void reverseY();
    virtual MotionID getID() const { return _motionId; }
    // Half the stage's visible size for fitting at the top; (320, 210) without a stage layer.
    virtual engine::Vec2 getStageCenter() const;
    // The stage's visible size for fitting at the top; (640, 400) without a stage layer.
    virtual engine::Size getStageSize() const;
    // "MotionSpeed" when above 0.1; else 1.
    virtual float getMotionTimeScaleFromData(engine::Dictionary* settings) const;
    // The offset with "DistanceTargetX" / "DistanceTargetY" replacing its parts when given.
    virtual engine::Vec2 getDistanceToTargetWithData(engine::Dictionary* settings, engine::Vec2 offset) const;
    // With all three given and "SetTargetZOrder" true: the executor's z order follows the target.
    virtual void setExecutorZOrderToTarget(engine::Dictionary* settings, BattleCharacterLayer* executor,
                                           BattleCharacterLayer* target) const;
    // The sequence of the "CCAction" array of the settings, mirrored for enemies; null otherwise.
    // Autoreleased.
    virtual engine::ActionInterval* createCCActionSequence(engine::Dictionary* settings) const;
    virtual bool isFinished() const { return _finished; }
    virtual void removeSkeletonNode();
    // From the motion resources' cache, else from copied files. The node is autoreleased, tagged
    // and set up, with the three listeners in place. Null when neither gives one: the motion is
    // then finished, as nothing of it will play.
    virtual engine::SkeletonAnimation* createSkeletonNode();

    virtual std::string getActionName() const { return _actionName; }
    virtual std::string getDataFilePath() const { return _dataFilePath; }
    virtual std::string getTextureAtlasPath() const { return _textureAtlasPath; }
    virtual bool getUpdateAtlasForce() const { return _updateAtlasForce; }
    virtual void setUpdateAtlasForce(bool force) { _updateAtlasForce = force; }
    virtual bool getLoop() const { return _loop; }
    virtual void setLoop(bool loop) { _loop = loop; }
    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual void setCharacterNumber(unsigned int number) { _characterNumber = number; }
    virtual unsigned int getTargetNumber() const { return _targetNumber; }
    virtual void setTargetNumber(unsigned int number) { _targetNumber = number; }
    virtual float getDelay() const { return _delay; }
    virtual void setDelay(float delay) { _delay = delay; }
    virtual bool getWaitFinish() const { return _waitFinish; }
    virtual void setWaitFinish(bool wait) { _waitFinish = wait; }
    virtual engine::ActionInterval* getSkeletonAction() const { return _skeletonAction.get(); }
    virtual engine::Vec2 getSkeletonPosition() const { return _skeletonPosition; }
    virtual void setSkeletonPosition(engine::Vec2 position) { _skeletonPosition = position; }
    virtual engine::Vec2 getSkeletonScale() const { return _skeletonScale; }
    virtual void setSkeletonScale(engine::Vec2 scale) { _skeletonScale = scale; }
    virtual float getSkeletonTimeScale() const { return _skeletonTimeScale; }
    virtual void setSkeletonTimeScale(float timeScale) { _skeletonTimeScale = timeScale; }
    virtual engine::Dictionary* getSetupData() const { return _setupData.get(); }
    virtual BattleCharacter* getCharacterForRemake() const { return _characterForRemake; }
    virtual void setCharacterForRemake(BattleCharacter* character) { _characterForRemake = character; }

    // ---- shared by the subclasses ---------------------------------------------------------------
    // The skeleton node of the cached data of the character number and data file; null on a miss.
    engine::SkeletonAnimation* createSkeletonNodeFromCache() const;
    // Copies the character's files into the battle's temporary folder and reads the node from
    // there; null when the files cannot be had.
    engine::SkeletonAnimation* remakeSkeletonNode() const;
    // Applies the position, scale and time scale that differ from their neutral values.
    void setupSkeletonNode(engine::SkeletonAnimation* node) const;
    void addEventListener(engine::SkeletonAnimation* node);
    // The current entry of the track on the skeleton node; null when none plays.
    engine::TrackEntry* getCurrentTrackEntry(int trackIndex) const;
    // The name of the animation current on the track, or kNoAnimationName.
    std::string getAnimationName(int trackIndex) const;
    void onStartAction(int trackIndex);
    void onEndAction(int trackIndex);
    void onCompleteAction(int trackIndex);
    void onTriggeredEvent(int trackIndex);
    // Replaces the action run on the skeleton node when the motion plays (null clears it).
    void setSkeletonAction(engine::ActionInterval* action);
    // A given node becomes the action node; a given sequence replaces the prepared movement.
    void setActionNodeWithSequence(engine::Node* node, engine::ActionInterval* sequence);
    engine::Node* getActionNode() const { return _actionNode; }
    engine::ActionInterval* getActionNodeSequence() const { return _actionNodeSequence.get(); }

protected:
    // Subclasses fix these at the start of their set-up.
    void setID(MotionID motionId) { _motionId = motionId; }
    void setActionName(const std::string& name) { _actionName = name; }
    void setDataFilePath(const std::string& path) { _dataFilePath = path; }
    void setTextureAtlasPath(const std::string& path) { _textureAtlasPath = path; }

private:
    // True when the animation now current on the track is the one whose end finishes the motion.
    bool isActionNameCurrent(int trackIndex) const;

    MotionID _motionId = 0;
    bool _finished = false;
    std::string _actionName = "default";
    std::string _dataFilePath = "default";
    std::string _textureAtlasPath = "default";
    bool _updateAtlasForce = false;
    bool _loop = false;
    unsigned int _characterNumber = 0;
    unsigned int _targetNumber = 0;
    float _delay = 0.0f;
    bool _waitFinish = true;
    engine::RefPtr<engine::ActionInterval> _skeletonAction;
    engine::Vec2 _skeletonPosition{0.0f, 0.0f};
    engine::Vec2 _skeletonScale{1.0f, 1.0f};
    float _skeletonTimeScale = 1.0f;
    engine::RefPtr<engine::Dictionary> _setupData;
    BattleCharacter* _characterForRemake = nullptr;
    // Added to the played node, which owns it; the motion keeps a reference too, so a node removed
    // by someone else is never reached through a dangling pointer. The destructor detaches the
    // listeners, so a node outliving its motion calls nothing.
    engine::RefPtr<engine::SkeletonAnimation> _skeletonNode;
    engine::Node* _actionNode = nullptr;
    engine::RefPtr<engine::ActionInterval> _actionNodeSequence;
};
