/*
 * Shows a two-page panel for tuning the AT gauge: sliders and buttons change the agility, AT
 * speed, wait and buffs of one test unit and one test enemy, and labels show the effect. Entering
 * the stage builds the controls, copies the characters' agility into the sliders and starts the
 * per-frame update that rewrites the labels. Sliders report to actionOfSlider and buttons to
 * actionOfButton, where the tag picks the action. Characters, the battle layer and the end monitor
 * are looked up through the battle system at each use, so without a battle the panel still stands
 * and the actions on them do nothing.
 */
#include "Debug/BattleExt/TestBattleATLayer.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleATLayer.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleEnemy.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kLabelFontSize = 16.0f;
constexpr float kMonitorFontSize = 24.0f;
constexpr float kButtonFontSize = 20.0f;
constexpr float kAgilityMinimum = -3000.0f;
constexpr float kAgilityMaximum = 150.0f;
// Stands on the agility sliders until setupForStart reads the characters, and stays there for a
// character that is not found.
constexpr float kAgilityStart = 20.0f;
// Above 0, so the slider cannot set an AT speed of zero or less.
constexpr float kRateMinimum = 0.00001f;
constexpr float kRateMaximum = 0.01f;
constexpr std::uint8_t kShadeOpacity = 225;
constexpr int kAgilityBuffId = 4;
constexpr int kAgilityBuffTurns = 3;
constexpr int kResistBuffId = 5;
constexpr int kResistBuffTurns = 99;
constexpr float kBuffPercentage = 100.0f;
const engine::Size kAgilityButtonSize(100.0f, 50.0f);
const engine::Size kBuffButtonSize(140.0f, 50.0f);
const engine::Size kPageButtonSize(60.0f, 80.0f);
const engine::Size kEndWaitButtonSize(120.0f, 50.0f);

// This lookup and the two below keep no pointer between calls. A missing link in the chain gives
// null, which their callers test.
BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

BattleLayer* battleLayer()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system != nullptr ? system->getLayerManager() : nullptr;
    return layers != nullptr ? layers->getBattleLayer() : nullptr;
}

BattleEndMonitor* endMonitor()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getEndMonitor() : nullptr;
}

// Null as well when the character of that number is not of the test class, as in a battle set up
// with normal characters.
template <typename Test> Test* testCharacterOf(int number)
{
    BattleDataManager* data = dataManager();
    return data != nullptr ? dynamic_cast<Test*>(data->getCharacterByNumber(number)) : nullptr;
}

// The test unit and enemy share their test fields through their template, not a common base.
template <typename Action> void withTestCharacter(BattleCharacter* character, Action action)
{
    // The action is a generic lambda, compiled once for each test class. A null or ordinary
    // character matches neither cast, so callers may pass one and nothing happens.
    if (auto* unit = dynamic_cast<TestBattleUnit*>(character)) {
        action(unit);
    } else if (auto* enemy = dynamic_cast<TestBattleEnemy*>(character)) {
        action(enemy);
    }
}

void setText(engine::Label* label, engine::String* text)
{
    // A label that could not be made stays null in its member, and its updates are dropped here.
    if (label != nullptr && text != nullptr) {
        label->setString(text->getString());
    }
}

// The sign of the value decides between raising and lowering; the percentage is 100 for each buff
// made here. Null when no effect can be made, so callers test the result.
BattleBuffEffect* createBuff(int buffId, int turns, int value)
{
    BattleBuffEffect* buff = BattleBuffEffect::create(buffId);
    if (buff != nullptr) {
        buff->setEffectiveTurn(turns);
        buff->setPercentage(kBuffPercentage);
        buff->setEffectValue(value);
    }
    return buff;
}

} // namespace

TestBattleATLayer::~TestBattleATLayer() = default;

bool TestBattleATLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    // The same two numbers that settingDebugAT spares, so the panel works on the characters still
    // alive in the AT test.
    _testUnitNumber = static_cast<int>(BattleDebugDataManager::kATTestUnitNumber);
    _testEnemyNumber = static_cast<int>(BattleDebugDataManager::kATTestEnemyNumber);
    // Only the number of entries counts: initSubLayers takes the container's width from it and
    // slideContainer its limit. It must not be empty, since slideContainer subtracts 1 from an
    // unsigned size.
    _pages = {0, 1};
    return true;
}

void TestBattleATLayer::onEnter()
{
    KWLayer::onEnter();
    // The controls must exist before setupForStart, which writes the characters' values into the
    // sliders.
    initSubLayers();
    setupForStart();
    scheduleUpdate();
}

void TestBattleATLayer::update(float dt)
{
    KWLayer::update(dt);
    // The displays are read anew in each frame, so changes the battle makes by itself, such as a
    // buff running out or the wait moving, show up without any notice to the panel.
    updateAgilityLabel();
    updateCharacterWait();
    updateCharacterProgress();
    updateEndWait();
}

TestBattleUnit* TestBattleATLayer::getTestUnit() const
{
    return testCharacterOf<TestBattleUnit>(_testUnitNumber);
}

TestBattleEnemy* TestBattleATLayer::getTestEnemy() const
{
    return testCharacterOf<TestBattleEnemy>(_testEnemyNumber);
}

// Holds the unit first and then the enemy, leaving out whichever is not found. It has no null
// entries, so the loops over it use the characters untested.
std::vector<BattleCharacter*> TestBattleATLayer::testCharacters() const
{
    std::vector<BattleCharacter*> characters;
    if (TestBattleUnit* unit = getTestUnit()) {
        characters.push_back(unit);
    }
    if (TestBattleEnemy* enemy = getTestEnemy()) {
        characters.push_back(enemy);
    }
    return characters;
}

// ---- layout -------------------------------------------------------------------------------------

engine::Label* TestBattleATLayer::addLabel(engine::Node* parent, const std::string& text, float fontSize,
                                           const engine::Vec2& position)
{
    // The size passes through the debug menu's scaling, so callers give unscaled sizes. The result
    // can be null, and the members that take it are tested before use.
    engine::Label* label =
        engine::Label::createWithSystemFont(text, kFont, Debug::MenuHeader::scaledFontSize(fontSize));
    if (label != nullptr) {
        label->setPosition(position);
        parent->addChild(label);
    }
    return label;
}

engine::ControlSlider* TestBattleATLayer::addSlider(float minimum, float maximum, int tag, const engine::Vec2& position)
{
    engine::ControlSlider* slider = ResourcesManager::createSlider(minimum, maximum, tag);
    if (slider == nullptr) {
        return nullptr;
    }
    slider->setPosition(position);
    slider->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestBattleATLayer::actionOfSlider),
                                                engine::Control::EventType::VALUE_CHANGED);
    // Sliders go straight into the container and take no parent, so the container must have been
    // made first.
    _containerLayer->addChild(slider);
    return slider;
}

void TestBattleATLayer::addButton(engine::Node* parent, const char* title, int tag, const engine::Vec2& position,
                                  const engine::Size& size)
{
    engine::ControlButton* button = ResourcesManager::createButton(title, tag, kButtonFontSize);
    if (button == nullptr) {
        return;
    }
    button->setPreferredSize(size);
    button->setPosition(position);
    // One handler serves all the buttons, so a new button needs a tag of its own and a case in
    // actionOfButton.
    button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(TestBattleATLayer::actionOfButton),
                                                engine::Control::EventType::TOUCH_UP_INSIDE);
    parent->addChild(button);
}

void TestBattleATLayer::initSubLayers()
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const float pages = static_cast<float>(_pages.size());
    // A container from an earlier entry is taken out first, or its pages would lie under the new
    // ones.
    if (_containerLayer) {
        _containerLayer->removeFromParentAndCleanup(true);
    }
    _containerLayer = engine::Layer::create();
    if (!_containerLayer) {
        return;
    }
    // The pages lie side by side. With a width of 640 and two pages the container is 1280 wide,
    // and the second page begins at x = 640.
    _containerLayer->setContentSize(engine::Size(w * pages, h));
    _containerLayer->setPosition(engine::Vec2::ZERO);
    addChild(_containerLayer.get());
    if (engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), w * pages, h)) {
        // The layer is made opaque black and then lowered to 225 of 255, about 88 %, so the battle
        // behind it stays faintly visible. It spans both pages and slides with them.
        shade->setOpacity(kShadeOpacity);
        _containerLayer->addChild(shade);
    }

    engine::Layer* page = _containerLayer.get();
    // The unit's controls are centred on a quarter of the width and the enemy's on three quarters.
    // Heights are taken from the top edge: with h = 960 the first row stands at 930. The texts
    // given here remain only while the character is missing, since update writes over them.
    _unitAgilityLabel = addLabel(page, "Unit AGI", kLabelFontSize, engine::Vec2(0.25f * w, h - 30.0f));
    _enemyAgilityLabel = addLabel(page, "Enemy AGI", kLabelFontSize, engine::Vec2(0.75f * w, h - 30.0f));
    _unitWaitLabel = addLabel(page, "Unit Wait", kLabelFontSize, engine::Vec2(0.25f * w, h - 60.0f));
    _enemyWaitLabel = addLabel(page, "Enemy Wait", kLabelFontSize, engine::Vec2(0.75f * w, h - 60.0f));
    _unitProgressLabel = addLabel(page, "Unit Prog", kLabelFontSize, engine::Vec2(0.25f * w, h - 120.0f));
    _enemyProgressLabel = addLabel(page, "Enemy Prog", kLabelFontSize, engine::Vec2(0.75f * w, h - 120.0f));
    _unitAgilitySlider =
        addSlider(kAgilityMinimum, kAgilityMaximum, kTagUnitAgilitySlider, engine::Vec2(0.25f * w, h - 190.0f));
    _enemyAgilitySlider =
        addSlider(kAgilityMinimum, kAgilityMaximum, kTagEnemyAgilitySlider, engine::Vec2(0.75f * w, h - 190.0f));
    for (engine::ControlSlider* slider : {_unitAgilitySlider.get(), _enemyAgilitySlider.get()}) {
        if (slider != nullptr) {
            slider->setValue(kAgilityStart);
        }
    }
    // Each pair stands evenly around its column: with w = 640 the unit's buttons are at 80 and
    // 240, either side of 160.
    addButton(page, "+10", kTagUnitAgilityUp, engine::Vec2(0.125f * w, h - 240.0f), kAgilityButtonSize);
    addButton(page, "-10", kTagUnitAgilityDown, engine::Vec2(0.375f * w, h - 240.0f), kAgilityButtonSize);
    addButton(page, "+10", kTagEnemyAgilityUp, engine::Vec2(0.625f * w, h - 240.0f), kAgilityButtonSize);
    addButton(page, "-10", kTagEnemyAgilityDown, engine::Vec2(0.875f * w, h - 240.0f), kAgilityButtonSize);
    // This text stays until updateATRateBySlider first runs and writes the chosen rate beside the
    // default.
    _atSpeedRateLabel =
        addLabel(page, engine::String::createWithFormat("AT Speed : %f", kDefaultATSpeedRate)->getString(),
                 kLabelFontSize, engine::Vec2(0.25f * w, h - 310.0f));
    _atSpeedRateSlider =
        addSlider(kRateMinimum, kRateMaximum, kTagATSpeedRateSlider, engine::Vec2(0.25f * w, h - 350.0f));
    addButton(page, "Wait Reset", kTagWaitReset, engine::Vec2(0.75f * w, h - 330.0f), engine::Size(140.0f, 60.0f));
    addButton(page, "Buff +50", kTagBuffUp, engine::Vec2(0.25f * w, h - 410.0f), kBuffButtonSize);
    addButton(page, "Buff -50", kTagBuffDown, engine::Vec2(0.25f * w, h - 470.0f), kBuffButtonSize);
    addButton(page, "Resist ON", kTagResistOn, engine::Vec2(0.75f * w, h - 410.0f), kBuffButtonSize);
    addButton(page, "Resist OFF", kTagResistOff, engine::Vec2(0.75f * w, h - 470.0f), kBuffButtonSize);

    // Added to this layer and not to the container, so the two page buttons keep their place while
    // the pages slide under them.
    addButton(this, "<<", kTagSlideLeft, engine::Vec2(30.0f, 40.0f), kPageButtonSize);
    addButton(this, ">>", kTagSlideRight, engine::Vec2(w - 30.0f, 40.0f), kPageButtonSize);

    // The origin is in the container's coordinates: one page width to the right is the second
    // page, out of view until the container slides.
    initEndWaitController(engine::Vec2(w, 0.0f));
    takeProgressController();
}

void TestBattleATLayer::initEndWaitController(const engine::Vec2& origin)
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    engine::Layer* page = engine::Layer::create();
    // Leaving here keeps the monitor label and the edit box null; updateEndWait and startEndWait
    // both allow for that.
    if (page == nullptr || !_containerLayer) {
        return;
    }
    page->setContentSize(engine::Size(w, h));
    page->setPosition(origin);
    _containerLayer->addChild(page);

    _endWaitMonitorLabel = addLabel(page, "End wait Monitor", kMonitorFontSize, engine::Vec2(w - 20.0f, h - 40.0f));
    if (_endWaitMonitorLabel) {
        // Anchored at its right end, the text grows to the left as the numbers lengthen and stays
        // 20 from the right edge.
        _endWaitMonitorLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    }
    _endWaitEditBox = TestBattleEditBox::create();
    if (_endWaitEditBox) {
        _endWaitEditBox->setup(engine::Size(300.0f, 100.0f), this);
        _endWaitEditBox->setTag(kTagEndWaitBox);
        _endWaitEditBox->setBoxString("2000");
        if (engine::EditBox* box = _endWaitEditBox->getEditBox()) {
            box->setPlaceHolder("2000");
        }
        _endWaitEditBox->setTitle("End wait");
        _endWaitEditBox->setPosition(engine::Vec2(20.0f, h - 80.0f));
        page->addChild(_endWaitEditBox.get());
    }
    // The centres are 144 apart and the buttons 120 wide, which leaves a gap of 24 between Start
    // and Stop.
    addButton(page, "Start", kTagEndWaitStart, engine::Vec2(w - 72.0f, h - 80.0f), kEndWaitButtonSize);
    addButton(page, "Stop", kTagEndWaitStop, engine::Vec2(w - 216.0f, h - 80.0f), kEndWaitButtonSize);
}

// Moves the battle's own progress controller from the stage onto this layer, so it is drawn above
// the shade and goes on showing the real progress. Without a battle layer or a stage there is none
// to move.
void TestBattleATLayer::takeProgressController()
{
    BattleLayer* battle = battleLayer();
    BattleStageLayer* stage = battle != nullptr ? battle->getStageLayer() : nullptr;
    BattleProgressController* progress = stage != nullptr ? stage->getProgressController() : nullptr;
    if (progress == nullptr) {
        return;
    }
    // Held across the move: the old parent lets go of it on removal, and without this reference it
    // could be destroyed before addChild.
    engine::RefPtr<BattleProgressController> keep(progress);
    // No cleanup, which would stop the controller's scheduled updates and actions; it has to keep
    // running on its new parent.
    progress->removeFromParentAndCleanup(false);
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Half its height below the visible top, so with a centred anchor its upper edge meets the top
    // of the screen. A height of 100 on a screen of 1136 gives y = 1086. The x is kept.
    progress->setPosition(
        engine::Vec2(progress->getPosition().x, visibleHeight - progress->getContentSize().height / 2.0f));
    addChild(progress);
}

void TestBattleATLayer::setupForStart()
{
    updateAgilityLabel();
    if (_unitAgilitySlider) {
        if (TestBattleUnit* unit = getTestUnit()) {
            // Starts from the agility with buffs applied, the same figure the label shows.
            _unitAgilitySlider->setValue(unit->getAgilityWithApplyBuffEffect());
        }
    }
    if (_enemyAgilitySlider) {
        if (TestBattleEnemy* enemy = getTestEnemy()) {
            _enemyAgilitySlider->setValue(enemy->getAgilityWithApplyBuffEffect());
        }
    }
    if (_atSpeedRateSlider) {
        _atSpeedRateSlider->setValue(kDefaultATSpeedRate);
    }
}

// ---- handlers -----------------------------------------------------------------------------------

void TestBattleATLayer::actionOfSlider(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    // The tags tell whose value changed; a sender that is no slider has no value to read and is
    // ignored.
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    if (slider == nullptr) {
        return;
    }
    switch (slider->getTag()) {
    case kTagUnitAgilitySlider:
        updateCharacterAgilityBySlider(getTestUnit(), slider);
        break;
    case kTagEnemyAgilitySlider:
        updateCharacterAgilityBySlider(getTestEnemy(), slider);
        break;
    case kTagATSpeedRateSlider:
        updateATRateBySlider(slider);
        break;
    default:
        break;
    }
}

void TestBattleATLayer::actionOfButton(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    // A node is enough here, as only the tag is read.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    switch (node->getTag()) {
    case kTagUnitAgilityUp:
        updateCharacterAgility(getTestUnit(), kAgilityStep);
        break;
    case kTagUnitAgilityDown:
        updateCharacterAgility(getTestUnit(), -kAgilityStep);
        break;
    case kTagEnemyAgilityUp:
        updateCharacterAgility(getTestEnemy(), kAgilityStep);
        break;
    case kTagEnemyAgilityDown:
        updateCharacterAgility(getTestEnemy(), -kAgilityStep);
        break;
    case kTagWaitReset:
        resetWait();
        break;
    case kTagBuffUp:
        addBuff(true);
        break;
    case kTagBuffDown:
        addBuff(false);
        break;
    case kTagResistOn:
        setResistBuffEnabled(true);
        break;
    case kTagResistOff:
        setResistBuffEnabled(false);
        break;
    case kTagSlideLeft:
        slideContainer(-1);
        break;
    case kTagSlideRight:
        slideContainer(1);
        break;
    case kTagEndWaitStart:
        startEndWait();
        break;
    case kTagEndWaitStop:
        stopEndWait();
        break;
    default:
        break;
    }
}

void TestBattleATLayer::updateCharacterAgility(BattleCharacter* character, float delta)
{
    if (character == nullptr) {
        return;
    }
    // Whatever is not the test unit counts as the enemy, so callers must pass one of these two
    // characters.
    const bool isUnit = character == getTestUnit();
    engine::ControlSlider* slider = isUnit ? _unitAgilitySlider.get() : _enemyAgilitySlider.get();
    // The slider holds the value that the step starts from, so without it nothing is changed.
    if (slider == nullptr) {
        return;
    }
    // Counted from the slider and not from the character, whose agility includes buffs; otherwise
    // each press would work a running buff into the set value.
    const float value = slider->getValue() + delta;
    withTestCharacter(character, [value](auto* test) { test->setTestAgility(value); });
    // Keeps the slider at the new value, from which the next press counts.
    slider->setValue(value);
}

void TestBattleATLayer::updateCharacterAgilityBySlider(BattleCharacter* character, engine::ControlSlider* slider)
{
    if (slider == nullptr) {
        return;
    }
    const float value = slider->getValue();
    // The slider already shows the value, so unlike the button steps nothing is written back to
    // it.
    withTestCharacter(character, [value](auto* test) { test->setTestAgility(value); });
}

void TestBattleATLayer::updateATRateBySlider(engine::ControlSlider* slider)
{
    if (slider == nullptr) {
        return;
    }
    const float value = slider->getValue();
    // The unit and the enemy get the same rate, so a difference between their gauges comes from
    // something other than the rate.
    for (BattleCharacter* character : testCharacters()) {
        withTestCharacter(character, [value](auto* test) { test->setTestATSpeed(value); });
    }
    setText(_atSpeedRateLabel.get(),
            engine::String::createWithFormat("AT Rate : %f\n (def: %f)", static_cast<double>(value),
                                             static_cast<double>(kDefaultATSpeedRate)));
}

void TestBattleATLayer::addBuff(bool up)
{
    for (BattleCharacter* character : testCharacters()) {
        // An effect is made for each character, so the two do not share one object. Up and down
        // use the same buff id and number of turns and differ only in the sign.
        if (BattleBuffEffect* buff = createBuff(kAgilityBuffId, kAgilityBuffTurns, up ? kBuffValue : -kBuffValue)) {
            character->addBuffEffect(buff);
        }
    }
}

void TestBattleATLayer::setResistBuffEnabled(bool on)
{
    for (BattleCharacter* character : testCharacters()) {
        if (on) {
            if (BattleBuffEffect* buff = createBuff(kResistBuffId, kResistBuffTurns, 1)) {
                character->addBuffEffect(buff);
            }
        } else {
            // Switching off does not search for the buff added above; each character is handed an
            // effect that its setInvalidToBuffEffects works from.
            character->setInvalidToBuffEffects(BattleBuffEffect::createInstanceDownOnly());
        }
    }
}

void TestBattleATLayer::resetWait()
{
    for (BattleCharacter* character : testCharacters()) {
        // Both characters get the same wait, so their gauges run on from an equal start.
        character->setWait(kResetWait);
    }
}

void TestBattleATLayer::slideContainer(int direction)
{
    if (direction == 0 || !_containerLayer) {
        return;
    }
    const float w = getContentSize().width;
    // Going to a later page moves the container left, hence the minus for a positive direction.
    // With w = 640 and two pages, a step on from 0 gives -640, which equals the lowest position
    // and is allowed; another would give -1280 and is refused, as is a step back from 0 to 640.
    const float target = _containerLayer->getPositionX() + (direction < 0 ? w : -w);
    const float lowest = -(w * static_cast<float>(_pages.size() - 1));
    if (target < lowest || target > 0.0f) {
        return;
    }
    // The easing runs a little past the target and settles back on it. The height is passed on
    // unchanged, so the move is purely sideways.
    _containerLayer->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(kSlideDuration, engine::Vec2(target, _containerLayer->getPositionY()))));
}

void TestBattleATLayer::startEndWait()
{
    BattleEndMonitor* monitor = endMonitor();
    if (monitor == nullptr) {
        return;
    }
    // An empty box reads as 0, as strtof reads it.
    const std::string text = _endWaitEditBox ? _endWaitEditBox->getBoxString() : std::string();
    // Reads the leading number and ignores what follows: "2000" gives 2000, "12ab" gives 12, and
    // text without a number gives 0. No error is reported.
    const float limit = std::strtof(text.c_str(), nullptr);
    monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, limit, limit);
    // Updating begins only once the monitor has its limit.
    monitor->startUpdate();
    BattleLayer* battle = battleLayer();
    // The icons are an extra: without a battle or AT layer the monitor has been started all the
    // same.
    if (BattleATLayer* at = battle != nullptr ? battle->getATLayer() : nullptr) {
        at->setupSymbolIcons();
    }
}

void TestBattleATLayer::stopEndWait()
{
    BattleEndMonitor* monitor = endMonitor();
    if (monitor == nullptr) {
        return;
    }
    // Takes back the steps of startEndWait in the same order: the monitored wait, the updates,
    // then the icons on the AT layer.
    monitor->cancelMonitorOfWait();
    monitor->stopUpdate();
    BattleLayer* battle = battleLayer();
    if (BattleATLayer* at = battle != nullptr ? battle->getATLayer() : nullptr) {
        at->removeSymbolIcons();
    }
}

// ---- per-frame displays ---------------------------------------------------------------------------

void TestBattleATLayer::updateAgilityLabel()
{
    // The figure includes buffs, so it can differ from the slider while one is running. It is
    // rounded to a whole number, and the enemy is shown against the unit's maximum too.
    const auto show = [](engine::Label* label, BattleCharacter* character) {
        if (label != nullptr && character != nullptr) {
            setText(label, engine::String::createWithFormat(
                               "Agility : %.0f /%.0f", static_cast<double>(character->getAgilityWithApplyBuffEffect()),
                               static_cast<double>(TestBattleUnit::kMaxAgility)));
        }
    };
    show(_unitAgilityLabel.get(), getTestUnit());
    show(_enemyAgilityLabel.get(), getTestEnemy());
}

void TestBattleATLayer::updateCharacterWait()
{
    const auto show = [](engine::Label* label, BattleCharacter* character) {
        // For a missing character the label keeps its last text.
        if (character != nullptr) {
            setText(label, engine::String::createWithFormat("Wait : %.0f", static_cast<double>(character->getWait())));
        }
    };
    show(_unitWaitLabel.get(), getTestUnit());
    show(_enemyWaitLabel.get(), getTestEnemy());
}

void TestBattleATLayer::updateCharacterProgress()
{
    // Takes the test classes through auto, because these getters belong to them and a
    // BattleCharacter pointer would not reach them.
    const auto show = [](engine::Label* label, auto* test) {
        if (test != nullptr) {
            setText(label, engine::String::createWithFormat("Progress (1frame)\n   rate : %f\nspeed : %f\n   wait : %f",
                                                            static_cast<double>(test->getTestATSpeed()),
                                                            static_cast<double>(test->getProgressSpeed()),
                                                            static_cast<double>(test->getTestProgressWait())));
        }
    };
    show(_unitProgressLabel.get(), getTestUnit());
    show(_enemyProgressLabel.get(), getTestEnemy());
}

void TestBattleATLayer::updateEndWait()
{
    if (!_endWaitMonitorLabel) {
        return;
    }
    BattleEndMonitor* monitor = endMonitor();
    // Without a monitor, or with no limit set, the values fall back to 0 and the label reads "0000
    // / 0000  -00-  (0.0％)", so no figures of an ended run stay on screen.
    const bool enabled = monitor != nullptr && monitor->isLimitWaitEnable();
    const double current = enabled ? static_cast<double>(monitor->getCurrentWait()) : 0.0;
    const double limit = enabled ? static_cast<double>(monitor->getLimitWait()) : 0.0;
    const int count = enabled ? monitor->getCountOfRemainingWait() : 0;
    const double percentage = enabled ? static_cast<double>(monitor->getParcentageOfRemainingWait()) : 0.0;
    // A wait of 500 out of 2000 with a count of 3 and 25 percent reads "0500 / 2000  -03-
    // (25.0％)". The percent sign in the text is the full-width character, which formatting does
    // not take for a conversion; an ordinary one would have to be doubled.
    setText(_endWaitMonitorLabel.get(),
            engine::String::createWithFormat("%04.0f / %04.0f  -%02d-  (%03.1f％)", current, limit, count, percentage));
}
