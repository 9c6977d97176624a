/*
 * Presents one unit on an animated layout while the battle loads. The set-up methods fill a unit
 * record, load the layout, register this layer as the delegate of its animation manager and hand
 * the record over. The record's type then prefixes the timeline names, and the manager's
 * completion call sets the flags that isFinishedAction() reports. A timeline that cannot be played
 * sets its flag directly, so a faulty layout does not block the wait.
 */
#include "Battle/Loading/BattleLoadingIntroductionLayer.h"

#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Loading/CCBBattleLoadingIntroduction.h"
#include "Core/Json/KWJSON.h"

#include "engine/json/JsonNode.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kTag = "BattleLoadingIntroductionLayer";

using UnitInfo = BattleLoadingIntroductionLayer::UnitInfo;

// Fills a record for the first presentation, with the first command fixed to "FIGHT". The entries
// below pass an empty text for a command the unit lacks.
UnitInfo typeOne(int cardId, int rarity, int attribute, const char* name, const char* skillName, const char* skillText,
                 const char* command2, const char* command3, const char* command4, const char* message)
{
    UnitInfo info;
    info.cardId = cardId;
    info.rarity = rarity;
    info.attribute = attribute;
    info.type = "type1";
    info.name = name;
    info.skillName = skillName;
    info.skillText = skillText;
    info.command1 = "FIGHT";
    info.command2 = command2;
    info.command3 = command3;
    info.command4 = command4;
    info.message = message;
    return info;
}

// The second presentation shows only name, picture and description; the other texts are fillers.
UnitInfo typeTwo(int cardId, int rarity, int attribute, const char* name, const char* message)
{
    UnitInfo info = typeOne(cardId, rarity, attribute, name, "None", "None", "None", "None", "None", message);
    // The type is overwritten after typeOne() has set it; it selects the "type2_start" and
    // "type2_finish" timelines.
    info.type = "type2";
    return info;
}

} // namespace

BattleLoadingIntroductionLayer::BattleLoadingIntroductionLayer() = default;

BattleLoadingIntroductionLayer::~BattleLoadingIntroductionLayer()
{
    // The animation manager may outlive this layer, so its pointer back is cleared. The comparison
    // leaves a delegate set by someone else in place.
    if (_introduction && _introduction->getCCBAnimationManager() != nullptr &&
        _introduction->getCCBAnimationManager()->getDelegate() == this) {
        _introduction->getCCBAnimationManager()->setDelegate(nullptr);
    }
}

CCBBattleLoadingIntroduction* BattleLoadingIntroductionLayer::getCCBIntroduction() const
{
    return _introduction.get();
}

bool BattleLoadingIntroductionLayer::setupWithJSON(KWJSON* json, const engine::Size& size)
{
    KWJSON* character = json ? json->getArrayByKey("loading_character") : nullptr;
    // Only a JSON object can describe a unit. A list or a plain value gives false, which lets the
    // host fall back to the loading picture.
    if (character == nullptr || !character->getJsonData() ||
        character->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
        return false;
    }
    setupWithUnitInfo(createUnitInfoWithJSON(character), size);
    // True means that the document names a unit, not that the layout was loaded; without a layout
    // the animations count as finished.
    return true;
}

void BattleLoadingIntroductionLayer::setupForDemo(const engine::Size& size)
{
    setupWithUnitInfo(createUnitInfoDemo(), size);
}

void BattleLoadingIntroductionLayer::setupWithUnitInfo(const UnitInfo& info, const engine::Size& size)
{
    // The list is emptied first, so it holds exactly one record and front() is the unit just
    // given.
    _unitsInfo.clear();
    _unitsInfo.push_back(info);
    setContentSize(size);
    setPosition(engine::Vec2::ZERO);
    // The layout must exist before the record is handed to it, so these two calls keep this order.
    initSubLayers();
    setupIntroductionLayer();
}

void BattleLoadingIntroductionLayer::initSubLayers()
{
    CCBBattleLoadingIntroduction* introduction = CCBBattleLoadingIntroduction::createFromCcbi();
    // When the layout cannot be loaded, one held from an earlier set-up stays in place.
    if (introduction == nullptr) {
        return;
    }
    // Registered before any timeline is played, since the completion call is what sets the
    // finished flags.
    if (engine::AnimationManager* manager = introduction->getCCBAnimationManager()) {
        manager->setDelegate(this);
    }
    if (_introduction) {
        _introduction->removeFromParent();
    }
    addChild(introduction);
    _introduction = introduction;
}

void BattleLoadingIntroductionLayer::setupIntroductionLayer()
{
    if (!_introduction || _unitsInfo.empty()) {
        return;
    }
    // Kept apart from the record because both the timeline names and the completion check are
    // built from it.
    _introductionType = _unitsInfo.front().type;
    _introduction->setup(_unitsInfo.front());
}

void BattleLoadingIntroductionLayer::playStartAction()
{
    // When nothing can be played no completion call will come, so the flag is set here; otherwise
    // completedAnimationSequenceNamed() sets it.
    if (!playTypeTimeline("_start")) {
        _startAnimationCompleted = true;
    }
}

void BattleLoadingIntroductionLayer::playFinishAction()
{
    if (!playTypeTimeline("_finish")) {
        _finishAnimationCompleted = true;
    }
}

// Joins type and suffix, so "type1" with "_start" plays "type1_start". It returns false when there
// is no layout, no animation manager or no timeline of that name, and the caller then marks the
// animation as finished.
bool BattleLoadingIntroductionLayer::playTypeTimeline(const char* suffix)
{
    const std::string name = _introductionType + suffix;
    engine::AnimationManager* manager = _introduction ? _introduction->getCCBAnimationManager() : nullptr;
    if (manager == nullptr) {
        engine::Log::warning(kTag, "no introduction layout to play \"" + name + "\"; counted as finished");
        return false;
    }
    // The type can come from the document, so a name the layout does not have is possible and is
    // checked before playing.
    if (manager->getSequenceNamed(name) == nullptr) {
        engine::Log::warning(kTag, "the introduction layout has no timeline \"" + name + "\"; counted as finished");
        return false;
    }
    _introduction->playTimeline(name);
    return true;
}

bool BattleLoadingIntroductionLayer::isFinishedAction(int actionId)
{
    // Tested before the stage check, so an id other than these two is reported as unfinished even
    // off the stage.
    if (actionId != BattleDataSettingLayer::ACTION_ID_START && actionId != BattleDataSettingLayer::ACTION_ID_FINISH) {
        return false;
    }
    // Off the stage a timeline makes no progress and onExit() has cleared the delegate, so waiting
    // for the flag could last for ever.
    if (!isRunning()) {
        return true;
    }
    return actionId == BattleDataSettingLayer::ACTION_ID_START ? _startAnimationCompleted : _finishAnimationCompleted;
}

void BattleLoadingIntroductionLayer::updateLayer(float /*seconds*/)
{
    engine::Label* line = _introduction ? _introduction->getNowLoading() : nullptr;
    if (line == nullptr) {
        return;
    }
    // Counts updates rather than seconds, and only while there is a label to write to.
    ++_elapsedFrameCount;
    line->setString(createLoadingLine(_elapsedFrameCount));
}

void BattleLoadingIntroductionLayer::onExit()
{
    BattleDataSettingLayerBase::onExit();
    // Completion calls are cut off once the layer has left the stage; from then on
    // isFinishedAction() answers from isRunning().
    if (_introduction && _introduction->getCCBAnimationManager() != nullptr) {
        _introduction->getCCBAnimationManager()->setDelegate(nullptr);
    }
}

// Called by the animation manager with the name of the timeline that ended. Names other than the
// two built from the current type are ignored, so other timelines of the layout do not end a wait.
void BattleLoadingIntroductionLayer::completedAnimationSequenceNamed(const char* name)
{
    if (name == nullptr) {
        return;
    }
    if (_introductionType + "_start" == name) {
        _startAnimationCompleted = true;
    } else if (_introductionType + "_finish" == name) {
        _finishAnimationCompleted = true;
    }
}

UnitInfo BattleLoadingIntroductionLayer::createUnitInfoWithJSON(KWJSON* json)
{
    UnitInfo info;
    if (json == nullptr) {
        return info;
    }
    // Each field passes its present value as the fallback, so a key missing from the document
    // keeps the default of a new record.
    info.cardId = json->getIntegerByKey("m_card_id", info.cardId);
    info.rarity = json->getIntegerByKey("rare", info.rarity);
    info.attribute = json->getIntegerByKey("attribute", info.attribute);
    info.type = json->getStringByKey("type", info.type.c_str());
    info.name = json->getStringByKey("name", info.name.c_str());
    info.skillName = json->getStringByKey("skill_name", info.skillName.c_str());
    info.skillText = json->getStringByKey("skill_text", info.skillText.c_str());
    info.command1 = json->getStringByKey("command1", info.command1.c_str());
    info.command2 = json->getStringByKey("command2", info.command2.c_str());
    info.command3 = json->getStringByKey("command3", info.command3.c_str());
    info.command4 = json->getStringByKey("command4", info.command4.c_str());
    info.message = json->getStringByKey("message", info.message.c_str());
    return info;
}

UnitInfo BattleLoadingIntroductionLayer::createUnitInfoDemo()
{
    // The random number is below 1, so the pick runs from 1 to 100: 0.375 gives 1 + 37 = 38. The
    // remainder then selects the entry.
    const int pick = std::min(100, 1 + static_cast<int>(platformRandom() * 100.0));
    return demoEntry(pick % kDemoEntryCount);
}

UnitInfo BattleLoadingIntroductionLayer::demoEntry(int entry)
{
    switch (entry) {
    case 1:
        return typeOne(20312, 2, 2, "Marsh Hound", "Bog Bite", "Bites one enemy and slows it.", "Howl", "", "",
                       "It tracks prey through the fog.");
    case 2:
        return typeOne(30233, 3, 3, "Ember Knight", "Cinder Edge", "A burning slash at one enemy.", "Guard",
                       "Flame Wall", "", "Sworn to the last hearth.");
    case 3:
        return typeOne(40034, 4, 4, "Gale Archer", "Storm Volley", "Arrows fall on every enemy.", "Aim", "Swift Shot",
                       "Tailwind", "Never misses twice.");
    case 4:
        return typeOne(50075, 5, 5, "Dawn Cleric", "Morning Prayer", "Heals every ally.", "Mend", "Ward", "Smite",
                       "Her lantern never goes out.");
    case 5:
        return typeOne(60375, 5, 6, "Night Warden", "Umbral Lance", "Pierces one enemy twice.", "Shadow Step", "Veil",
                       "Eclipse", "Keeper of the hollow's gate.");
    case 6:
        return typeTwo(2012, 5, 6, "The Hollow Queen", "She rules where the dusk never lifts.");
    case 7:
        return typeTwo(11, 5, 5, "Sunlit Paladin", "A shield raised for every lost traveller.");
    case 8:
        return typeTwo(28, 5, 1, "Old Root", "The oldest tree of the hollow remembers all.");
    case 9:
        return typeTwo(2021, 4, 4, "Wind Dancer", "She moves before the storm does.");
    case 10:
        return typeTwo(2032, 1, 1, "Moss Sprite", "Small, green and very curious.");
    // A remainder of 0 lands here, as does any number without a case, so a complete record is
    // returned for every input.
    default:
        return typeOne(10011, 1, 1, "Forest Scout", "Quick Step", "Acts again sooner.", "Dash", "", "",
                       "The first to see the enemy.");
    }
}
