/*
 * Shows a fixed table of on-off settings as rows of switches and writes each toggle to the
 * engine's key-value store. The constructor copies the table, init builds the scrolled content
 * from it, and valueChanged uses the tag of a switch to find the key to write. The row number thus
 * links the settings list, the switch list and the tags, which must keep the same order. The Back
 * button and the title bar both end in showDebugMenu.
 */
#include "Debug/DebugConfigScene.h"

#include "Debug/Menu/MenuHeader.h"
#include "Debug/Scene.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSwitch.h"
#include "engine/ui/ScrollView.h"

#include <array>

namespace {

constexpr const char* kTag = "DebugConfigScene";

// The count must match the entries: more entries do not compile, and fewer would leave null
// pointers that the constructor cannot make strings from. The first text of a pair is the stored
// key, so renaming one makes its setting read as off until it is switched again.
constexpr std::array<std::pair<const char*, const char*>, 20> kSettings = {{
    {"def_battle_unit_dead_fast", "最初から味方が瀕死"},
    {"def_battle_enemy_kill_fast", "最初から敵が瀕死"},
    {"def_battle_last_stage", "Waveの最後から開始"},
    {"def_battle_mp_max", "バトル開始時にMP最大"},
    {"def_tutorial_skip", "チュートリアルスキップ"},
    {"def_display_fps", "FPSの表示"},
    {"def_high_speed", "バトル速度x3"},
    {"def_battle_always_critical", "必ずクリティカル"},
    {"def_battle_always_buff_effect", "必ずバフ発動"},
    {"def_battle_always_abnormal_effect", "必ず状態異常発生"},
    {"def_battle_character_touch_rect", "キャラのタッチ判定領域を表示"},
    {"def_battle_character_wait", "キャラのwait値を表示"},
    {"def_battle_character_elapsed_turn", "キャラの経過ターン数を表示する"},
    {"def_battle_character_buff_and_st", "キャラのBuffと状態異常の数値を表示"},
    {"def_battle_end_parameters", "バトル終了条件のパラメータを表示"},
    {"def_battle_system_parameters", "バトル全体でのシステム系パラメータを表示"},
    {"def_battle_enemy_parameters", "敵の隠しパラメータを表示"},
    {"def_battle_unit_non_damage", "味方のダメージを1にする"},
    {"def_battle_enemy_non_damage", "敵のダメージを1にする"},
    {"def_battle_loop_quest", "クエストの自動周回"},
}};

// The layout, in units of the 640 x 960 design.
constexpr float kDesignWidth = 640.0f;
constexpr float kHeaderHeight = 100.0f;
// The room below the last row holds the Back button, which is centred at 40.
constexpr float kFirstRowBottom = 100.0f;
constexpr float kRowPitch = 70.0f;
constexpr float kRightEdge = 620.0f;
constexpr float kCaptionLeft = 10.0f;
constexpr float kStripWidth = 630.0f;
// Four less than the row pitch, which leaves a thin gap between neighbouring strips.
constexpr float kStripHeight = 66.0f;
constexpr float kBackButtonY = 40.0f;
const engine::Color4B kEvenRowColor(28, 144, 255, 255);
const engine::Color4B kOddRowColor(0, 123, 255, 255);

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kBackFontSize = 24.0f;
constexpr float kSwitchFontSize = 16.0f;
constexpr float kCaptionFontSize = 26.0f;

} // namespace

DebugConfigScene::DebugConfigScene()
{
    _settings.reserve(kSettings.size());
    for (const auto& [key, caption] : kSettings) {
        _settings.emplace_back(key, caption);
    }
}

DebugConfigScene::~DebugConfigScene() = default;

bool DebugConfigScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    // Text sizes are given for the 640-wide design and grow with the design width.
    const float fontScale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    const engine::Size visible = getVisibleSize();
    const int rows = static_cast<int>(_settings.size());

    // Has to exist before addBackButton and addRow, which add their nodes to it without a test.
    _content = engine::Layer::create();
    if (_content == nullptr) {
        engine::Log::warning(kTag, "no content layer; the scene stays empty");
        return true;
    }
    // For 20 rows the content is 100 + 20 x 70 = 1500 high. Adding a setting to the table makes
    // the content grow by one pitch with no other change here.
    const engine::Size contentSize(visible.width, kFirstRowBottom + static_cast<float>(rows) * kRowPitch);
    _content->setContentSize(contentSize);
    addBackButton(fontScale);
    // One empty place per row before the rows are built, because addRow writes by index. A row
    // whose switch fails keeps its null, and the later rows keep their positions.
    _switches.assign(_settings.size(), nullptr);
    for (int row = 0; row < rows; ++row) {
        addRow(row, fontScale);
    }

    // The view stops where the title bar begins. With 960 visible it is 860 high, so content of
    // 1500 is offset by -(1500 - 860) = -640 to bring its top into view; an offset of 0 would show
    // the last rows and the Back button.
    const engine::Size viewSize(visible.width, visible.height - kHeaderHeight);
    _scrollView = engine::ScrollView::create(viewSize, _content);
    if (_scrollView != nullptr) {
        _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        _scrollView->setContentSize(contentSize);
        _scrollView->setPosition(getVisibleOrigin());
        // The content's top at the view's top: row 0 shows first.
        _scrollView->setContentOffset(engine::Vec2(0.0f, -(contentSize.height - viewSize.height)));
        addChild(_scrollView);
    } else {
        engine::Log::warning(kTag, "no scroll view; the settings are not shown");
    }
    addHeader();
    return true;
}

void DebugConfigScene::addBackButton(float fontScale)
{
    _backButton = engine::ControlButton::create("Back", kFont, kBackFontSize * fontScale);
    // The screen still works without this button, since the title bar offers the same way back.
    if (_backButton == nullptr) {
        return;
    }
    _backButton->setTitleColorForState(engine::Color3B::BLACK, engine::Control::State::HIGH_LIGHTED);
    _backButton->setZoomOnTouchDown(false);
    _backButton->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    _backButton->setPosition(engine::Vec2(kRightEdge, kBackButtonY));
    _backButton->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(DebugConfigScene::touchUpBackButton),
                                                     engine::Control::EventType::TOUCH_UP_INSIDE);
    _content->addChild(_backButton);
}

void DebugConfigScene::addRow(int row, float fontScale)
{
    const int rows = static_cast<int>(_settings.size());
    // The y axis points up while row 0 belongs at the top, so the row number is counted from the
    // end. Of 20 rows, row 0 is centred at 100 + 19 x 70 + 35 = 1465 and row 19 at 100 + 35 = 135.
    const float y = kFirstRowBottom + static_cast<float>(rows - row - 1) * kRowPitch + kRowPitch / 2.0f;
    const Setting& setting = _settings[static_cast<std::size_t>(row)];

    if (engine::LayerColor* strip =
            engine::LayerColor::create(row % 2 == 0 ? kEvenRowColor : kOddRowColor, kStripWidth, kStripHeight)) {
        // Makes the centre anchor count, so that the strip shares the centre line y with the
        // switch and the caption.
        strip->ignoreAnchorPointForPosition(false);
        strip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        strip->setPosition(engine::Vec2(kDesignWidth / 2.0f, y));
        _content->addChild(strip);
    }

    if (engine::ControlSwitch* control = makeSwitch(fontScale)) {
        // valueChanged reads this tag back as the index into the settings and the switches.
        control->setTag(row);
        control->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        control->setPosition(engine::Vec2(kRightEdge, y));
        // The stored state is applied before the target is added, so setting it cannot reach
        // valueChanged and write to the store while the screen is being built.
        control->setOn(engine::UserDefault::getInstance()->getBoolForKey(setting.first, false));
        control->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(DebugConfigScene::valueChanged),
                                                     engine::Control::EventType::VALUE_CHANGED);
        _content->addChild(control);
        _switches[static_cast<std::size_t>(row)] = control;
    } else {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no switch for \"%s\": its pictures did not load",
                            setting.first.c_str());
    }

    // Made even when the switch failed, so the row still shows which setting it stands for.
    if (engine::Label* caption =
            engine::Label::createWithSystemFont(setting.second, kFont, kCaptionFontSize * fontScale)) {
        caption->setColor(engine::Color3B::WHITE);
        caption->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        caption->setPosition(engine::Vec2(kCaptionLeft, y));
        _content->addChild(caption);
    }
}

engine::ControlSwitch* DebugConfigScene::makeSwitch(float fontScale) const
{
    return ResourcesManager::createSwitch("On", "Off", kSwitchFontSize * fontScale);
}

void DebugConfigScene::addHeader()
{
    const engine::Size visible = getVisibleSize();
    const engine::Vec2 origin = getVisibleOrigin();
    // The bar takes the top 100 units of the visible area: with 960 visible and the origin at 0 it
    // begins at 860, exactly where the scroll view ends.
    _header = Debug::MenuHeader::create(
        engine::Rect(origin.x, origin.y + visible.height - kHeaderHeight, visible.width, kHeaderHeight), TITLE);
    if (_header == nullptr) {
        engine::Log::warning(kTag, "no title bar");
        return;
    }
    // Connects the bar's back to back() of this scene.
    _header->setListener(this);
    addChild(_header);
}

// Checks the range itself, so valueChanged may pass in a tag it has not tested, including its own
// -1.
engine::ControlSwitch* DebugConfigScene::getSwitch(int row) const
{
    if (row < 0 || row >= static_cast<int>(_switches.size())) {
        return nullptr;
    }
    return _switches[static_cast<std::size_t>(row)];
}

void DebugConfigScene::valueChanged(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* control = dynamic_cast<engine::ControlSwitch*>(sender);
    const int row = control != nullptr ? control->getTag() : -1;
    // Comparing the pointer as well as the tag rejects a foreign switch that happens to carry a
    // valid row number. It also proves the row is in range for the settings lookup below. The null
    // test comes first because a null control would otherwise equal the null found for row -1.
    if (control == nullptr || getSwitch(row) != control) {
        engine::Log::warning(kTag, "a value change from no switch of the table; ignored");
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(_settings[static_cast<std::size_t>(row)].first, control->isOn());
    // Flushed at each toggle, so no step on leaving the scene is needed to keep the change.
    store->flush();
}

void DebugConfigScene::touchUpBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    showDebugMenu();
}

void DebugConfigScene::back(Debug::MenuHeader* /*header*/)
{
    showDebugMenu();
}

// The one place that names the target page, so both ways back stay the same.
void DebugConfigScene::showDebugMenu()
{
    Debug::Scene::changePageById(DEBUG_MENU_PAGE);
}
