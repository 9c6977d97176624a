#include "Debug/LocalIpScene.h"

#include "Connection/ServerSettings.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWLabelActionTypewriter.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <array>
#include <map>

namespace {

constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
constexpr float kHeadingSize = 34.0f;
constexpr float kButtonTitleSize = 40.0f;
constexpr int kBoxTextSize = 24;
constexpr float kLetterInterval = 0.2f;
constexpr int kDebugMenuPage = 14;
constexpr const char* kPrompt = "接続するIPを入力してください";

// Addresses a preset button puts in the box, by button tag. None is configured, so the buttons
// change nothing.
const std::map<int, std::string>& presetAddresses()
{
    static const std::map<int, std::string> presets;
    return presets;
}

// Debug screens are laid out for a 640-wide design; texts grow with the design width.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

} // namespace

LocalIpScene::~LocalIpScene() = default;

bool LocalIpScene::init()
{
    return KWScene::init();
}

void LocalIpScene::onEnter()
{
    KWScene::onEnter();
    if (_editBox == nullptr) {
        buildScreen();
    }
    if (_editBox != nullptr) {
        _editBox->setBoxString(getSavedIP());
    }
}

void LocalIpScene::buildScreen()
{
    const engine::Size size = getContentSize();
    const float scale = designScale();

    constexpr std::array<const char*, kPresetCount> presetTitles = {"DV1", "DV2", "De", "St", "L"};
    constexpr std::array<float, kPresetCount> presetX = {0.2f, 0.35f, 0.5f, 0.65f, 0.8f};
    for (int i = 0; i < kPresetCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        engine::ControlButton* button =
            ResourcesManager::createButton(presetTitles[index], kFirstPresetTag + i, kButtonTitleSize);
        if (button == nullptr) {
            continue;
        }
        button->setPreferredSize(engine::Size(80.0f, 60.0f));
        button->setPosition(engine::Vec2(presetX[index] * size.width, size.height - 190.0f));
        button->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(LocalIpScene::touchUpIPPattern),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
    }
    if (engine::ControlButton* back = ResourcesManager::createButton("Back", kBackTag, kButtonTitleSize)) {
        back->setPreferredSize(engine::Size(140.0f, 60.0f));
        back->setPosition(engine::Vec2(0.5f * size.width, 100.0f));
        back->addTargetWithActionForControlEvents(this, ENGINE_CONTROL_SELECTOR(LocalIpScene::touchUpBackButton),
                                                  engine::Control::EventType::TOUCH_UP_INSIDE);
        addChild(back);
    }

    const std::array<std::pair<const char*, float>, 3> headings = {
        {{"Dev4", 130.0f}, {"Dev2 (deprecated)", 270.0f}, {"Local", 410.0f}}};
    for (const auto& [text, below] : headings) {
        if (engine::Label* heading = engine::Label::createWithTTF(text, kFont, kHeadingSize * scale)) {
            heading->setPosition(engine::Vec2(0.5f * size.width, size.height - below));
            addChild(heading);
        }
    }

    if (auto* box = TestBattleEditBox::create()) {
        const int textSize = static_cast<int>(static_cast<float>(kBoxTextSize) * scale);
        box->setup(engine::Size(size.width - 100.0f, 60.0f), textSize, textSize, 0, "ph", this,
                   engine::EditBox::InputMode::URL, engine::EditBox::KeyboardReturnType::DONE);
        box->setTitle("");
        box->setPosition(engine::Vec2(50.0f, size.height / 2.0f - 200.0f));
        addChild(box);
        _editBox = box;
    }

    if (KWLabel* prompt = KWLabel::createWithTTFFont(kPrompt, kFont, static_cast<int>(kHeadingSize * scale))) {
        prompt->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        prompt->setPosition(engine::Vec2(0.5f * size.width, size.height / 2.0f - 140.0f));
        addChild(prompt);
        prompt->runActionOfLetters(KWLabelActionTypewriter::create(kLetterInterval, nullptr));
    }
}

std::string LocalIpScene::getDefaultIP()
{
    return ServerSettings::getGameServerUrl();
}

std::string LocalIpScene::getSavedIP()
{
    return engine::UserDefault::getInstance()->getStringForKey(kSavedAddressKey, getDefaultIP());
}

void LocalIpScene::save(const std::string& address)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kSavedAddressKey, address);
    store->flush();
}

void LocalIpScene::selectIP(const std::string& address)
{
    save(address);
    if (_editBox != nullptr) {
        _editBox->setBoxString(address);
    }
}

void LocalIpScene::editBoxEditingDidEnd(engine::EditBox* box)
{
    if (box != nullptr) {
        save(box->getText());
    }
}

void LocalIpScene::editBoxReturn(engine::EditBox*)
{
    // The box has already been left, and the address stored, when the return key is heard.
}

void LocalIpScene::touchUpIPPattern(engine::Ref* sender, engine::Control::EventType)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    const std::map<int, std::string>& presets = presetAddresses();
    if (auto found = presets.find(node->getTag()); found != presets.end()) {
        selectIP(found->second);
    }
}

void LocalIpScene::touchUpBackButton(engine::Ref*, engine::Control::EventType)
{
    Debug::Scene::changePageById(kDebugMenuPage);
}
