/*
 * Shows a story message's text in a window that opens, closes and moves through named layout
 * timelines. Each message is copied to _afterData and resolved there by validate() against
 * _beforeData, the window on show. Replacing a window takes two steps: the old one's end timeline
 * starts, and its completion notice brings up the waiting message. Otherwise window and text
 * change at once. A jump first rebuilds _beforeData from the script's earlier messages.
 */
#include "Speak/Direction/SpeakTextLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Widget/LabelUtils.h"
#include "Speak/Direction/SpeakLayoutMember.h"
#include "Speak/Direction/SpeakScene.h"
#include "Speak/Direction/SpeakTextLayerLoader.h"

#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kTag = "SpeakTextLayer";
// Marks _beforeData as having no window on show, unlike 0, with which a message keeps the current
// one.
constexpr int kNoWindow = -1;
constexpr int kKeepWindow = 0;
constexpr int kFirstWindowType = 1;
constexpr int kKeepPosition = 0;
constexpr std::string_view kEndSuffix = "_end";

} // namespace

SpeakTextLayer::~SpeakTextLayer() = default;

SpeakTextLayer* SpeakTextLayer::createFromCcbi()
{
    auto* layer = LayoutFileReader::readAs<SpeakTextLayer>(kLayoutFile, kLoaderName, SpeakTextLayerLoader::create(),
                                                           kTag, "createFromCcbi: no text window from ");
    if (layer != nullptr) {
        layer->keepAnimationManager();
    }
    return layer;
}

// Type 2, position 1 and phase "start" give "2_1_start"; these names must match the layout file's
// timelines.
std::string SpeakTextLayer::windowTimeline(int type, int position, const char* phase)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%d_%d_%s", type, position, phase != nullptr ? phase : "");
    return name;
}

bool SpeakTextLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return SpeakLayoutMember::bind(
        kTag, memberName, node, std::map<std::string, engine::RefPtr<engine::Label>*>{{"textLabelTTF", &_textLabel}});
}

void SpeakTextLayer::setupWithData(const SpeakData::textData& data)
{
    if (data.jumpFlg) {
        // Must run before the copy below: the replay uses _afterData as its work space and would
        // overwrite the new message.
        setupBackKeyMakeBeforeData();
    }
    setupCopyTextData(data);
    _afterData = validate(_afterData);
    setupWithDataAfter();
}

void SpeakTextLayer::setupCopyTextData(const SpeakData::textData& data)
{
    _afterData.text = data.text;
    _afterData.fontSize = data.fontSize;
    _afterData.windowType = data.windowType;
    _afterData.windowPosition = data.windowPosition;
    // validate() does not lower these flags in every branch, so they start cleared for each
    // message.
    _afterData.closeFirstFlg = false;
    _afterData.openingFlg = false;
    _afterData.positionChangedFlg = false;
    _afterData.jumpFlg = data.jumpFlg;
}

// Turns a message's "keep" values into concrete ones. With type 2 at position 1 on show, type 0 at
// position 3 becomes type 2 at position 3 with only positionChangedFlg raised; type 1 at position
// 0 becomes type 1 at position 1 with closeFirstFlg and openingFlg raised.
SpeakData::textData SpeakTextLayer::validate(const SpeakData::textData& data) const
{
    SpeakData::textData checked = data;
    const bool windowShown = _beforeData.windowType != kNoWindow;
    if (!windowShown) {
        checked.openingFlg = true;
    }
    if (checked.windowType > 0) {
        // A message that names a type closes and reopens the window even if that type is already
        // on show.
        checked.closeFirstFlg = windowShown;
        checked.openingFlg = true;
    } else {
        checked.windowType =
            checked.windowType == kKeepWindow && windowShown ? _beforeData.windowType : kFirstWindowType;
    }
    if (checked.windowPosition != kKeepPosition) {
        checked.positionChangedFlg = true;
    } else {
        checked.windowPosition = _beforeData.windowPosition;
    }
    return checked;
}

void SpeakTextLayer::setupWithDataAfter()
{
    // A jump does not wait for the closing: it falls through and opens the new window at once.
    if (_afterData.closeFirstFlg && !_afterData.jumpFlg) {
        // The new window waits for the end of the old one's closing (completedAnimationSequenceNamed);
        // a window with no closing timeline has no end to wait for.
        if (!closeWindow(_beforeData.windowType, _beforeData.windowPosition)) {
            showAfterData();
        }
        return;
    }
    // A message that keeps both window and position runs no timeline and only replaces the text.
    if (_afterData.openingFlg || _afterData.positionChangedFlg) {
        changeWindow(_afterData);
    }
    changeText(_afterData.text.c_str(), _afterData.fontSize);
}

// Replays the messages before the talk index without drawing them, so that "keep" values resolve
// as if the story had been read in order. At talk index 3 it runs through messages 0, 1 and 2.
// Without a running story scene or script, _beforeData stays at its defaults.
void SpeakTextLayer::setupBackKeyMakeBeforeData()
{
    _beforeData = SpeakData::textData();
    SpeakScene* scene = SpeakScene::running();
    SpeakData* data = scene != nullptr ? scene->getSpeakData() : nullptr;
    if (data == nullptr) {
        return;
    }
    const int count = std::min(scene->getTalkIndex(), SpeakData::kMaxRecordCount);
    for (int k = 0; k < count; ++k) {
        setupCopyTextData(data->getTextDataWithIndex(k));
        _beforeData = validate(_afterData);
    }
}

void SpeakTextLayer::changeWindow(const SpeakData::textData& window)
{
    const std::string name =
        windowTimeline(window.windowType, window.windowPosition, window.openingFlg ? "start" : "loop");
    // Recorded whether or not the timeline runs: the next message's "keep" values and the name of
    // the closing timeline come from here.
    _beforeData.windowType = window.windowType;
    _beforeData.windowPosition = window.windowPosition;
    runTimelineOrWarn(name, kTag);
}

bool SpeakTextLayer::closeWindow(int type, int position)
{
    return runTimelineOrWarn(windowTimeline(type, position, "end"), kTag);
}

// Replaces the label rather than editing it: a new one takes over the old one's font, colour,
// position, anchor and scale, then its place under the parent.
void SpeakTextLayer::changeText(const char* text, int size)
{
    if (!_firstTextLabel) {
        _firstTextLabel = _textLabel;
    }
    // This reference keeps the old label alive while its properties are copied and it is removed
    // from its parent.
    const engine::RefPtr<engine::Label> current = _textLabel;
    engine::Label* label = engine::Label::create();
    if (!current || label == nullptr) {
        engine::Log::warning(kTag, "changeText: no text label to show the text on");
        return;
    }
    engine::FontDefinition font = LabelUtils::extractFontDefinitionByPublicParamOnly(current.get());
    // A message without a size of its own keeps the size on show.
    if (size > SpeakData::kKeepFontSize) {
        font.fontSize = size;
    }
    LabelUtils::applyFontDefinition(font, label);
    label->setString(text != nullptr ? text : "");
    label->setColor(current->getColor());
    label->setPosition(current->getPosition());
    label->setAnchorPoint(current->getAnchorPoint());
    label->setScaleX(current->getScaleX());
    label->setScaleY(current->getScaleY());
    if (engine::Node* parent = current->getParent()) {
        parent->addChild(label);
    }
    current->removeFromParentAndCleanup(true);
    _textLabel = label;
}

void SpeakTextLayer::showAfterData()
{
    changeWindow(_afterData);
    changeText(_afterData.text.c_str(), _afterData.fontSize);
}

void SpeakTextLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // Whoever hears the notice above may let go of this layer; it stays until the notice is gone.
    const engine::RefPtr<engine::Node> keep(this);
    const std::string_view sequence = name != nullptr ? name : "";
    // Only this layer's own closing counts, such as "2_1_end". Reacting to the end of "1_1_start"
    // would call changeWindow() again and restart that same timeline.
    if (node == this && sequence.ends_with(kEndSuffix)) {
        showAfterData();
    }
    SpeakTimelineLayer::completedAnimationSequenceNamed(name, node);
}

void SpeakTextLayer::setTextLabelTTF(engine::Label* label)
{
    _textLabel = label;
}
