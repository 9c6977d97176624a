/*
 * Shows the unit command selector on a page of its own, filled with one to four sample commands,
 * and prints the details of the selected one. Entering the page draws the commands, builds the
 * screen and fills the labels, in that order, since each step reads what the one before it stored.
 * A button press comes back through tappedButton, which changes the selection in the selector;
 * updateLabels then reads it from there, so the selector alone holds the selection.
 */
#include "Debug/Page/Test/QOXTestCommandSelector.h"

#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Debug/Page/Test/QOXTestPageTools.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

namespace {

// One row of sample data; commandData stores each field under a key of the same name. The target
// is the number that targetName turns into text.
struct SampleCommand {
    int id;
    int type;
    int attribute;
    int target;
    int num;
    const char* name;
    const char* message;
};

// A plain attack, a single-ally cure, a multi-hit random attack and an attack on all enemies: one
// command of each target, so every target text can be seen.
constexpr SampleCommand kSampleCommands[QOXTestCommandSelector::kMaxCommands] = {
    {1, 1, 1, 1, 1, "たたかう", "通常攻撃"},
    {10180, 6, 1, 1, 1, "リカバリー", "味方一人の状態異常を回復"},
    {20120, 1, 0, 2, 13, "乱れ斬り", "素早く敵全体にランダム13連攻撃"},
    {30171, 1, 1, 3, 1, "スーパーノヴァ", "獄炎の爆発で敵全体大ダメージ"},
};

constexpr engine::Color4B kSelectorBackground{0, 0, 255, 128};
// Distances below the middle of the page: at a height of 960 the middle is 480, the target and
// count labels sit at 380 and the description at 330.
constexpr float kLabelRowFromMiddle = 100.0f;
constexpr float kDescRowFromMiddle = 150.0f;
constexpr float kBackButtonY = 100.0f;

engine::Dictionary* commandData(const SampleCommand& sample)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(sample.id), "id");
    data->setObject(engine::Integer::create(sample.type), "type");
    data->setObject(engine::Integer::create(sample.attribute), "attribute");
    data->setObject(engine::Integer::create(sample.target), "target");
    data->setObject(engine::Integer::create(sample.num), "num");
    data->setObject(engine::String::create(sample.name), "name");
    data->setObject(engine::String::create(sample.message), "message");
    return data;
}

} // namespace

QOXTestCommandSelector::~QOXTestCommandSelector()
{
    // The selector may outlive the page if something else still holds it, and its buttons must not
    // report to a destroyed observer.
    if (_selector) {
        _selector->setButtonsObserver(nullptr);
    }
}

bool QOXTestCommandSelector::init()
{
    return QOXPageLayer::init();
}

void QOXTestCommandSelector::onEnter()
{
    QOXPageLayer::onEnter();
    initCommands();
    initScreen();
    updateLabels();
}

void QOXTestCommandSelector::initCommands()
{
    // One to ten, then folded onto one to four: 1 and 4 come up two times in ten, 2 and 3 three.
    const int drawn = QOXTestPageTools::drawSample(1.0, 10.0, 10);
    // A draw of 7 gives 7 % 4 + 1 = 4 commands and a draw of 8 gives 1. The remainder is at most
    // 3, so the loop stays inside the sample table. The first entries are taken in order, so the
    // attack on all enemies appears only with four.
    const int count = drawn % kMaxCommands + 1;
    engine::Array* commands = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        CharacterCommand* command = CharacterCommand::create();
        if (command == nullptr) {
            continue;
        }
        command->setupWithData(commandData(kSampleCommands[i]));
        commands->addObject(command);
    }
    // Kept after the buttons are made, because updateLabels looks the selected command up in it.
    _commands = commands;
}

// Without a parent, or when no selector can be made, the selector in use stays. A replaced one
// stops reporting to this page before it is let go.
void QOXTestCommandSelector::initSelector(const engine::Rect& rect, engine::Node* parent)
{
    if (parent == nullptr) {
        return;
    }
    QOXUnitCommandSelector* selector = QOXUnitCommandSelector::create();
    if (selector == nullptr) {
        return;
    }
    selector->setButtonsObserver(this);
    selector->setContentSize(rect.size);
    selector->setPosition(rect.origin);
    parent->addChild(selector);
    selector->setSelectorLayout(rect);
    if (_selector && _selector != selector) {
        _selector->setButtonsObserver(nullptr);
    }
    _selector = selector;
}

void QOXTestCommandSelector::initScreen()
{
    const engine::Size size = getContentSize();
    const float fontSize = QOXTestPageTools::scaledFontSize(kFontSize);

    // Added before the selector so that it is drawn beneath it; its size and place follow further
    // down.
    engine::LayerColor* background = engine::LayerColor::create(kSelectorBackground);
    if (background != nullptr) {
        addChild(background);
    }
    // The area starts at the middle of the page and reaches up by kSelectorHeight across the full
    // width, which leaves the lower half to the labels and the back button.
    const engine::Rect rect(0.0f, size.height / 2.0f, size.width, kSelectorHeight);
    initSelector(rect, this);
    if (_selector) {
        _selector->setupCommandButtons(_commands.get());
        _selector->setUpdateEnabled(true);
    }
    if (background != nullptr) {
        // Under the selector, so the buttons' area shows.
        background->setContentSize(rect.size);
        background->setPosition(rect.origin);
    }

    _targetLabel = addLabel("target", engine::Vec2(0.1f * size.width, size.height / 2.0f - kLabelRowFromMiddle));
    _countLabel = addLabel("count", engine::Vec2(0.5f * size.width, size.height / 2.0f - kLabelRowFromMiddle));
    _descLabel = addLabel("desc", engine::Vec2(0.1f * size.width, size.height / 2.0f - kDescRowFromMiddle));

    if (engine::ControlButton* back = engine::ControlButton::create("BACK", kFont, fontSize)) {
        back->setPosition(engine::Vec2(0.5f * size.width, kBackButtonY));
        back->addTargetWithActionForControlEvents(
            this, [this](engine::Ref* sender, engine::Control::EventType event) { tappedBackButton(sender, event); },
            engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(back);
    }
}

engine::Label* QOXTestCommandSelector::addLabel(const std::string& text, const engine::Vec2& position)
{
    engine::Label* label = engine::Label::createWithTTF(text, kFont, QOXTestPageTools::scaledFontSize(kFontSize));
    if (label == nullptr) {
        return nullptr;
    }
    // With the anchor at the bottom left, a longer text grows to the right and the rows stay
    // aligned.
    label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    label->setPosition(position);
    addChild(label);
    return label;
}

void QOXTestCommandSelector::tappedButton(CommandButton* button)
{
    if (!_selector || button == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The button's tag names the command. The selection has to change before updateLabels, which
    // asks the selector and not the button.
    _selector->setSelectingCommand(button->getTag());
    updateLabels();
}

std::string QOXTestCommandSelector::targetName(int target)
{
    switch (target) {
    case 1:
        return "単体";
    case 2:
        return "ランダム";
    case 3:
        return "全体";
    // Any number other than 1 to 3 counts as the unit itself; no sample command uses this case.
    default:
        return "自身";
    }
}

void QOXTestCommandSelector::updateLabels()
{
    if (!_selector || !_commands) {
        return;
    }
    // The selected tag is turned into a button index, which also serves as the index into
    // _commands, so the buttons and the list must keep the same order. When no command is found,
    // the labels keep the text they had.
    const int index = _selector->getCommandButtonIndex(_selector->getSelectedCommandTag());
    auto* command = index >= 0
                        ? dynamic_cast<CharacterCommand*>(_commands->getObjectAtIndex(static_cast<std::size_t>(index)))
                        : nullptr;
    if (command == nullptr) {
        return;
    }
    char line[128];
    // snprintf cuts the text to the buffer. The longest target line is 18 + 12 = 30 bytes in
    // UTF-8, well within 128.
    std::snprintf(line, sizeof(line), "ターゲット : %s", targetName(command->getTarget()).c_str());
    if (_targetLabel) {
        _targetLabel->setString(line);
    }
    std::snprintf(line, sizeof(line), "攻撃回数 : %d 回", command->getExeCount());
    if (_countLabel) {
        _countLabel->setString(line);
    }
    if (_descLabel) {
        // The message goes to the label directly, so the buffer's length does not limit it.
        _descLabel->setString(command->getMessage());
    }
}

void QOXTestCommandSelector::tappedBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    QOXTestPageTools::showUITestMenu();
}
