#include "Debug/TestBattleDataLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Debug/BattleExt/DebugBattleStart.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Debug/PageCreator.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/platform/Log.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kLogTag = "TestBattleDataLayer";
constexpr float kBackFontSize = 36.0f;
constexpr float kButtonFontSize = 32.0f;
constexpr float kBoxFontSize = 24.0f;
constexpr float kBoxSideMargin = 100.0f;
constexpr float kBoxHeight = 60.0f;

std::string formatted(const char* format, int id)
{
    char text[96];
    std::snprintf(text, sizeof(text), format, id);
    return text;
}

} // namespace

TestBattleDataLayer::~TestBattleDataLayer()
{
    if (_idBox != nullptr && _idBox->getEditBox() != nullptr) {
        _idBox->getEditBox()->setDelegate(nullptr);
    }
}

bool TestBattleDataLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    const engine::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;
    addButton(this, kBackCaption, kBackFontSize, engine::Vec2(w - 80.0f, 80.0f),
              ENGINE_CONTROL_SELECTOR(TestBattleDataLayer::touchUpBack));
    addButton(this, kSearchCaption, kButtonFontSize, engine::Vec2(w / 2.0f, h / 2.0f - 280.0f),
              ENGINE_CONTROL_SELECTOR(TestBattleDataLayer::touchUpSearch));
    setupIdBox();
    addButton(this, kPreviousCaption, kButtonFontSize, engine::Vec2(50.0f, h / 2.0f - 240.0f),
              ENGINE_CONTROL_SELECTOR(TestBattleDataLayer::touchUpPrevious));
    addButton(this, kNextCaption, kButtonFontSize, engine::Vec2(w - 50.0f, h / 2.0f - 240.0f),
              ENGINE_CONTROL_SELECTOR(TestBattleDataLayer::touchUpNext));
    return true;
}

engine::ControlButton* TestBattleDataLayer::addButton(engine::Node* parent, const char* title, float fontSize,
                                                      const engine::Vec2& centre,
                                                      engine::Control::SEL_ControlHandler action)
{
    engine::ControlButton* button =
        engine::ControlButton::create(title, kButtonFont, QOXTestPageTools::scaledFontSize(fontSize));
    if (button == nullptr) {
        engine::Log::warning(kLogTag, std::string("the button \"") + title + "\" could not be made");
        return nullptr;
    }
    button->setPosition(centre);
    button->addTargetWithActionForControlEvents(this, action, engine::Control::EventType::TOUCH_UP_INSIDE);
    parent->addChild(button, 1);
    return button;
}

void TestBattleDataLayer::setupIdBox()
{
    if (_idBox != nullptr) {
        if (_idBox->getEditBox() != nullptr) {
            _idBox->getEditBox()->setDelegate(nullptr);
        }
        _idBox->removeFromParent();
        _idBox = nullptr;
    }
    TestBattleEditBox* box = TestBattleEditBox::create();
    if (box == nullptr) {
        engine::Log::warning(kLogTag, "the id box could not be made");
        return;
    }
    const engine::Size size = getContentSize();
    const float boxWidth = size.width - kBoxSideMargin;
    const int fontSize = static_cast<int>(QOXTestPageTools::scaledFontSize(kBoxFontSize));
    box->setup(engine::Size(boxWidth, kBoxHeight), fontSize, fontSize, 0, "", this, engine::EditBox::InputMode::URL,
               engine::EditBox::KeyboardReturnType::DONE);
    box->setTitle(kBoxTitle);
    box->setPosition(engine::Vec2((size.width - boxWidth) / 2.0f, size.height / 2.0f - 140.0f));
    addChild(box, 1);
    _idBox = box;
}

void TestBattleDataLayer::onEnter()
{
    QOXPageLayer::onEnter();
    searchLatestBattleDataId();
}

void TestBattleDataLayer::sendRequest(const std::string& path, const char* tag)
{
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.tag = tag;
    startConnectionByBothDirection(param);
}

void TestBattleDataLayer::searchLatestBattleDataId()
{
    sendRequest(kLatestIdPath, kLatestIdTag);
}

void TestBattleDataLayer::searchBattleData(int id)
{
    sendRequest(formatted(kSearchPathFormat, id), kSearchTag);
}

void TestBattleDataLayer::requestBattleData(int id)
{
    sendRequest(formatted(kStartPathFormat, id), kStartTag);
}

bool TestBattleDataLayer::boxIsEmpty() const
{
    return _idBox == nullptr || _idBox->getBoxString().empty();
}

int TestBattleDataLayer::boxValue() const
{
    return _idBox != nullptr ? std::atoi(_idBox->getBoxString().c_str()) : 0;
}

void TestBattleDataLayer::showAndSearch(int id)
{
    if (_idBox != nullptr) {
        _idBox->setBoxString(std::to_string(id));
    }
    searchBattleData(id);
}

void TestBattleDataLayer::touchUpBack(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    Debug::Scene::changePageById(Debug::PageCreator::getPageId(kTestBattleMenuPage));
}

void TestBattleDataLayer::touchUpSearch(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (!boxIsEmpty()) {
        searchBattleData(boxValue());
    }
}

void TestBattleDataLayer::touchUpPrevious(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (boxIsEmpty()) {
        return;
    }
    const int value = boxValue();
    if (value != 0) {
        showAndSearch(value - 1);
    }
}

void TestBattleDataLayer::touchUpNext(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (!boxIsEmpty()) {
        showAndSearch(boxValue() + 1);
    }
}

void TestBattleDataLayer::touchUpDepart(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_foundRecordId != 0) {
        requestBattleData(_foundRecordId);
    }
}

void TestBattleDataLayer::setupReusltLabel(engine::Node* node, const std::string& title, const std::string& value,
                                           float y)
{
    if (node == nullptr) {
        return;
    }
    const float middle = getContentSize().width / 2.0f;
    const float fontSize = QOXTestPageTools::scaledFontSize(kResultFontSize);
    if (engine::Label* label = engine::Label::createWithTTF(title, kResultFont, fontSize, engine::Size::ZERO,
                                                            engine::TextHAlignment::RIGHT)) {
        label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        label->setPosition(engine::Vec2(middle - 10.0f, y));
        node->addChild(label);
    }
    if (engine::Label* label = engine::Label::createWithTTF(value, kResultFont, fontSize, engine::Size::ZERO,
                                                            engine::TextHAlignment::LEFT)) {
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(engine::Vec2(middle, y));
        node->addChild(label);
    }
}

void TestBattleDataLayer::setupSearchResult(KWJSON* json)
{
    if (engine::Node* old = getChildByName(kResultRootName)) {
        old->removeFromParentAndCleanup(true);
    }
    engine::Layer* root = engine::Layer::create();
    if (root == nullptr) {
        return;
    }
    root->setName(kResultRootName);
    addChild(root, 1);
    const std::string id = json != nullptr ? json->getStringByKey("id", "") : std::string();
    const std::string userId = json != nullptr ? json->getStringByKey("user_id", "") : std::string();
    const std::string created = json != nullptr ? json->getStringByKey("created", "") : std::string();
    const std::string stageName = json != nullptr ? json->getStringByKey("stage_name", "") : std::string();
    if (id.empty() || userId.empty()) {
        return;
    }
    _foundRecordId = std::atoi(id.c_str());
    const float h = getContentSize().height / 2.0f;
    setupReusltLabel(root, "データID", id, h + 300.0f);
    setupReusltLabel(root, "会員ID", userId, h + 270.0f);
    setupReusltLabel(root, "作成日時", created, h + 240.0f);
    setupReusltLabel(root, "ステージ名", stageName, h + 210.0f);
    addButton(root, kDepartCaption, kButtonFontSize, engine::Vec2(getContentSize().width / 2.0f, h + 150.0f),
              ENGINE_CONTROL_SELECTOR(TestBattleDataLayer::touchUpDepart));
}

void TestBattleDataLayer::letsBattle()
{
    DebugBattleStart::startBattleWithoutStamina();
}

bool TestBattleDataLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    const std::string tag = subject->getRequestParam().tag;
    KWJSON* json = subject->getJson();
    if (tag == kLatestIdTag) {
        const std::string latest = json != nullptr ? json->getStringByKey("id", "") : std::string();
        if (_idBox != nullptr) {
            _idBox->setBoxString(latest);
        }
        searchBattleData(std::atoi(latest.c_str()));
    } else if (tag == kSearchTag) {
        setupSearchResult(json);
    } else if (tag == kStartTag) {
        // Only the record's own data replaces the battle saves: looking records up leaves an
        // interrupted battle resumable.
        std::string reply;
        subject->getResponseData(reply);
        DebugBattleStart::replaceBattleSaves(reply);
        letsBattle();
    }
    return true;
}
