/*
 * Shows the refine record's before and after values on nodes that the layout binds by member name.
 * onEnter() writes the texts and pictures once, while the "start" sequence governs how they
 * appear. The timeline's callback and skip() both go through onCallbackUp() to reach the end
 * texts. The flag _skipped is shared by skip() and the completion notice: it lets the jump happen
 * once and decides whether the sound is played.
 */
#include "EquipMenu/Refine/Direction/EquipRefineSuccessLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "EquipMenu/Refine/Direction/EquipRefineData.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayer.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineSuccessLayerLoader.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

namespace {

// Indexed by the Row and Column values, so both lists must keep the order of their enum, or labels
// get bound to the wrong values. For example kStr with kPlus gives "str" + "Plus" + "Label", which
// is "strPlusLabel".
constexpr const char* kRowStems[] = {"lv", "hp", "str", "def", "recover", "agi"};
constexpr const char* kColumnNames[] = {"Before", "After", "Plus", "Up"};

std::string formatted(const char* format, int value)
{
    // Enough for the formats used here: a 32-bit int takes at most 11 characters, and snprintf()
    // cuts off whatever would not fit.
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

void setText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

} // namespace

EquipRefineSuccessLayer::~EquipRefineSuccessLayer()
{
    // The setters retain what they store through assignMember(), so each node member has to be let
    // go of here; a new one needs its own line.
    releaseMember(_equipSprite);
    releaseMember(_numSprite);
    releaseMember(_lvMaxLabel);
    for (auto& row : _labels) {
        for (engine::Label*& label : row) {
            releaseMember(label);
        }
    }
    releaseMember(_skipButton);
}

EquipRefineSuccessLayer* EquipRefineSuccessLayer::createFromCcbi()
{
    return readFromCcbi<EquipRefineSuccessLayer>(kLayoutFile, kLoaderName, EquipRefineSuccessLayerLoader::create());
}

std::string EquipRefineSuccessLayer::labelName(Row row, Column column)
{
    return std::string(kRowStems[row]) + kColumnNames[column] + "Label";
}

std::pair<int, int> EquipRefineSuccessLayer::valuesOf(const EquipRefineData& data, Row row)
{
    switch (row) {
    case kLv:
        return {data.getBeforeLv(), data.getAfterLv()};
    case kHp:
        return {data.getBeforeHp(), data.getAfterHp()};
    case kStr:
        return {data.getBeforeAtk(), data.getAfterAtk()};
    case kDef:
        return {data.getBeforeDef(), data.getAfterDef()};
    case kRecover:
        return {data.getBeforeRecover(), data.getAfterRecover()};
    // Leaves the switch for the speed pair below. kRowCount is a bound and not a row, but it would
    // get the same pair.
    case kAgi:
    case kRowCount:
        break;
    }
    return {data.getBeforeSpd(), data.getAfterSpd()};
}

bool EquipRefineSuccessLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "equipSprite") {
        return bindMember(_equipSprite, node);
    }
    if (memberName == "numSprite") {
        return bindMember(_numSprite, node);
    }
    if (memberName == "lvMaxLabel") {
        return bindMember(_lvMaxLabel, node);
    }
    if (memberName == "skipButton") {
        return bindMember(_skipButton, node);
    }
    // Compares the name with the 24 built ones, 6 rows by 4 columns, so a row added to the enum
    // and the stems is bound without a new branch.
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            if (memberName == labelName(static_cast<Row>(row), static_cast<Column>(column))) {
                return bindMember(_labels[row][column], node);
            }
        }
    }
    return false;
}

engine::ControlHandler EquipRefineSuccessLayer::onResolveControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this || selectorName != "skip") {
        return {};
    }
    // The handler holds a bare pointer to this layer and does not keep it alive.
    return [this](engine::Ref* sender, int event) { skip(sender, static_cast<engine::Control::EventType>(event)); };
}

engine::CallFuncHandler EquipRefineSuccessLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "onCallbackUp") {
        return [this](engine::Node* node) { onCallbackUp(node); };
    }
    if (selectorName == "onCallbackPlus") {
        return [this](engine::Node* node) { onCallbackPlus(node); };
    }
    return {};
}

void EquipRefineSuccessLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    const EquipRefineData* data = EquipRefineScene::runningData();
    // Without a record the texts and pictures stay as the layout left them.
    if (data == nullptr) {
        return;
    }
    BattleResultPicture::setPicture(_equipSprite, EquipRefineMissLayer::equipPictureOf(data->getEquipId()));
    setText(_lvMaxLabel, formatted("/%d", data->getMaxLv()));
    for (int index = 0; index < kRowCount; ++index) {
        const auto row = static_cast<Row>(index);
        const auto [before, after] = valuesOf(*data, row);
        const auto& labels = _labels[row];
        setText(labels[kBefore], formatted("%d", before));
        // An unchanged value is shown by its before label alone. With 120 before and after, the
        // row reads "120" and three empty texts; with 120 before and 135 after it reads "120",
        // "135", "+15" and the triangle with 15.
        if (before == after) {
            for (Column column : {kAfter, kPlus, kUp}) {
                setText(labels[column], "");
            }
            continue;
        }
        setText(labels[kAfter], formatted("%d", after));
        setText(labels[kPlus], formatted("+%d", after - before));
        setText(labels[kUp], formatted("\u25B2%d", after - before));
    }
    if (data->getNum() > 0) {
        // The number becomes visible only once its picture has been set, so a failed load leaves
        // the sprite's visibility as it was.
        if (BattleResultPicture::setPicture(_numSprite, EquipRefineMissLayer::numberPictureOf(data->getNum()))) {
            _numSprite->setVisible(true);
        }
    } else {
        // A count of zero or less takes the button away from the start; skip() itself still works
        // when called from elsewhere.
        EquipRefineMissLayer::hideSkipButton(_skipButton);
    }
}

void EquipRefineSuccessLayer::onCallbackUp(engine::Node*)
{
    const EquipRefineData* data = EquipRefineScene::runningData();
    if (data == nullptr) {
        return;
    }
    for (int index = 0; index < kRowCount; ++index) {
        const auto [before, after] = valuesOf(*data, static_cast<Row>(index));
        // An unchanged row has its value in the before label only, so clearing that one too would
        // leave the row blank.
        if (before != after) {
            setText(_labels[index][kBefore], "");
        }
    }
}

void EquipRefineSuccessLayer::onCallbackPlus(engine::Node*)
{
}

void EquipRefineSuccessLayer::skip(engine::Ref*, engine::Control::EventType)
{
    engine::AnimationManager* manager = getAnimationManager();
    // Returning here leaves _skipped untouched, so a call made while "start" cannot be found does
    // not use up the one skip.
    if (_skipped || manager == nullptr || manager->getSequenceNamed("start") == nullptr) {
        return;
    }
    // A negative tween as long as the sequence puts its beginning that far in the past: a "start"
    // of 2 seconds begins at -2 and is therefore already at its end.
    manager->runAnimationsForSequenceNamedTweenDuration("start", -manager->getSequenceDuration("start"));
    // Called directly, so the end texts do not depend on the jump firing the timeline's callback.
    // A second call does no harm, as it only empties the same labels again.
    onCallbackUp(this);
    _skipped = true;
    EquipRefineMissLayer::hideSkipButton(_skipButton);
}

void EquipRefineSuccessLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // An ancestor may drop this layer when it gets the notice; the extra reference keeps the
    // object alive until the method returns.
    const engine::RefPtr<engine::Node> keep(this);
    if (name != nullptr && std::string(name) == "start") {
        if (_skipped) {
            KWAudioEngine* audio = KWAudioEngine::sharedInstance();
            // Cuts off effects still sounding from the skipped part before the success sound
            // begins.
            audio->stopEffect();
            const std::string sound = AudioManager::sharedManager()->getFilenameWithMappingNo(kSkipSoundMappingNo);
            if (!sound.empty()) {
                audio->playEffect(sound);
            }
        } else {
            // A sequence that ran to its end by itself also counts as skipped, so a later tap
            // cannot run "start" again through skip().
            _skipped = true;
        }
    }
    // Done last and for every sequence name, so an ancestor that asks isSkipped() after "start"
    // already gets true.
    passToAncestor(this, name, node);
}

void EquipRefineSuccessLayer::setEquipSprite(engine::Sprite* sprite)
{
    EquipRefineMissLayer::assignMember(_equipSprite, sprite);
}

void EquipRefineSuccessLayer::setNumSprite(engine::Sprite* sprite)
{
    EquipRefineMissLayer::assignMember(_numSprite, sprite);
}

void EquipRefineSuccessLayer::setLvMaxLabel(engine::Label* label)
{
    EquipRefineMissLayer::assignMember(_lvMaxLabel, label);
}

void EquipRefineSuccessLayer::setLabel(Row row, Column column, engine::Label* label)
{
    // The indexes are not checked: row must be below kRowCount and column below kColumnCount.
    EquipRefineMissLayer::assignMember(_labels[row][column], label);
}

void EquipRefineSuccessLayer::setSkipButton(engine::ControlButton* button)
{
    EquipRefineMissLayer::assignMember(_skipButton, button);
}
