/*
 * Builds a test stage from the panels of a battle layer, with three sliding pages of controls for
 * the background, its shake and the stage effects. setupWithBattleLayer creates the stage and the
 * controls, and onEnter then shows the first background and applies the starting speed. Every
 * button, slider and switch reports to one handler for its kind, which tells the senders apart by
 * tag. The sliders keep their values in the shake settings or pass them to the background layer,
 * while effects go through BattleStageEffectSides to a layer behind or in front of the unit
 * picture.
 */
#include "Debug/TestBattleBGLayer.h"

#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/Stage/BattleStageEffectSides.h"
#include "Battle/System.h"
#include "Core/Platform/Loading.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

#include <cstdlib>

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kLabelFontSize = 16.0f;
constexpr float kShakeLabelFontSize = 20.0f;
constexpr float kButtonFontSize = 20.0f;
constexpr float kEditFontSize = 24.0f;
constexpr float kUnitPictureScale = 0.5f;
constexpr float kUnitPictureHeight = 200.0f;
constexpr const char* kFastCaption = "Fast Mode";
constexpr const char* kNormalCaption = "Normal Mode";
// In points of the party panel the page stands on, as every control of the pages.
const engine::Size kSpeedSliderSize(300.0f, 40.0f);

// The unit picture stands between the two effect layers, so back effects pass behind it and front
// effects cover it.
enum ZOrder : int {
    kZBackGround = 1,
    kZStageBack = 2,
    kZUnit = 3,
    kZStageFront = 4,
};

// Changes the director's scheduler, so everything that runs on it speeds up or slows down, not
// just this layer. The scale stays until the next call.
void setTimeScaleOfMode(int mode)
{
    engine::Director::getInstance()->getScheduler()->setTimeScale(Battle::System::getPlaySpeed(mode));
}

// Takes the node's position as the rectangle's origin and ignores anchor point and scale, so it
// fits nodes placed by their lower left corner and shown at full size.
engine::Rect rectOf(const engine::Node* node)
{
    return engine::Rect(node->getPosition().x, node->getPosition().y, node->getContentSize().width,
                        node->getContentSize().height);
}

} // namespace

TestBattleBGLayer::~TestBattleBGLayer() = default;

// Expects setupWithBattleLayer to have run; without it the stage members are null and the steps
// that need them are skipped. Entering again goes back to the first background and to normal pace.
void TestBattleBGLayer::onEnter()
{
    KWLayer::onEnter();
    changeBackGroundByID(kFirstBackGroundId);
    if (_speedSlider) {
        // Called by hand because the slider got its first value before its handler was attached.
        // With the slider at 1 and the direction switch OFF, the background gets speed 1 and the
        // label reads "speed 1.0 | 0.3 | 0.0".
        actionOfSlider(_speedSlider.get(), engine::Control::EventType::VALUE_CHANGED);
    }
    // Ends a fast pace that was still set on the scheduler when the page came up.
    setTimeScaleOfMode(Battle::System::PLAY_MODE_NORMAL);
    Loading::dismiss();
}

// ---- building --------------------------------------------------------------------------------

void TestBattleBGLayer::setupWithBattleLayer(BattleLayer* battleLayer)
{
    // Each block below takes its place and size from one panel of the battle layer, so the test
    // stage lines up with a battle. A missing panel skips only its own block; the members it would
    // have filled stay null, which the handlers check.
    if (battleLayer == nullptr) {
        return;
    }
    // Has to come before the slide buttons at the end, as the right one is placed from this width.
    setContentSize(battleLayer->getContentSize());
    setPosition(engine::Vec2::ZERO);
    setAnchorPoint(engine::Vec2::ZERO);

    if (engine::Layer* stage = battleLayer->getCcbStageLayer()) {
        const engine::Rect s = rectOf(stage);
        _battleBGLayer = BattleBGLayer::create();
        if (_battleBGLayer) {
            _battleBGLayer->setPosition(s.origin);
            _battleBGLayer->setContentSize(s.size);
            addChild(_battleBGLayer.get(), kZBackGround);
        }
        // Both effect layers cover the same rectangle as the background; only their z order
        // differs.
        _stageBackEffectLayer = BattleStageEffectLayer::create(s);
        if (_stageBackEffectLayer) {
            addChild(_stageBackEffectLayer.get(), kZStageBack);
        }
        _stageFrontEffectLayer = BattleStageEffectLayer::create(s);
        if (_stageFrontEffectLayer) {
            addChild(_stageFrontEffectLayer.get(), kZStageFront);
        }
        const std::string picture = engine::String::createWithFormat("%d.png", kUnitPictureId)->getString();
        _unitSprite = engine::Sprite::create(
            ResourcesManager::makeFileUrl("phtml/sp/image/card/char", picture.c_str())->getString());
        if (_unitSprite) {
            // Centred across the stage and 200 above its lower edge: on a stage 640 wide that
            // starts at (0, 300) the picture stands at (320, 500).
            _unitSprite->setPosition(engine::Vec2(s.origin.x + s.size.width / 2.0f, s.origin.y + kUnitPictureHeight));
            _unitSprite->setScale(kUnitPictureScale);
            // Hidden until the "Unit Sprite Visible" button toggles it.
            _unitSprite->setVisible(false);
            addChild(_unitSprite.get(), kZUnit);
        }
    }
    if (engine::Layer* at = battleLayer->getCcbATLayer()) {
        const engine::Rect a = rectOf(at);
        if (engine::Sprite* header = engine::Sprite::create(
                ResourcesManager::makeFileUrl("images/battle", "battle-haeder.png")->getString())) {
            header->setPosition(engine::Vec2(a.origin.x + 320.0f, a.origin.y + 20.0f));
            addChild(header);
        }
    }
    if (engine::Layer* party = battleLayer->getCcbPartyStatusLayer()) {
        const engine::Size pageSize = party->getContentSize();
        _slideContainer = LayerSlideContainer::create();
        if (_slideContainer) {
            // The pages slide in this order: background, shake, stage effects. All three are made
            // before the loop starts, and one that could not be made is left out while the others
            // keep their order.
            engine::Array* pages = engine::Array::create();
            for (engine::Layer* page :
                 {createBackGroundPage(pageSize), createShakePage(pageSize), createStageEffectPage(pageSize)}) {
                if (page != nullptr) {
                    pages->addObject(page);
                }
            }
            _slideContainer->setup(pages, pageSize);
            addChild(_slideContainer.get());
        }
    }
    // The two slide buttons are children of this layer and not of a page, so they stay in place
    // while the pages move.
    const engine::Size pageButton(60.0f, 80.0f);
    addButton(this, "<<", kTagSlideLeft, engine::Vec2(30.0f, 40.0f), pageButton);
    addButton(this, ">>", kTagSlideRight, engine::Vec2(getContentSize().width - 30.0f, 40.0f), pageButton);
}

// The caller gets the label back to keep if its text will change later, or null when it could not
// be made; nothing is added to the parent then.
engine::Label* TestBattleBGLayer::addLabel(engine::Node* parent, const std::string& text, const engine::Vec2& position)
{
    engine::Label* label =
        engine::Label::createWithSystemFont(text, kFont, Debug::MenuHeader::scaledFontSize(kLabelFontSize));
    if (label != nullptr) {
        label->setPosition(position);
        parent->addChild(label);
    }
    return label;
}

// All buttons share actionOfButton, and the tag alone decides what a press does, so a new button
// needs a tag of its own and a case there.
engine::ControlButton* TestBattleBGLayer::addButton(engine::Node* parent, const char* title, int tag,
                                                    const engine::Vec2& position, const engine::Size& size)
{
    engine::ControlButton* button = ResourcesManager::createButton(title, tag, kButtonFontSize);
    if (button == nullptr) {
        return nullptr;
    }
    button->setPreferredSize(size);
    button->setPosition(position);
    button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestBattleBGLayer::actionOfButton),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    parent->addChild(button);
    return button;
}

engine::ControlSlider* TestBattleBGLayer::addSlider(engine::Node* parent, float minimum, float maximum, float value,
                                                    int tag, const engine::Vec2& position, const engine::Size& size)
{
    engine::ControlSlider* slider = ResourcesManager::createSlider(minimum, maximum, tag);
    if (slider == nullptr) {
        return nullptr;
    }
    slider->setContentSize(size);
    slider->setPosition(position);
    // Set before the handler is attached, so this first value does not reach actionOfSlider.
    // onEnter and createShakePage make that first call themselves.
    slider->setValue(value);
    slider->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestBattleBGLayer::actionOfSlider),
                                                engine::Control::EventType::VALUE_CHANGED);
    parent->addChild(slider);
    return slider;
}

engine::ControlSwitch* TestBattleBGLayer::addSwitch(engine::Node* parent, const char* onTitle, const char* offTitle,
                                                    int tag, const engine::Vec2& position)
{
    engine::ControlSwitch* control =
        ResourcesManager::createSwitch(onTitle, offTitle, Debug::MenuHeader::scaledFontSize(kLabelFontSize));
    if (control == nullptr) {
        return nullptr;
    }
    // createSwitch takes no tag, so it is set here; without it actionOfSwitch could not tell the
    // two switches apart.
    control->setTag(tag);
    control->setPosition(position);
    // Like a slider's first value, the OFF state is set before the handler is attached and so
    // starts no action.
    control->setOn(false);
    control->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestBattleBGLayer::actionOfSwitch),
                                                 engine::Control::EventType::VALUE_CHANGED);
    parent->addChild(control);
    return control;
}

// The layer passes itself as the box's delegate, which is how the end of an edit reaches
// editBoxEditingDidEnd.
TestBattleEditBox* TestBattleBGLayer::addEditBox(engine::Node* parent, const char* placeholder, int tag,
                                                 const engine::Size& pageSize)
{
    TestBattleEditBox* box = TestBattleEditBox::create();
    if (box == nullptr) {
        return nullptr;
    }
    const int fontSize = static_cast<int>(Debug::MenuHeader::scaledFontSize(kEditFontSize));
    // The box takes 80 percent of the page and starts at 10 percent: on a page 600 wide it is 480
    // wide and placed at x 60.
    box->setup(engine::Size(0.8f * pageSize.width, 50.0f), fontSize, fontSize, tag, placeholder, this,
               engine::EditBox::InputMode::ANY, engine::EditBox::KeyboardReturnType::DONE);
    box->setPosition(engine::Vec2(0.1f * pageSize.width, pageSize.height - 50.0f));
    parent->addChild(box);
    return box;
}

engine::Layer* TestBattleBGLayer::createPage(const engine::Size& size)
{
    engine::Layer* page = engine::Layer::create();
    if (page != nullptr) {
        // The size is set at once because the controls are placed by distances from the page's top
        // edge and by shares of its width.
        page->setContentSize(size);
    }
    return page;
}

// The upper controls are placed down from the top edge (h minus a distance) and the two lower
// buttons up from the bottom, so a higher page only widens the gap between them.
engine::Layer* TestBattleBGLayer::createBackGroundPage(const engine::Size& size)
{
    engine::Layer* page = createPage(size);
    if (page == nullptr) {
        return nullptr;
    }
    const float w = size.width;
    const float h = size.height;
    _textEditBox = addEditBox(page, "背景画像のID", kTagBackGroundIdBox, size);
    addLabel(page, "scroll", engine::Vec2(100.0f, h - 120.0f));
    _scrollSwitch = addSwitch(page, "ON", "OFF", kTagScrollSwitch, engine::Vec2(100.0f, h - 160.0f));
    _speedLabel = addLabel(page, "speed", engine::Vec2(w / 2.0f, h - 120.0f));
    if (_speedLabel) {
        _speedLabel->setTag(kTagSpeedLabel);
    }
    // The slider gives only the amount, from 1 to 20; the sign comes from the direction switch in
    // directedSpeed.
    _speedSlider = addSlider(page, 1.0f, 20.0f, 1.0f, kTagSpeedSlider, engine::Vec2(w / 2.0f + 50.0f, h - 150.0f),
                             kSpeedSliderSize);
    addLabel(page, "direction", engine::Vec2(w - 100.0f, h - 120.0f));
    _directionSwitch = addSwitch(page, "R >>", "<< L", kTagDirectionSwitch, engine::Vec2(w - 100.0f, h - 160.0f));
    // Starts with the fast tag because onEnter sets the normal pace; actionOfButton changes
    // caption and tag at each press.
    addButton(page, kFastCaption, kTagFastMode, engine::Vec2(0.75f * w, 35.0f), engine::Size(150.0f, 50.0f));
    addButton(page, "Back", kTagBack, engine::Vec2(0.25f * w, 35.0f), engine::Size(100.0f, 50.0f));
    return page;
}

// Builds the four label and slider pairs from one table, so a new shake value needs a row here, a
// tag, and a case in actionOfSlider.
engine::Layer* TestBattleBGLayer::createShakePage(const engine::Size& size)
{
    engine::Layer* page = createPage(size);
    if (page == nullptr) {
        return nullptr;
    }
    const float w = size.width;
    const float h = size.height;
    const engine::Size sliderSize(w / 2.0f, 40.0f);
    struct Row {
        const char* caption;
        // Points at the member that keeps the new label, so the loop can fill a different member
        // for each row.
        engine::RefPtr<engine::Label>* label;
        int tag;
        float x;
        float y;
        float minimum;
        float maximum;
        float value;
    };
    // x is a share of the page width and y a distance below the top. On a page 600 wide the
    // "Count" label stands at x 150, 30 below the top, and its slider at x 170, 60 below the top.
    const Row rows[] = {
        {"Count", &_shakeCountLabel, kTagShakeCountSlider, 0.25f, 30.0f, 1.0f, 50.0f, 5.0f},
        {"Radius", &_shakeRadiusLabel, kTagShakeRadiusSlider, 0.75f, 30.0f, 1.0f, 50.0f, 20.0f},
        {"Speed", &_shakeSpeedLabel, kTagShakeSpeedSlider, 0.25f, 100.0f, 0.05f, 1.0f, 0.1f},
        {"Scale", &_shakeScaleLabel, kTagShakeScaleSlider, 0.75f, 100.0f, 1.0f, 1.5f, 1.04f},
    };
    for (const Row& row : rows) {
        // The label has to be in its member before the slider's first handler call below, because
        // the handler writes the text through that member.
        engine::Label* label = engine::Label::createWithSystemFont(
            row.caption, kFont, Debug::MenuHeader::scaledFontSize(kShakeLabelFontSize));
        if (label != nullptr) {
            label->setPosition(engine::Vec2(row.x * w, h - row.y));
            page->addChild(label);
        }
        *row.label = label;
        engine::ControlSlider* slider = addSlider(page, row.minimum, row.maximum, row.value, row.tag,
                                                  engine::Vec2(row.x * w + 20.0f, h - row.y - 30.0f), sliderSize);
        // The labels show the first values in their formats from the start.
        if (slider != nullptr) {
            // This also fills the shake settings, so "Shake" pressed before any slider is moved
            // uses the values on show: count 5, radius 20, duration 0.1 and scale 1.04.
            actionOfSlider(slider, engine::Control::EventType::VALUE_CHANGED);
        }
    }
    addButton(page, "Shake", kTagShake, engine::Vec2(w / 2.0f, 120.0f), engine::Size(0.8f * w, 40.0f));
    return page;
}

// The left column removes effects and the right column adds them, once for the back layer and once
// for the front. The row below plays a timeline on the effects already on stage.
engine::Layer* TestBattleBGLayer::createStageEffectPage(const engine::Size& size)
{
    engine::Layer* page = createPage(size);
    if (page == nullptr) {
        return nullptr;
    }
    const float w = size.width;
    const float h = size.height;
    // Ending an edit in this box starts nothing; the name is read when one of the "+" buttons is
    // pressed.
    _textEditBoxStageEffect = addEditBox(page, "エフェクトのファイル名", kTagEffectFileBox, size);
    const engine::Size half(0.4f * w, 40.0f);
    addButton(page, "- Back", kTagRemoveBack, engine::Vec2(0.25f * w, h - 130.0f), half);
    addButton(page, "+ Back", kTagAddBack, engine::Vec2(0.75f * w, h - 130.0f), half);
    addButton(page, "- Front", kTagRemoveFront, engine::Vec2(0.25f * w, h - 182.0f), half);
    addButton(page, "+ Front", kTagAddFront, engine::Vec2(0.75f * w, h - 182.0f), half);
    const engine::Size quarter(0.25f * w, 40.0f);
    addButton(page, "Start", kTagStart, engine::Vec2(0.25f * w, h - 242.0f), quarter);
    addButton(page, "Scroll", kTagScroll, engine::Vec2(0.5f * w, h - 242.0f), quarter);
    addButton(page, "Finish", kTagFinish, engine::Vec2(0.75f * w, h - 242.0f), quarter);
    addButton(page, "Unit Sprite Visible", kTagUnitSpriteVisible, engine::Vec2(0.5f * w, h - 302.0f),
              engine::Size(0.5f * w, 40.0f));
    return page;
}

// ---- background ------------------------------------------------------------------------------

void TestBattleBGLayer::changeBackGroundByID(int id)
{
    if (_battleBGLayer) {
        _battleBGLayer->setupBackGrounds(id);
    }
    // The switch goes to OFF with each change of background, on entering as well as after a typed
    // ID.
    if (_scrollSwitch) {
        _scrollSwitch->setOn(false);
    }
}

// The direction switch at ON makes the speed negative: slider 5 gives 5 at OFF and -5 at ON.
// Without a slider the speed is zero.
float TestBattleBGLayer::directedSpeed() const
{
    const float value = _speedSlider ? _speedSlider->getValue() : 0.0f;
    return _directionSwitch && _directionSwitch->isOn() ? -value : value;
}

// ---- stage effects -----------------------------------------------------------------------------

void TestBattleBGLayer::addStageEffect(const std::string& name, const std::string& layerName)
{
    // The typed name goes in as a list of one, because the effect data is made for several names
    // at a time. When no data results, nothing is played.
    engine::Array* effects = createStageEffectsData({name}, layerName);
    if (effects != nullptr && effects->count() > 0) {
        playStageEffects(effects);
    }
}

// This and the next two methods make a new BattleStageEffectSides for each call over the two
// effect layers, so this class keeps no effect state between calls. Either layer pointer may be
// null if its layer could not be made.
engine::Array* TestBattleBGLayer::createStageEffectsData(const std::vector<std::string>& names,
                                                         const std::string& layerName)
{
    return BattleStageEffectSides(_stageBackEffectLayer.get(), _stageFrontEffectLayer.get())
        .createStageEffectsData(names, layerName);
}

BattleLayerEffect* TestBattleBGLayer::createStageEffect(engine::Dictionary* data)
{
    return BattleStageEffectSides(_stageBackEffectLayer.get(), _stageFrontEffectLayer.get()).createStageEffect(data);
}

void TestBattleBGLayer::playStageEffects(engine::Array* effects)
{
    BattleStageEffectSides(_stageBackEffectLayer.get(), _stageFrontEffectLayer.get()).playStageEffects(effects);
}

void TestBattleBGLayer::playTimeLine(engine::Node* node, const std::string& timeline)
{
    if (node == nullptr) {
        return;
    }
    // A copy: a timeline may end an effect and take it off the node.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        // Children of any other class are passed over, so a node may hold other things beside the
        // effects.
        if (auto* effect = dynamic_cast<BattleCCBEffect*>(child)) {
            effect->runAnimationForTimeLine(timeline);
        }
    }
}

// Empties both parts of the layer, the stage one and the command one, but keeps the layer itself,
// so effects can be added again afterwards.
void TestBattleBGLayer::removeStageEffects(BattleStageEffectLayer* layer)
{
    if (layer == nullptr) {
        return;
    }
    // The casts give both pointers the same type, which a braced list in a loop needs.
    for (engine::Node* part : {static_cast<engine::Node*>(layer->getForStageLayer()),
                               static_cast<engine::Node*>(layer->getForCommandLayer())}) {
        if (part != nullptr) {
            part->removeAllChildren();
        }
    }
}

// Plays the timeline in the stage part of both layers, back before front. Effects in the command
// part are not reached, although removeStageEffects clears them too.
void TestBattleBGLayer::playStageTimeLine(const std::string& timeline)
{
    for (BattleStageEffectLayer* layer : {_stageBackEffectLayer.get(), _stageFrontEffectLayer.get()}) {
        if (layer != nullptr) {
            playTimeLine(layer->getForStageLayer(), timeline);
        }
    }
}

// ---- handlers ----------------------------------------------------------------------------------

void TestBattleBGLayer::editBoxEditingDidEnd(engine::EditBox* editBox)
{
    // The event carries the inner edit box, so the sender is found by comparing it with the inner
    // box of each wrapper. An edit box that belongs to neither changes nothing.
    for (TestBattleEditBox* box : {_textEditBox.get(), _textEditBoxStageEffect.get()}) {
        if (box == nullptr || box->getEditBox() != editBox) {
            continue;
        }
        const std::string text = box->getBoxString();
        box->setTitle(text);
        // Only the background box acts at once; for the effect box the new title is all that
        // changes.
        if (box == _textEditBox.get()) {
            // atoi reads the leading digits and gives 0 when there are none: "12abc" asks for
            // background 12 and "abc" for background 0.
            changeBackGroundByID(std::atoi(text.c_str()));
        }
    }
}

// Handles the buttons of all three pages and the two slide buttons. A sender that is not a button,
// or one with an unknown tag, does nothing.
void TestBattleBGLayer::actionOfButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    // Read at the moment of the press, so the "+" buttons use the text the box holds now; the name
    // is empty when there is no box.
    const std::string effectName = _textEditBoxStageEffect ? _textEditBoxStageEffect->getBoxString() : std::string();
    switch (button->getTag()) {
    case kTagFastMode:
        setTimeScaleOfMode(Battle::System::PLAY_MODE_FAST);
        button->setTitleForState(kNormalCaption, engine::Control::State::NORMAL);
        // The tag holds the button's state: after this the next press takes the kTagNormalMode
        // case. The caption names the mode that the next press brings, not the one now running.
        button->setTag(kTagNormalMode);
        break;
    case kTagNormalMode:
        setTimeScaleOfMode(Battle::System::PLAY_MODE_NORMAL);
        button->setTitleForState(kFastCaption, engine::Control::State::NORMAL);
        button->setTag(kTagFastMode);
        break;
    case kTagShake:
        if (_battleBGLayer) {
            // Uses the settings last stored by actionOfSlider, so moving a slider has no effect on
            // the shake until this button is pressed.
            _battleBGLayer->shake(_shakeConfig);
        }
        break;
    case kTagAddFront:
        addStageEffect(effectName, BattleStageEffectSides::kAddLayerFront);
        break;
    case kTagAddBack:
        addStageEffect(effectName, BattleStageEffectSides::kAddLayerBack);
        break;
    case kTagRemoveFront:
        removeStageEffects(_stageFrontEffectLayer.get());
        break;
    case kTagRemoveBack:
        removeStageEffects(_stageBackEffectLayer.get());
        break;
    case kTagStart:
        // The three timeline buttons reach only effects already added; with none on stage a press
        // does nothing.
        playStageTimeLine("start");
        break;
    case kTagScroll:
        playStageTimeLine("scroll");
        break;
    case kTagFinish:
        playStageTimeLine("finish");
        break;
    case kTagUnitSpriteVisible:
        if (_unitSprite) {
            // Flips what is on show, so one button both shows and hides the picture.
            _unitSprite->setVisible(!_unitSprite->isVisible());
        }
        break;
    case kTagSlideLeft:
        if (_slideContainer) {
            _slideContainer->slideLeft();
        }
        break;
    case kTagSlideRight:
        if (_slideContainer) {
            _slideContainer->slideRight();
        }
        break;
    case kTagBack:
        // Goes to the debug page of the test battle menu. This may put another scene in place of
        // the one on show, so the call stays the last step of its case.
        Debug::Scene::changePageById(kTestBattleMenuPage);
        break;
    default:
        break;
    }
}

// Runs for each move of a slider and also by hand while the page is being set up, so it has to
// cope with a stage or label that does not exist yet.
void TestBattleBGLayer::actionOfSlider(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    if (slider == nullptr) {
        return;
    }
    const float value = slider->getValue();
    // Skips the text when either the label or the string is missing; the value itself has been
    // stored or applied by then.
    const auto show = [](engine::RefPtr<engine::Label>& label, engine::String* text) {
        if (label && text != nullptr) {
            label->setString(text->getString());
        }
    };
    switch (slider->getTag()) {
    case kTagSpeedSlider: {
        // Uses directedSpeed and not the slider's own value, as the sign depends on the direction
        // switch.
        const float v = directedSpeed();
        if (_battleBGLayer) {
            _battleBGLayer->setScrollSpeedWithFrontBase(v);
        }
        // The three numbers are the full speed, 0.3 of it and none of it: slider 10 with the
        // direction switch ON shows "speed -10.0 | -3.0 | -0.0".
        show(_speedLabel,
             engine::String::createWithFormat("speed %.1f | %.1f | %.1f", static_cast<double>(v),
                                              static_cast<double>(0.3f * v), static_cast<double>(0.0f * v)));
        break;
    }
    case kTagShakeCountSlider:
        // The cast drops the fraction, so 7.9 becomes 7, and the label is written from the stored
        // count to show the number the shake will get.
        _shakeConfig.count = static_cast<int>(value);
        show(_shakeCountLabel, engine::String::createWithFormat("Count : %d", _shakeConfig.count));
        break;
    case kTagShakeRadiusSlider:
        _shakeConfig.radius = value;
        show(_shakeRadiusLabel, engine::String::createWithFormat("Radius : %.2f", static_cast<double>(value)));
        break;
    case kTagShakeSpeedSlider:
        // The slider captioned "Speed" sets the shake's duration, from 0.05 to 1.
        _shakeConfig.duration = value;
        show(_shakeSpeedLabel, engine::String::createWithFormat("Speed : %.2f", static_cast<double>(value)));
        break;
    case kTagShakeScaleSlider:
        _shakeConfig.scale = value;
        show(_shakeScaleLabel, engine::String::createWithFormat("Scale : %.2f", static_cast<double>(value)));
        break;
    default:
        break;
    }
}

void TestBattleBGLayer::actionOfSwitch(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* control = dynamic_cast<engine::ControlSwitch*>(sender);
    // Both switches act on the background layer alone, so without it there is nothing to do.
    if (control == nullptr || !_battleBGLayer) {
        return;
    }
    switch (control->getTag()) {
    case kTagScrollSwitch:
        if (control->isOn()) {
            _battleBGLayer->startScroll();
        } else {
            _battleBGLayer->stopScroll();
        }
        break;
    case kTagDirectionSwitch:
        // The sign has changed but the slider has not moved, so the speed is passed on again here:
        // at slider 5, ON sends -5 and OFF sends 5. The reset comes after it, with the new speed
        // already in place.
        _battleBGLayer->setScrollSpeedWithFrontBase(directedSpeed());
        _battleBGLayer->resetScroll();
        break;
    default:
        break;
    }
}
