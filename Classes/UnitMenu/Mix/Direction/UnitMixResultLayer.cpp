/*
 * Shows what a training gained as a chain of timelines, each completion choosing the next. onEnter
 * fills labels, pictures and gauge from the running scene's record and plays start; then the gauge
 * runs, and each time it is full onGaugeMax shows one level and plays levelup, after which the
 * gauge runs again. At the gauge's end nextRise plays one skillup per skill level, then either
 * levelmaxup and end or end alone, which leads to the closing loop. A failed training goes from
 * start_failed straight to loop_failed. _levelUpsShown and _skillUpsShown carry the progress
 * between the callbacks.
 */
#include "UnitMenu/Mix/Direction/UnitMixResultLayer.h"

#include "Battle/Result/Base/BRStartLayer.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilder.h"
#include "UnitMenu/Mix/Direction/UnitMixMaterialLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixResultLayerLoader.h"
#include "UnitMenu/Mix/Direction/UnitMixScene.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cstdlib>

// The order must be that of LabelId: onAssignMember binds name i into _labels[i], and the columns
// of a row are reached by counting on from its first label. Before, After, Plus and Up therefore
// stand together in this order; skillLvMaxLabel is the one label outside such a row.
const std::array<const char*, UnitMixResultLayer::LABEL_COUNT> UnitMixResultLayer::kLabelNames = {
    "lvMaxBeforeLabel",   "lvMaxAfterLabel",    "lvMaxPlusLabel",     "lvMaxUpLabel",      "lvBeforeLabel",
    "lvAfterLabel",       "lvPlusLabel",        "lvUpLabel",          "skillLvMaxLabel",   "skillLvBeforeLabel",
    "skillLvAfterLabel",  "skillLvPlusLabel",   "skillLvUpLabel",     "hpBeforeLabel",     "hpAfterLabel",
    "hpPlusLabel",        "hpUpLabel",          "strBeforeLabel",     "strAfterLabel",     "strPlusLabel",
    "strUpLabel",         "defBeforeLabel",     "defAfterLabel",      "defPlusLabel",      "defUpLabel",
    "recoverBeforeLabel", "recoverAfterLabel",  "recoverPlusLabel",   "recoverUpLabel",    "agiBeforeLabel",
    "agiAfterLabel",      "agiPlusLabel",       "agiUpLabel"};

namespace {

// The eight labels that flash a rise while it happens.
constexpr UnitMixResultLayer::LabelId kPlusLabels[] = {
    UnitMixResultLayer::LV_PLUS,  UnitMixResultLayer::LV_MAX_PLUS, UnitMixResultLayer::SKILL_LV_PLUS,
    UnitMixResultLayer::STR_PLUS, UnitMixResultLayer::HP_PLUS,     UnitMixResultLayer::DEF_PLUS,
    UnitMixResultLayer::RECOVER_PLUS, UnitMixResultLayer::AGI_PLUS};

// A value row: its first label (Before; After, Plus and Up follow) and the entry's value.
struct StatRow {
    UnitMixResultLayer::LabelId before;
    // Pointers to members, so that one loop can read each of the five values from an entry.
    int UnitMixData::lvData::*value;
    int UnitMixData::lvData::*rise;
};

// The names differ between the two sides: atk goes to the STR row, re to RECOVER and spd to AGI.
constexpr StatRow kStatRows[] = {
    {UnitMixResultLayer::HP_BEFORE, &UnitMixData::lvData::hp, &UnitMixData::lvData::hpUp},
    {UnitMixResultLayer::STR_BEFORE, &UnitMixData::lvData::atk, &UnitMixData::lvData::atkUp},
    {UnitMixResultLayer::DEF_BEFORE, &UnitMixData::lvData::def, &UnitMixData::lvData::defUp},
    {UnitMixResultLayer::RECOVER_BEFORE, &UnitMixData::lvData::re, &UnitMixData::lvData::reUp},
    {UnitMixResultLayer::AGI_BEFORE, &UnitMixData::lvData::spd, &UnitMixData::lvData::spdUp},
};

// HP_BEFORE with column 2 gives HP_PLUS. The row must be given by its Before label, or the result
// falls into another row.
UnitMixResultLayer::LabelId offset(UnitMixResultLayer::LabelId row, int column)
{
    return static_cast<UnitMixResultLayer::LabelId>(static_cast<int>(row) + column);
}

constexpr int kAfter = 1;
constexpr int kPlus = 2;
constexpr int kUp = 3;

} // namespace

UnitMixResultLayer::~UnitMixResultLayer()
{
    for (engine::Label*& label : _labels) {
        releaseMember(label);
    }
    releaseMember(_bgNode);
    releaseMember(_circleNode);
    releaseMember(_unitSprite);
    releaseMember(_unitEffectSprite);
    releaseMember(_successSprite);
    releaseMember(_lvMaxSprite);
    if (_expBar != nullptr) {
        // The gauge lives on if something else holds it, so its pointer back to this layer is cut
        // before the release.
        _expBar->setDelegate(nullptr);
    }
    releaseMember(_expBar);
}

UnitMixResultLayer* UnitMixResultLayer::createFromCcbi()
{
    // Lives until the return expression is done, and so covers the whole read of the layout.
    BRStartLayer::GaugeLoaderScope gauge;
    return readFromCcbi<UnitMixResultLayer>(kLayoutFile, kLoaderName, UnitMixResultLayerLoader::create());
}

engine::CallFuncHandler UnitMixResultLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                      const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "onCircleStart") {
        // This handler and those below capture a bare this, so they may be called only while the
        // layer lives.
        return [this](engine::Node*) { onCircleStart(); };
    }
    if (selectorName == "onCallbackSkillPlus") {
        return [this](engine::Node*) { onCallbackSkillPlus(); };
    }
    if (selectorName == "onCallbackUp") {
        return [this](engine::Node*) { onCallbackUp(); };
    }
    if (selectorName == "onCallbackLvMaxPlus") {
        return [this](engine::Node*) { onCallbackLvMaxPlus(); };
    }
    return {};
}

bool UnitMixResultLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    for (std::size_t i = 0; i < kLabelNames.size(); ++i) {
        if (memberName == kLabelNames[i]) {
            return BattleResultMember::bind(_labels[i], node, memberName);
        }
    }
    // Pairs a layout name with the address of the member pointer, so the loop binds into the field
    // itself.
    struct NodeMember {
        const char* name;
        engine::Node** member;
    };
    for (const NodeMember& member : {NodeMember{"bgNode", &_bgNode}, NodeMember{"circleNode", &_circleNode}}) {
        if (memberName == member.name) {
            return BattleResultMember::bind(*member.member, node, memberName);
        }
    }
    struct SpriteMember {
        const char* name;
        engine::Sprite** member;
    };
    for (const SpriteMember& member :
         {SpriteMember{"unitSprite", &_unitSprite}, SpriteMember{"unitEffectSprite", &_unitEffectSprite},
          SpriteMember{"successSprite", &_successSprite}, SpriteMember{"lvMaxSprite", &_lvMaxSprite}}) {
        if (memberName == member.name) {
            return BattleResultMember::bind(*member.member, node, memberName);
        }
    }
    if (memberName == "expBar") {
        return BattleResultMember::bind(_expBar, node, memberName);
    }
    return false;
}

// Looked up on each call and not kept. Callers must expect null, which comes when the running
// scene is not a UnitMixScene or has no record.
const UnitMixData* UnitMixResultLayer::data()
{
    auto* scene = dynamic_cast<UnitMixScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getData() : nullptr;
}

UnitMixData::lvData UnitMixResultLayer::entryOf(const UnitMixData& data, int level)
{
    return data.getLvData(level);
}

// ---- set-up -----------------------------------------------------------------------------------

void UnitMixResultLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    const UnitMixData* d = data();
    // Without a record nothing is filled in and no timeline is started from here.
    if (d == nullptr) {
        return;
    }
    setupParentBG(*d);
    setupParentCircle();
    setupUnitImage(*d);
    setupExpBar(*d);
    setupSuccessImage(*d);
    // LV_NOW is the first level of the table, so this entry holds the values from before the
    // training.
    const UnitMixData::lvData before = entryOf(*d, d->getLvNow());
    switchVisibleOnWhetherLevelMax(before);
    setStringOnBeforeLvLabels(*d);
    setStringOnBeforeParamLabels(before);
    setEmptyOnPlusLabels();
    runTimeline(d->getIsSuccess() != 0 ? "start" : "start_failed");
}

void UnitMixResultLayer::onExit()
{
    // Cut before the base's exit, so the gauge no longer calls into a layer that is leaving the
    // stage. setupExpBar sets it again on the next enter.
    if (_expBar != nullptr) {
        _expBar->setDelegate(nullptr);
    }
    BattleResultLayoutLayer::onExit();
}

engine::Node* UnitMixResultLayer::addParentNode(engine::Node* marker, int zOrder)
{
    // The new node becomes a sibling of this layer, so this works only once the layer has a
    // parent, as it has in onEnter.
    engine::Node* parent = getParent();
    engine::Node* node = engine::Node::create();
    if (parent == nullptr || node == nullptr) {
        return nullptr;
    }
    if (marker != nullptr) {
        engine::Vec2 position = marker->getPosition();
        if (engine::Node* markerParent = marker->getParent()) {
            // Takes in one level of nesting: a marker at (10, 20) in a node at (100, 200) gives
            // (110, 220).
            position = position + markerParent->getPosition();
        }
        node->setPosition(position);
        node->setScaleX(marker->getScaleX());
        node->setScaleY(marker->getScaleY());
    }
    // From here the parent holds the node; the destructor releases neither of the two nodes made
    // this way.
    parent->addChild(node, zOrder);
    return node;
}

void UnitMixResultLayer::setupParentBG(const UnitMixData& d)
{
    // On a repeated enter the node built the first time stays, instead of a second one being
    // stacked on it.
    if (_parentBgNode != nullptr) {
        return;
    }
    // Order -2 puts the background below the circle, which goes in at -1.
    _parentBgNode = addParentNode(_bgNode, -2);
    if (_parentBgNode == nullptr) {
        return;
    }
    engine::Sprite* picture = engine::Sprite::create();
    if (picture != nullptr && BattleResultPicture::setPicture(picture, d.getBgPath())) {
        _parentBgNode->addChild(picture);
    }
}

void UnitMixResultLayer::setupParentCircle()
{
    if (_parentCircleNode != nullptr) {
        return;
    }
    _parentCircleNode = addParentNode(_circleNode, -1);
    if (_parentCircleNode == nullptr) {
        return;
    }
    engine::Sprite* circle = engine::Sprite::create();
    if (circle != nullptr && BattleResultPicture::setPicture(circle, kCirclePicture)) {
        // A full 360 degrees ends at the angle it began with, so repeating it for ever turns the
        // circle without a jump.
        if (engine::RotateBy* turn = engine::RotateBy::create(kCircleTurnSeconds, 360.0f)) {
            if (engine::RepeatForever* forever = engine::RepeatForever::create(turn)) {
                circle->runAction(forever);
            }
        }
        _parentCircleNode->addChild(circle);
    }
    // Hidden until the layout's onCircleStart callback shows it.
    _parentCircleNode->setVisible(false);
}

void UnitMixResultLayer::setupUnitImage(const UnitMixData& d)
{
    const std::string picture = UnitMixMaterialLayer::cardPictureOf(d.getUnitId());
    for (engine::Sprite* sprite : {_unitSprite, _unitEffectSprite}) {
        if (sprite != nullptr) {
            BattleResultPicture::setPicture(sprite, picture);
        }
    }
}

void UnitMixResultLayer::setupExpBar(const UnitMixData& d)
{
    if (_expBar == nullptr) {
        return;
    }
    _expBar->setDelegate(this);
    // With this off, the layer itself sets the gauge going again after a full band, once levelup
    // has played.
    _expBar->setAnimationAutoLoopByMax(false);
    _expBar->setAnimationSpeedPer(kSecondsPerBand);
    // The rise is counted in bands: with two level-ups it is at most 3. The start is a share of
    // the first band.
    _expBar->setGaugePerAdd(d.calcAddPer());
    _expBar->setGaugePerStart(d.calcStartPer());
}

void UnitMixResultLayer::setupSuccessImage(const UnitMixData& d)
{
    // Without the flag the sprite keeps the picture its layout gave it.
    if (!d.getSuccessFlg() || _successSprite == nullptr) {
        return;
    }
    if (BattleResultPicture::setPicture(_successSprite, kGreatSuccessPicture) && _successSprite->getTexture() != nullptr) {
        const engine::Size size = _successSprite->getTexture()->getContentSize();
        // The rect is set to the whole new texture, so the sprite does not go on with a rect meant
        // for the picture before.
        _successSprite->setTextureRect(engine::Rect(0.0f, 0.0f, size.width, size.height));
    }
}

void UnitMixResultLayer::switchVisibleOnWhetherLevelMax(const UnitMixData::lvData& entry)
{
    const UnitMixData* d = data();
    if (_lvMaxSprite != nullptr && d != nullptr) {
        // With LV_MAX 40, level 40 shows the sprite and level 39 hides it.
        _lvMaxSprite->setVisible(entry.level >= d->getLvMax());
    }
}

void UnitMixResultLayer::setStringOnBeforeLvLabels(const UnitMixData& d)
{
    setNumber(LV_BEFORE, d.getLvNow());
    setNumber(LV_MAX_BEFORE, d.getLvMax());
    setNumber(SKILL_LV_BEFORE, d.getLvNowSkill());
    setText(SKILL_LV_MAX, "/" + std::to_string(d.getLvMaxSkill()));
}

void UnitMixResultLayer::setStringOnBeforeParamLabels(const UnitMixData::lvData& entry)
{
    // updateLevelupData comes through here too, so during the run the Before column itself counts
    // up with each level.
    setNumber(LV_BEFORE, entry.level);
    for (const StatRow& row : kStatRows) {
        setNumber(row.before, entry.*row.value);
    }
}

void UnitMixResultLayer::setEmptyOnPlusLabels()
{
    for (LabelId id : kPlusLabels) {
        setText(id, "");
    }
}

// ---- the run ----------------------------------------------------------------------------------

void UnitMixResultLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node != this) {
        return;
    }
    const UnitMixData* d = data();
    if (name == "start" || name == "levelup") {
        runGauge();
    } else if (name == "start_failed" || name == "end") {
        updateFinishLoop();
    } else if (name == "skillup") {
        if (d != nullptr) {
            nextRise(entryOf(*d, d->getLvNow() + _levelUpsShown));
        }
    } else if (name == "levelmaxup") {
        runTimeline("end");
    }
}

void UnitMixResultLayer::runGauge()
{
    if (_expBar != nullptr) {
        _expBar->runAnimation();
    }
    playRiseSound();
}

void UnitMixResultLayer::onGaugeMax()
{
    const UnitMixData* d = data();
    if (d == nullptr) {
        return;
    }
    // Counted before the look-up: from LV_NOW 5 the second full gauge gives level 7. A level
    // beyond the table gets the last entry.
    ++_levelUpsShown;
    const UnitMixData::lvData entry = entryOf(*d, d->getLvNow() + _levelUpsShown);
    updateLevelupData(entry);
    runTimeline("levelup");
    switchVisibleOnWhetherLevelMax(entry);
}

void UnitMixResultLayer::onGaugeAnimationEnd()
{
    const UnitMixData* d = data();
    if (d == nullptr) {
        return;
    }
    // Set to the whole count, so that later skillup completions look up the final level however
    // many full gauges were reported.
    _levelUpsShown = d->getUpLv();
    nextRise(entryOf(*d, d->getLvNow() + d->getUpLv()));
}

void UnitMixResultLayer::updateLevelupData(const UnitMixData::lvData& entry)
{
    setStringOnBeforeParamLabels(entry);
    // One full gauge stands for one level, so this text is fixed.
    setText(LV_PLUS, "+1");
    setText(SKILL_LV_PLUS, "");
    setText(LV_MAX_PLUS, "");
    for (const StatRow& row : kStatRows) {
        setRise(offset(row.before, kPlus), entry.*row.rise);
    }
}

void UnitMixResultLayer::nextRise(const UnitMixData::lvData& entry)
{
    const UnitMixData* d = data();
    if (d == nullptr) {
        return;
    }
    // One step per call, and the completion of skillup calls again. With UP_LV_SKILL 2 and
    // UP_LV_MAX 5 the steps are skillup, skillup, levelmaxup; the last goes on to end without
    // returning here, so the cap rises once.
    if (_skillUpsShown < d->getUpLvSkill()) {
        ++_skillUpsShown;
        updateSkillupData(d->getLvNowSkill() + _skillUpsShown);
    } else if (d->getUpLvMax() < 1) {
        runTimeline("end");
    } else {
        updateLevelMaxUpData(d->getLvMax() + d->getUpLvMax());
    }
    switchVisibleOnWhetherLevelMax(entry);
}

void UnitMixResultLayer::updateSkillupData(int skillLevel)
{
    setEmptyOnPlusLabels();
    // The Before label counts up here as well: from skill level 3 the first step shows 4 with
    // "+1".
    setNumber(SKILL_LV_BEFORE, skillLevel);
    setText(SKILL_LV_PLUS, "+1");
    playRiseSound();
    runTimeline("skillup");
}

void UnitMixResultLayer::updateLevelMaxUpData(int cap)
{
    engine::Label* before = getLabel(LV_MAX_BEFORE);
    // Read before the label is overwritten: "40" with a new cap of 45 gives "+5". An unbound label
    // counts as 0.
    const int old = before != nullptr ? std::atoi(before->getString().c_str()) : 0;
    setEmptyOnPlusLabels();
    setNumber(LV_MAX_BEFORE, cap);
    // The difference is taken in long long, as two int values far apart would overflow an int.
    setText(LV_MAX_PLUS, "+" + std::to_string(static_cast<long long>(cap) - old));
    playRiseSound();
    runTimeline("levelmaxup");
}

void UnitMixResultLayer::updateFinishLoop()
{
    // A skip press also leads here, when the gauge may still be running.
    if (_expBar != nullptr) {
        _expBar->finishAnimation();
    }
    const UnitMixData* d = data();
    // Without a record the loop plays as for a success, and the contents layer takes the end of
    // either loop as the end of the direction.
    runTimeline(d == nullptr || d->getIsSuccess() != 0 ? "loop" : "loop_failed");
    onCallbackUp();
    changeLvMax();
}

void UnitMixResultLayer::changeLvMax()
{
    const UnitMixData* d = data();
    if (d == nullptr) {
        return;
    }
    _levelUpsShown = d->getUpLv();
    switchVisibleOnWhetherLevelMax(entryOf(*d, d->getLvNow() + d->getUpLv()));
}

void UnitMixResultLayer::onCallbackUp()
{
    const UnitMixData* d = data();
    if (d == nullptr) {
        return;
    }
    const UnitMixData::lvData b = entryOf(*d, d->getLvNow());
    const UnitMixData::lvData a = entryOf(*d, d->getLvNow() + _levelUpsShown);
    // A changed row shows only its final value and rise; an unchanged one keeps its Before label.
    auto row = [this](LabelId before, bool changed, int after, long long rise) {
        if (!changed) {
            setText(offset(before, kAfter), "");
            setText(offset(before, kUp), "");
            return;
        }
        setText(before, "");
        setNumber(offset(before, kAfter), after);
        setText(offset(before, kUp), "+" + std::to_string(rise));
    };
    // The level, skill and cap rows go by their counts in the record; the five value rows below
    // compare the two entries.
    row(LV_BEFORE, d->getUpLv() != 0, a.level, static_cast<long long>(a.level) - b.level);
    row(SKILL_LV_BEFORE, d->getUpLvSkill() != 0, d->getLvNowSkill() + d->getUpLvSkill(), d->getUpLvSkill());
    for (const StatRow& stat : kStatRows) {
        // An entry pair with HP 100 and 122 empties Before and shows 122 with "+22"; an equal pair
        // keeps Before and empties After and Up.
        row(stat.before, a.*stat.value != b.*stat.value, a.*stat.value,
            static_cast<long long>(a.*stat.value) - b.*stat.value);
    }
    row(LV_MAX_BEFORE, d->getUpLvMax() != 0, d->getLvMax() + d->getUpLvMax(), d->getUpLvMax());
}

void UnitMixResultLayer::onCircleStart()
{
    if (_parentCircleNode != nullptr) {
        _parentCircleNode->setVisible(true);
    }
}

void UnitMixResultLayer::onCallbackSkillPlus()
{
    // Of the three level rows only the skill's Plus label is left showing; those of the five
    // values are not touched.
    setText(LV_PLUS, "");
    setText(LV_MAX_PLUS, "");
    setText(SKILL_LV_PLUS, "+1");
}

void UnitMixResultLayer::onCallbackLvMaxPlus()
{
    const UnitMixData* d = data();
    setText(LV_PLUS, "");
    setText(SKILL_LV_PLUS, "");
    setText(LV_MAX_PLUS, "+" + std::to_string(d != nullptr ? d->getUpLvMax() : 0));
}

// ---- labels -----------------------------------------------------------------------------------

void UnitMixResultLayer::setText(LabelId id, const std::string& text)
{
    // An unbound label is passed over, so a layout may leave out labels without stopping the run.
    if (engine::Label* label = getLabel(id)) {
        label->setString(text);
    }
}

void UnitMixResultLayer::setNumber(LabelId id, int value)
{
    setText(id, std::to_string(value));
}

void UnitMixResultLayer::setRise(LabelId id, int rise)
{
    // A value that did not move gets an empty label instead of "+0".
    setText(id, rise != 0 ? "+" + std::to_string(rise) : "");
}

void UnitMixResultLayer::playRiseSound()
{
    if (AudioManager* audio = AudioManager::sharedManager()) {
        AUDIO_MAPPING_DATA sound;
        sound.no = kRiseSound;
        audio->pushWithAudioMappingData(sound);
    }
}
