/*
 * Plays a skeletal animation under one node while engine actions move another, normally the
 * executor's layer. The set-up collects numbers, names and settings; execute() waits out the delay
 * and calls play(), which builds a fresh skeleton node from cached data or copied files, starts
 * the animation and then the movement. Listeners on that node report back and finish the motion
 * once the named animation completes or ends. The motion id serves as the tag of the started
 * actions, so stop() and a later play() can find them.
 */
#include "Battle/Action/BattleCharacterMotion.h"

#include "Battle/Action/ActionSequenceCreator.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Resource/MotionResources.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourcesManager.h"
#include "Resource/SpineData.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "BattleCharacterMotion";
// A value of its own, not derived from the size below: half of that height would be 200.
const engine::Vec2 kStageCenterWithoutStage{320.0f, 210.0f};
const engine::Size kStageSizeWithoutStage{640.0f, 400.0f};

BattleStageLayer* stageLayer()
{
    // Each step may be missing, for example outside a battle, so callers must expect null and have
    // a fallback.
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* manager = system ? system->getLayerManager() : nullptr;
    return manager ? manager->getStageLayer() : nullptr;
}

} // namespace

BattleCharacterMotion* BattleCharacterMotion::create()
{
    return create(0);
}

BattleCharacterMotion* BattleCharacterMotion::create(MotionID motionId)
{
    auto* motion = new BattleCharacterMotion();
    motion->init();
    motion->_motionId = motionId;
    motion->autorelease();
    return motion;
}

BattleCharacterMotion::~BattleCharacterMotion()
{
    removeSkeletonNode();
}

bool BattleCharacterMotion::init()
{
    return true;
}

// ---- set-up ------------------------------------------------------------------------------------

void BattleCharacterMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                  engine::Dictionary* settings)
{
    _characterNumber = executor ? executor->getTargetCharacterNumber() : 0;
    // The table's name replaces an action name set before this call; only "ActionName" in the
    // settings overrides it afterwards.
    _actionName = BattleCharacterMotionCreator::getMotionName(_motionId);
    if (target) {
        _targetNumber = target->getTargetCharacterNumber();
        setExecutorZOrderToTarget(settings, executor, target);
    }
    // Held as a plain pointer, without a reference: the node has to live as long as this motion
    // may play or stop on it.
    _actionNode = executor;
    // Without settings the numbers, the name and the action node are set all the same, and the
    // other members keep their values.
    if (!settings) {
        return;
    }
    if (engine::Ref* delay = settings->objectForKey("Delay")) {
        // The current value goes in as the fallback, as it does for the two flags below, so what a
        // subclass fixed beforehand can stand.
        _delay = DataConverter::toNumber(delay, _delay);
    }
    // Only a real boolean switches the after-images: a text here is a data mistake, not a wish.
    if (auto* spectrum = dynamic_cast<engine::Bool*>(settings->objectForKey("Spectrum")); spectrum && executor) {
        executor->setSpectrumEnable(spectrum->getValue());
    }
    _waitFinish = DataConverter::toBool(settings->objectForKey("WaitFinish"), _waitFinish);
    const std::pair<const char*, std::string*> texts[] = {
        {"ActionName", &_actionName},
        {"MotionFilePath", &_dataFilePath},
        {"MotionTexturePath", &_textureAtlasPath},
    };
    for (const auto& [key, member] : texts) {
        // An entry that is missing or not a text leaves its member as it was.
        if (auto* text = dynamic_cast<engine::String*>(settings->objectForKey(key))) {
            *member = text->getString();
        }
    }
    _loop = DataConverter::toBool(settings->objectForKey("MotionLoopFlag"), _loop);
    // Set on every run with settings, so a time scale given earlier is lost, even when
    // "MotionSpeed" is missing and the result is 1.
    _skeletonTimeScale = getMotionTimeScaleFromData(settings);
    // play() reads "CCAction" from this copy when it has no prepared sequence.
    engine::Dictionary* copy = engine::Dictionary::create();
    DataConverter::copyDictionary(settings, copy, false);
    _setupData = copy;
}

float BattleCharacterMotion::getMotionTimeScaleFromData(engine::Dictionary* settings) const
{
    if (!settings) {
        return 1.0f;
    }
    const float speed = DataConverter::toNumber(settings->objectForKey("MotionSpeed"), 1.0f);
    // The limit itself does not count: 0.5 is kept, while 0.1, 0 and negative speeds all become 1.
    return speed > kMinimumTimeScale ? speed : 1.0f;
}

engine::Vec2 BattleCharacterMotion::getDistanceToTargetWithData(engine::Dictionary* settings, engine::Vec2 offset) const
{
    if (!settings) {
        return offset;
    }
    // Each part is replaced on its own: offset (50, 10) with only "DistanceTargetX" = 80 becomes
    // (80, 10).
    offset.x = DataConverter::toNumber(settings->objectForKey("DistanceTargetX"), offset.x);
    offset.y = DataConverter::toNumber(settings->objectForKey("DistanceTargetY"), offset.y);
    return offset;
}

void BattleCharacterMotion::setExecutorZOrderToTarget(engine::Dictionary* settings, BattleCharacterLayer* executor,
                                                      BattleCharacterLayer* target) const
{
    if (!settings || !executor || !target) {
        return;
    }
    if (DataConverter::toBool(settings->objectForKey("SetTargetZOrder"), false)) {
        executor->setZOrderByTarget(target);
    }
}

engine::Vec2 BattleCharacterMotion::getStageCenter() const
{
    BattleStageLayer* stage = stageLayer();
    if (!stage) {
        return kStageCenterWithoutStage;
    }
    const engine::Size size = stage->getVisibleSizeForFitTop();
    return {size.width * 0.5f, size.height * 0.5f};
}

engine::Size BattleCharacterMotion::getStageSize() const
{
    BattleStageLayer* stage = stageLayer();
    return stage ? stage->getVisibleSizeForFitTop() : kStageSizeWithoutStage;
}

engine::ActionInterval* BattleCharacterMotion::createCCActionSequence(engine::Dictionary* settings) const
{
    engine::Array* steps = settings ? DataConverter::toArrayObject(settings->objectForKey("CCAction")) : nullptr;
    if (!steps) {
        return nullptr;
    }
    BattleStageLayer* stage = stageLayer();
    const auto positionOf = [stage](unsigned int number) {
        BattleCharacterLayer* view = stage ? stage->getCharacterLayerByNo(number) : nullptr;
        // A character without a layer, or a missing stage, counts as standing at the origin.
        return view ? view->getPosition() : engine::Vec2(0.0f, 0.0f);
    };
    ActionSequenceCreator::OptionalParameter options;
    // Enemies stand on the other side of the stage, so the same data runs mirrored for them.
    options.flipPosX = !BattleCharacter::isUnitNumber(_characterNumber);
    options.executorNumber = static_cast<int>(_characterNumber);
    options.targetNumber = static_cast<int>(_targetNumber);
    options.executorPos = positionOf(_characterNumber);
    options.targetPos = positionOf(_targetNumber);
    options.actionFieldSize = getStageSize();
    ActionSequenceCreator* creator = ActionSequenceCreator::create();
    return creator ? creator->createSequence(steps, options) : nullptr;
}

// ---- playing -----------------------------------------------------------------------------------

void BattleCharacterMotion::execute(engine::Node* node)
{
    if (!node) {
        return;
    }
    // This also cancels an earlier execute() still waiting on the node, so two delayed plays never
    // overlap there. It stops actions of others on the node as well.
    node->stopAllActions();
    // The motion stays alive until the call has run, even when its holder lets it go meanwhile.
    engine::RefPtr<BattleCharacterMotion> self(this);
    // The wait is itself an action of the node: if the node's actions are stopped before the delay
    // is over, play() is not called.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(_delay, 0.0f)),
                                             engine::CallFunc::create([self, node] { self->play(node); })));
}

void BattleCharacterMotion::executeAndPlay(engine::Node* node)
{
    play(node);
}

void BattleCharacterMotion::play(engine::Node* node)
{
    if (!node) {
        return;
    }
    const std::string name = _actionName;
    const bool loop = _loop;
    // Everything below the node goes first, so it stays empty when no skeleton can be built.
    node->removeAllChildren();
    engine::SkeletonAnimation* skeleton = createSkeletonNode();
    if (!skeleton) {
        return;
    }
    node->addChild(skeleton);
    skeleton->setAnimation(0, name, loop);
    // The tag is set before the action runs so that stop() can find it by the motion id.
    if (_skeletonAction) {
        _skeletonAction->setTag(_motionId);
        skeleton->stopActionByTag(_motionId);
        skeleton->runAction(_skeletonAction.get());
    }
    // The skeleton plays even without an action node; only the movement is left out.
    if (!_actionNode) {
        return;
    }
    // A sequence given through setActionNodeWithSequence() wins over the settings. One built from
    // the settings is not stored, so each play takes the characters' positions of that moment.
    engine::RefPtr<engine::ActionInterval> sequence = _actionNodeSequence;
    if (!sequence) {
        sequence = createCCActionSequence(_setupData.get());
    }
    if (!sequence) {
        return;
    }
    sequence->setTag(_motionId);
    // Ends the movement of an earlier play with the same id, which would otherwise run against the
    // new one. Movements with other tags go on.
    _actionNode->stopActionByTag(_motionId);
    _actionNode->runAction(sequence.get());
}

void BattleCharacterMotion::finish()
{
    // Nothing in this class clears the flag again, so a motion played a second time already counts
    // as finished.
    _finished = true;
}

void BattleCharacterMotion::stop()
{
    // Only the tagged action stops. The skeleton node stays in place with its listeners, so its
    // animation can still finish the motion.
    if (_skeletonNode) {
        _skeletonNode->stopActionByTag(_motionId);
    }
    if (_actionNode) {
        _actionNode->stopActionByTag(_motionId);
    }
    _skeletonAction.reset();
    _actionNodeSequence.reset();
    // With the copy gone, a later play() has no "CCAction" to build a movement from.
    _setupData.reset();
}

void BattleCharacterMotion::reverseX()
{
    // Works on the present node only: before play() it does nothing, and a replay starts from the
    // stored scale again. Two calls cancel out, as 1 becomes -1 and then 1.
    if (_skeletonNode) {
        _skeletonNode->setScaleX(-_skeletonNode->getScaleX());
    }
}

void BattleCharacterMotion::reverseY()
{
    if (_skeletonNode) {
        _skeletonNode->setScaleY(-_skeletonNode->getScaleY());
    }
}

void BattleCharacterMotion::removeSkeletonNode()
{
    if (!_skeletonNode) {
        return;
    }
    // The node may outlive this motion in someone else's hands; it must not call back into it.
    _skeletonNode->setStartListener(nullptr);
    _skeletonNode->setEndListener(nullptr);
    _skeletonNode->setCompleteListener(nullptr);
    if (_skeletonNode->getParent()) {
        _skeletonNode->removeFromParent();
    }
    _skeletonNode.reset();
}

// ---- the skeleton node -------------------------------------------------------------------------

engine::SkeletonAnimation* BattleCharacterMotion::createSkeletonNode()
{
    // The cache comes first because the other way copies and reads files.
    engine::SkeletonAnimation* skeleton = createSkeletonNodeFromCache();
    if (!skeleton) {
        skeleton = remakeSkeletonNode();
    }
    if (!skeleton) {
        // Nothing will play, so nothing is left to wait for: an owner waiting for the end (a task
        // without a duration) would otherwise hold the battle for ever.
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no skeleton for the character %u from \"%s\"",
                            _characterNumber, _dataFilePath.c_str());
        finish();
        return nullptr;
    }
    // A motion played again replaces its earlier node, which must stop reporting to it.
    removeSkeletonNode();
    _skeletonNode = skeleton;
    skeleton->setTag(kSkeletonNodeTag);
    setupSkeletonNode(skeleton);
    // The listeners are in place before play() sets the animation, so they do not miss its start.
    addEventListener(skeleton);
    return skeleton;
}

engine::SkeletonAnimation* BattleCharacterMotion::createSkeletonNodeFromCache() const
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    MotionResources* cache = resources ? resources->getMotionResources() : nullptr;
    if (!cache) {
        return nullptr;
    }
    std::shared_ptr<const engine::SkeletonData> data = cache->getSkeletonData(_characterNumber, _dataFilePath);
    if (!data) {
        return nullptr;
    }
    // The node shares the cached data; the cache keeps its own hold on it.
    return engine::SkeletonAnimation::createWithData(data);
}

engine::SkeletonAnimation* BattleCharacterMotion::remakeSkeletonNode() const
{
    // Files are looked up in a folder numbered after the character, unless a character for
    // remaking is set.
    int folder = static_cast<int>(_characterNumber);
    if (_characterForRemake) {
        MotionResourcesCreator* creator = MotionResourcesCreator::create();
        if (!creator) {
            return nullptr;
        }
        // The folder number must be forced before the copy, since the paths below look for the
        // files in that folder.
        creator->setForcingUseCharacterDirNumber(kRemakeCharacterDirNumber);
        engine::Array* characters = engine::Array::create();
        characters->addObject(_characterForRemake);
        creator->copyCharacterMotionFiles(characters);
        folder = kRemakeCharacterDirNumber;
    } else {
        Battle::System* system = Battle::System::sharedSystem();
        BattleDataManager* data = system ? system->getDataManager() : nullptr;
        BattleCharacter* character = data ? data->getCharacterByNumber(static_cast<int>(_characterNumber)) : nullptr;
        // Without battle data nothing is copied, but files already in the folder are still used.
        if (character) {
            data->copyCharacterAtlasFiles(character);
            data->copyCharacterMotionFiles(character, false);
        }
    }
    const std::string skeletonFile = SpineData::relativePathInFolder(folder, _dataFilePath);
    const std::string atlasFile = SpineData::relativePathInFolder(folder, _textureAtlasPath);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // No copy result is checked above; whether both files exist decides here, and one alone is not
    // enough.
    if (!files->isFileExist(skeletonFile) || !files->isFileExist(atlasFile)) {
        return nullptr;
    }
    return engine::SkeletonAnimation::createWithFile(skeletonFile, atlasFile, 1.0f);
}

void BattleCharacterMotion::setupSkeletonNode(engine::SkeletonAnimation* node) const
{
    if (!node) {
        return;
    }
    if (_skeletonPosition != engine::Vec2(0.0f, 0.0f)) {
        node->setPosition(_skeletonPosition);
    }
    if (_skeletonScale != engine::Vec2(1.0f, 1.0f)) {
        node->setScaleX(_skeletonScale.x);
        node->setScaleY(_skeletonScale.y);
    }
    // Here the limit itself counts: 0.1 is applied, while a smaller value leaves the node at its
    // own speed.
    if (_skeletonTimeScale >= kMinimumTimeScale) {
        node->setTimeScale(_skeletonTimeScale);
    }
}

void BattleCharacterMotion::addEventListener(engine::SkeletonAnimation* node)
{
    if (!node) {
        return;
    }
    // Plain pointers: the listeners are detached before this motion goes (removeSkeletonNode).
    node->setStartListener([this](int track, engine::TrackEntry*) { onStartAction(track); });
    node->setEndListener([this](int track, engine::TrackEntry*) { onEndAction(track); });
    node->setCompleteListener([this](int track, engine::TrackEntry*) { onCompleteAction(track); });
}

engine::TrackEntry* BattleCharacterMotion::getCurrentTrackEntry(int trackIndex) const
{
    return _skeletonNode ? _skeletonNode->getCurrent(trackIndex) : nullptr;
}

std::string BattleCharacterMotion::getAnimationName(int trackIndex) const
{
    engine::TrackEntry* entry = getCurrentTrackEntry(trackIndex);
    return entry ? entry->getAnimationName() : kNoAnimationName;
}

bool BattleCharacterMotion::isActionNameCurrent(int trackIndex) const
{
    // With nothing playing, the placeholder name is compared and does not match, so a callback on
    // an empty track finishes nothing.
    return getAnimationName(trackIndex) == _actionName;
}

void BattleCharacterMotion::onStartAction(int /*trackIndex*/)
{
}

void BattleCharacterMotion::onEndAction(int trackIndex)
{
    // The runtime ends an entry while it is still current, so this names the entry that ends.
    if (isActionNameCurrent(trackIndex)) {
        // Unlike completion, this does not look at the finished flag. A loop that finished after
        // its first pass comes here again when it ends, so an override of finish() must bear
        // repeated calls.
        finish();
    }
}

void BattleCharacterMotion::onCompleteAction(int trackIndex)
{
    // A loop completes after every pass; the flag lets only the first one through.
    if (!_finished && isActionNameCurrent(trackIndex)) {
        finish();
    }
}

void BattleCharacterMotion::onTriggeredEvent(int /*trackIndex*/)
{
}

void BattleCharacterMotion::setSkeletonAction(engine::ActionInterval* action)
{
    _skeletonAction = action;
}

void BattleCharacterMotion::setActionNodeWithSequence(engine::Node* node, engine::ActionInterval* sequence)
{
    // Null leaves the present value, so either part can be given alone. The set-up puts the
    // executor back as action node, so another node must be given after it; a prepared sequence
    // survives the set-up.
    if (node) {
        _actionNode = node;
    }
    if (sequence) {
        _actionNodeSequence = sequence;
    }
}
