/*
 * Plays one battle effect as a layer. setup() reads a dictionary into fields and keeps a copy of
 * it; execute() then places the layer, and play() attaches it, starts its sound and runs a timer
 * next to an optional action sequence. The timer ends in finish(), which sets the flag that
 * isFinished() reports. setup() has to come before execute(), because the position and the action
 * sequence are read from the kept copy only when the effect plays. The remaining methods look up
 * characters through the shared battle system and convert dictionary values, with a null or
 * default result when something is missing.
 */
#include "Battle/Action/BattleLayerEffect.h"

#include "Battle/Action/ActionSequenceCreator.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"

namespace {

// Walks from the shared system over the layer manager to the stage; a missing link gives null,
// which callers have to check.
BattleStageLayer* stageLayer()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* manager = system ? system->getLayerManager() : nullptr;
    return manager ? manager->getStageLayer() : nullptr;
}

// Accepts a null dictionary, so callers need a single null check for both missing data and a
// missing array.
engine::Array* arrayOf(engine::Dictionary* data, const char* key)
{
    return data ? DataConverter::toArrayObject(data->objectForKey(key)) : nullptr;
}

// Does not check the index; callers compare the array's count first.
float numberAt(engine::Array* array, std::size_t index)
{
    return DataConverter::toFloat(array->getObjectAtIndex(index), 0.0f);
}

} // namespace

BattleLayerEffect::~BattleLayerEffect() = default;

bool BattleLayerEffect::init()
{
    return engine::Layer::init();
}

void BattleLayerEffect::setup(engine::Dictionary* data)
{
    setContentSize(engine::Size(1.0f, 1.0f));
    // Null data leaves everything from an earlier setup() in place, the kept copy included.
    if (data == nullptr) {
        return;
    }
    // Each of these readers leaves its field alone when its key is missing, so the defaults, or
    // the values of an earlier setup(), stay in force.
    applyDelay(data);
    applyDuration(data);
    applyFilePath(data);
    applyWaitFinish(data);
    applySEId(data);
    applySEMappingNo(data);
    applySEDelay(data);
    applySEDuration(data);
    applySEPitch(data);
    applySEPan(data);
    applySEGain(data);
    applyAutoReverse(data);
    applyLayerTag(data);
    applyAnchorPoint(data);
    // A copy, so the caller's later changes to its dictionary do not reach a playing effect.
    _setupData = engine::RefPtr<engine::Dictionary>(data->shallowCopy());
}

void BattleLayerEffect::execute(engine::Node* node)
{
    // An effect with nowhere to play would never finish, and whoever waits for it would wait
    // for ever: it ends at once instead.
    if (node == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, "BattleLayerEffect", "effect %d executed on no node; finished",
                            _id);
        finish();
        return;
    }
    // The position goes to the effect itself, not to the node it plays on, and is set before
    // play() attaches it. Without "PositionXY" the effect stays where it was put.
    applyPosition(_setupData.get(), this);
    play(node);
}

void BattleLayerEffect::executeEmpty()
{
    // Without a node play() goes straight to finish(): no sound, no timer and no action sequence.
    play(nullptr);
}

std::string BattleLayerEffect::getAddLayerName()
{
    return _setupData ? DataConverter::toString(_setupData->objectForKey("AddLayer"), "") : std::string();
}

void BattleLayerEffect::setLayerTag(int tag)
{
    // Zero and negative tags are ignored and keep the earlier tag. Others are stored with the
    // offset added, so a search by tag has to add kLayerTagOffset too.
    if (tag <= 0) {
        return;
    }
    _layerTag = tag + kLayerTagOffset;
    setTag(_layerTag);
}

void BattleLayerEffect::forcedFinish()
{
    // Takes the same path as the timer's end. It also works before the effect has played, when
    // there is no parent to leave, and a second call does no more than the first.
    finish();
}

bool BattleLayerEffect::isFinished()
{
    return _finished;
}

void BattleLayerEffect::play(engine::Node* node)
{
    if (node == nullptr) {
        finish();
        return;
    }
    // An effect played a second time stays where it already is: a node has one parent.
    if (getParent() == nullptr) {
        node->addChild(this);
    }
    playSE();
    // Without a setup() the kept copy is null; the sequence is then null as well and the timer
    // runs alone.
    playFinishCallBack(createCCActionSequence(_setupData.get(), node));
}

void BattleLayerEffect::finish()
{
    _finished = true;
    unscheduleAllCallbacks();
    // finish() is normally called by the timer, so this also cuts off an action sequence that is
    // still under way.
    stopAllActions();
    // Removal stays the last step: the parent may hold the last reference to this effect, so no
    // member may be touched afterwards. With the flag off the finished effect stays attached until
    // someone else removes it.
    if (getParent() != nullptr && _finishedRemoveFlag) {
        removeFromParent();
    }
}

void BattleLayerEffect::playSE()
{
    // Numbers below 1 mean no sound, which covers 0 as well as the -1 that applySEMappingNo()
    // falls back to.
    if (_mappingNoSE < 1) {
        return;
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->soundEffectPlayWithDelayAndMappingNo(_delaySE, _mappingNoSE, _durationSE, _pitchSE, _panSE, _gainSE);
    }
}

void BattleLayerEffect::playFinishCallBack(engine::FiniteTimeAction* action)
{
    // The timer, not the action sequence, decides when the effect ends; a zero or negative
    // duration becomes a delay of zero. The callback holds a plain pointer to this effect, which
    // fits because the effect itself runs the action; a timer run by another node could outlive
    // it.
    engine::FiniteTimeAction* timer =
        engine::Sequence::create(engine::DelayTime::create(_duration > 0.0f ? _duration : 0.0f),
                                 engine::CallFunc::create([this]() { finish(); }));
    if (action == nullptr) {
        runAction(timer);
        return;
    }
    // Both start together. With a duration of 1 second and a sequence of 3 seconds, finish() stops
    // the sequence after 1 second; with a duration of 5 the effect stays for 2 seconds after the
    // sequence has ended.
    runAction(engine::Spawn::create(timer, action));
}

// ---- characters -----------------------------------------------------------------------------------

BattleCharacterLayer* BattleLayerEffect::getCharacterLayer(engine::Dictionary* data)
{
    // The dictionary holds the character object, not its view, so the view is looked up by the
    // character's number. A missing key or an object of another class gives null.
    auto* character = data ? dynamic_cast<BattleCharacter*>(data->objectForKey("character_data")) : nullptr;
    return character ? getCharacterLayer(character->getCharacterNumber()) : nullptr;
}

std::string BattleLayerEffect::getCharacterType(engine::Dictionary* data)
{
    const std::string type = data ? DataConverter::toString(data->objectForKey("CharacterType"), "") : "";
    // The result is the dictionary key under which the number is stored, not the type itself.
    // Anything but "executor", a missing value included, selects the target.
    return type == "executor" ? "executor_number" : "target_number";
}

BattleCharacterLayer* BattleLayerEffect::getCharacterLayer(unsigned int number)
{
    BattleStageLayer* stage = stageLayer();
    return stage ? stage->getCharacterLayerByNo(number) : nullptr;
}

// Asks the data manager rather than the stage, so it gives the character's battle data where
// getCharacterLayer() gives its view.
BattleCharacter* BattleLayerEffect::getCharacterByNumber(unsigned int number)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system ? system->getDataManager() : nullptr;
    return data ? data->getCharacterByNumber(static_cast<int>(number)) : nullptr;
}

engine::Vec2 BattleLayerEffect::getPositionCharacterOverHead(unsigned int number)
{
    BattleCharacterLayer* view = getCharacterLayer(number);
    // The layer's position is the point at the feet, as getPositionCharacterUnderFoot() uses it;
    // the head is taken to be 100 units above, whatever the character's size. Without a view the
    // result is the origin.
    return view ? view->getPosition() + engine::Vec2(0.0f, 100.0f) : engine::Vec2();
}

engine::Vec2 BattleLayerEffect::getPositionCharacterUnderFoot(unsigned int number)
{
    BattleCharacterLayer* view = getCharacterLayer(number);
    return view ? view->getPosition() : engine::Vec2();
}

// The character's size scales the offset but not "PositionXY", and the sum is mirrored in x for
// characters that are not units. With offset (10, 20), size 1.5 and "PositionXY" (5, 0) the shift
// is (15, 30), then (20, 30), and (-20, 30) when mirrored. It is added to the view's position and
// centre.
engine::Vec2 BattleLayerEffect::getPositionCharacterCenter(unsigned int number, const engine::Vec2& offset,
                                                           engine::Dictionary* data)
{
    BattleCharacterLayer* view = getCharacterLayer(number);
    if (view == nullptr || data == nullptr) {
        return engine::Vec2();
    }
    BattleCharacter* character = getCharacterByNumber(number);
    Character* master = character ? character->getCharacterData() : nullptr;
    const float size = master ? master->getSize() : 1.0f;
    engine::Vec2 shift(offset.x * size, offset.y * size);
    if (engine::Array* xy = arrayOf(data, "PositionXY")) {
        shift = shift + convertPositionXY(xy);
    }
    if (!BattleCharacter::isUnitNumber(number)) {
        shift.x = -shift.x;
    }
    return view->getPosition() + view->getCenterPosition() + shift;
}

// ---- conversions ----------------------------------------------------------------------------------

engine::Vec2 BattleLayerEffect::convertPositionXY(engine::Array* array)
{
    // Entries after the second are ignored; a shorter array counts as (0, 0).
    if (array == nullptr || array->count() < 2) {
        return engine::Vec2();
    }
    return engine::Vec2(numberAt(array, 0), numberAt(array, 1));
}

engine::Color4F BattleLayerEffect::convertColorRGBA(engine::Array* array)
{
    // All four parts are needed: an array of three numbers gives opaque white, not its colour with
    // full alpha. The numbers are passed on unscaled.
    if (array == nullptr || array->count() < 4) {
        return engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f);
    }
    return engine::Color4F(numberAt(array, 0), numberAt(array, 1), numberAt(array, 2), numberAt(array, 3));
}

void BattleLayerEffect::convertXYZ(engine::Array* array, float& x, float& y, float& z)
{
    // Leaves the three outputs untouched when the array is too short, so the caller has to give
    // them their defaults beforehand.
    if (array == nullptr || array->count() <= 2) {
        return;
    }
    x = numberAt(array, 0);
    y = numberAt(array, 1);
    z = numberAt(array, 2);
}

void BattleLayerEffect::setParticlePositionTypeOfLayer(const std::string& type, engine::Node* layer)
{
    if (layer == nullptr) {
        return;
    }
    // Any text other than the two below, an empty one included, means free particles.
    engine::ParticleSystem::PositionType positionType = engine::ParticleSystem::PositionType::FREE;
    if (type == "relative") {
        positionType = engine::ParticleSystem::PositionType::RELATIVE;
    } else if (type == "grouped") {
        positionType = engine::ParticleSystem::PositionType::GROUPED;
    }
    // Reaches direct children only; a particle system deeper in the tree keeps its type.
    for (engine::Node* child : layer->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
            particles->setPositionType(positionType);
        }
    }
}

int BattleLayerEffect::getMappingNoSEByAttackAttribute(int attribute)
{
    // The attribute hit sounds are numbered in attribute order.
    return attribute >= 1 && attribute <= 6 ? 1235 + attribute : 0;
}

int BattleLayerEffect::getMappingNoSEByAttackType(int type, int add)
{
    int number = 0;
    // The numbers do not follow the order of the types: 7 comes right after 4, and 6 stands apart.
    // This is why a table is used here and not a sum as for the attributes.
    switch (type) {
    case 1:
        number = 1226;
        break;
    case 2:
        number = 1227;
        break;
    case 3:
        number = 1228;
        break;
    case 4:
        number = 1229;
        break;
    case 5:
        number = -1;
        break;
    case 6:
        number = 1233;
        break;
    case 7:
        number = 1230;
        break;
    case 8:
        number = -1;
        break;
    default:
        number = 0;
        break;
    }
    // A negative addition is ignored: type 2 gives 1228 with an addition of 1 and stays at 1227
    // with -1.
    return add >= 0 ? number + add : number;
}

// ---- set-up keys ----------------------------------------------------------------------------------

void BattleLayerEffect::applyDelay(engine::Dictionary* data)
{
    const float delay = DataConverter::toFloat(data->objectForKey("Delay"), 0.0f);
    // A zero or negative value counts as not given, so data cannot set an earlier delay back to
    // zero. The duration follows the same rule.
    if (delay > 0.0f) {
        _delay = delay;
    }
}

void BattleLayerEffect::applyDuration(engine::Dictionary* data)
{
    const float duration = DataConverter::toFloat(data->objectForKey("Duration"), 0.0f);
    if (duration > 0.0f) {
        _duration = duration;
    }
}

void BattleLayerEffect::applyFilePath(engine::Dictionary* data)
{
    // A key that is present replaces the path even when its text is empty; only a missing key
    // keeps the old one.
    if (engine::Ref* value = data->objectForKey("Filepath")) {
        _filepath = DataConverter::toString(value, "");
    }
}

void BattleLayerEffect::applyWaitFinish(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("WaitFinish")) {
        _waitFinish = DataConverter::toBool(value, false);
    }
}

void BattleLayerEffect::applySEId(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("SE")) {
        _filepathSE = DataConverter::toString(value, "");
    }
}

void BattleLayerEffect::applySEMappingNo(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("SEMappingNo")) {
        _mappingNoSE = DataConverter::toInt(value, -1);
    }
}

void BattleLayerEffect::applySEDelay(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("SEDelay")) {
        _delaySE = DataConverter::toFloat(value, 0.0f);
    }
}

void BattleLayerEffect::applySEDuration(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("SEDuration")) {
        _durationSE = DataConverter::toFloat(value, 0.0f);
    }
}

void BattleLayerEffect::applySEPitch(engine::Dictionary* data)
{
    const float pitch = DataConverter::toFloat(data->objectForKey("SEPitch"), 0.0f);
    // Zero means not given for pitch, pan and gain alike, so the field keeps its earlier value. A
    // gain of 0 in the data therefore does not mute the sound.
    if (pitch != 0.0f) {
        _pitchSE = pitch;
    }
}

void BattleLayerEffect::applySEPan(engine::Dictionary* data)
{
    const float pan = DataConverter::toFloat(data->objectForKey("SEPan"), 0.0f);
    if (pan != 0.0f) {
        _panSE = pan;
    }
}

void BattleLayerEffect::applySEGain(engine::Dictionary* data)
{
    const float gain = DataConverter::toFloat(data->objectForKey("SEGain"), 0.0f);
    if (gain != 0.0f) {
        _gainSE = gain;
    }
}

void BattleLayerEffect::applyAutoReverse(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("AutoReverse")) {
        _autoReverseFlag = DataConverter::toBool(value, false);
    }
}

void BattleLayerEffect::applyLayerTag(engine::Dictionary* data)
{
    if (engine::Ref* value = data->objectForKey("Tag")) {
        setLayerTag(DataConverter::toInt(value, 0));
    }
}

void BattleLayerEffect::applyAnchorPoint(engine::Dictionary* data)
{
    engine::Array* xy = arrayOf(data, "AnchorPointXY");
    if (xy == nullptr) {
        return;
    }
    setAnchorPoint(convertPositionXY(xy));
    // A layer can be set to ignore its anchor when it is placed; switching that off makes the new
    // anchor count for its position.
    ignoreAnchorPointForPosition(false);
}

void BattleLayerEffect::applyPosition(engine::Dictionary* data, engine::Node* node)
{
    engine::Array* xy = arrayOf(data, "PositionXY");
    if (xy == nullptr || node == nullptr) {
        return;
    }
    node->setPosition(convertPositionXY(xy));
}

void BattleLayerEffect::applyScale(engine::Dictionary* data, engine::Node* node)
{
    if (data == nullptr || node == nullptr) {
        return;
    }
    // "Scale" wins over "ScaleXY" when both are present. Either is multiplied with the scale the
    // node already has, so 0.5 on a node scaled by 2 gives 1, and applying the same data twice
    // scales twice.
    if (engine::Ref* value = data->objectForKey("Scale")) {
        const float scale = DataConverter::toFloat(value, 1.0f);
        node->setScale(node->getScaleX() * scale, node->getScaleY() * scale);
        return;
    }
    if (engine::Array* xy = arrayOf(data, "ScaleXY")) {
        // Both entries are needed, as a shorter array converts to (0, 0) and shrinks the node to
        // nothing.
        const engine::Vec2 scale = convertPositionXY(xy);
        node->setScale(node->getScaleX() * scale.x, node->getScaleY() * scale.y);
    }
}

void BattleLayerEffect::applyCamera(engine::Dictionary* data, engine::Node* /*node*/)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Each call replaces the camera kept before.
    _camera = engine::RefPtr<engine::Camera>(
        engine::Camera::createOrthographic(visible.width, visible.height, 1.0f, 1000.0f));
    if (!_camera) {
        return;
    }
    engine::Vec3 eye;
    if (engine::Array* xyz = arrayOf(data, "CameraEyeXYZ")) {
        convertXYZ(xyz, eye.x, eye.y, eye.z);
        _camera->setPosition3D(eye);
    }
    engine::Vec3 look;
    if (engine::Array* xyz = arrayOf(data, "CameraLookXYZ")) {
        convertXYZ(xyz, look.x, look.y, look.z);
        // The three "look" numbers are used as a rotation, not as a point to look at.
        _camera->setRotation3D(look);
    }
    // "CameraUpXYZ" has nothing to turn: the camera is never the one that draws.
}

engine::FiniteTimeAction* BattleLayerEffect::createCCActionSequence(engine::Dictionary* data, engine::Node* node)
{
    engine::Array* steps = arrayOf(data, "CCAction");
    // An effect played on another effect gets no action sequence of its own. Null data also ends
    // here, since arrayOf() then gives null, so the lines below can use the dictionary unchecked.
    if (steps == nullptr || dynamic_cast<BattleLayerEffect*>(node) != nullptr) {
        return nullptr;
    }
    ActionSequenceCreator::OptionalParameter options;
    options.executorNumber = DataConverter::toInt(data->objectForKey("executor_number"), 0);
    options.targetNumber = DataConverter::toInt(data->objectForKey("target_number"), 0);
    // Positions in the steps are flipped in x when the executor is not a unit.
    options.flipPosX = !BattleCharacter::isUnitNumber(static_cast<unsigned int>(options.executorNumber));
    if (BattleCharacterLayer* executor = getCharacterLayer(static_cast<unsigned int>(options.executorNumber))) {
        // Both positions are taken once, when the effect starts; a character that moves later does
        // not change the sequence. Without a view the option keeps its default.
        options.executorPos = executor->getPosition();
    }
    if (BattleCharacterLayer* target = getCharacterLayer(static_cast<unsigned int>(options.targetNumber))) {
        options.targetPos = target->getPosition();
    }
    if (BattleStageLayer* stage = stageLayer()) {
        options.actionFieldSize = stage->getVisibleSizeForFitTop();
    }
    ActionSequenceCreator* creator = ActionSequenceCreator::create();
    return creator ? creator->createSequence(steps, options) : nullptr;
}

void BattleLayerEffect::setupMoveToTargetPoint(const engine::Vec2& from, const engine::Vec2& to, float time)
{
    setPosition(from);
    _targetPos = to;
    // The move is an action of this effect, so finish() stops it too: an effect that ends before
    // `time` has passed does not reach the target point.
    runAction(engine::EaseIn::create(engine::MoveTo::create(time, to), 2.0f));
}

std::string BattleLayerEffect::getDumpExtra() const
{
    // Effect 12 reads " effect=12" while it plays and " effect=12 finished" afterwards.
    return " effect=" + std::to_string(_id) + (_finished ? " finished" : "");
}
