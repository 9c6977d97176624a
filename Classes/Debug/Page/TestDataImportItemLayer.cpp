#include "Debug/Page/TestDataImportItemLayer.h"

#include "Debug/Page/TestDataImportItemObserver.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

TestDataImportItemLayer::~TestDataImportItemLayer() = default;

bool TestDataImportItemLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    return true;
}

void TestDataImportItemLayer::onEnter()
{
    engine::Layer::onEnter();
    updateDataStatus();
}

void TestDataImportItemLayer::setBGOpacity(std::uint8_t opacity)
{
    if (_background != nullptr) {
        _background->setOpacity(opacity);
    }
}

void TestDataImportItemLayer::startProcess(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    // A second press while the request is out would send it again and take the reply twice.
    if (_phase == PHASE_PROCESSING) {
        return;
    }
    _phase = PHASE_PROCESSING;
    _message.clear();
    startWatching();
    if (_owner != nullptr) {
        _owner->downloadJson(this);
    }
}

void TestDataImportItemLayer::initSubLayers()
{
    const engine::Size size(getContentSize().width, kRowHeight);
    setContentSize(size);
    engine::LayerColor* background =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height);
    if (background == nullptr) {
        return;
    }
    background->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(background);
    setBG(background);
}

void TestDataImportItemLayer::setRequestParam(QOXHttpConnection::RequestParam& /*param*/)
{
}

void TestDataImportItemLayer::importWithJson(KWJSON* /*json*/)
{
}

void TestDataImportItemLayer::updateDataStatus()
{
}

engine::Label* TestDataImportItemLayer::createTitleLabel(engine::Node* node, const std::string& title)
{
    engine::Label* label = engine::Label::createWithSystemFont(title, kFont, kFontSize);
    if (label == nullptr || node == nullptr) {
        return label;
    }
    label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    label->setPosition(engine::Vec2(0.0f, node->getContentSize().height));
    return label;
}

void TestDataImportItemLayer::completedPhase()
{
    endWatching();
    updateDataStatus();
}

void TestDataImportItemLayer::watchingPhase(float /*dt*/)
{
    if (_phase == PHASE_COMPLETED || _phase == PHASE_FAILED) {
        completedPhase();
    }
}

void TestDataImportItemLayer::failedProcess(const std::string& message)
{
    _message = message;
    _phase = PHASE_FAILED;
}

void TestDataImportItemLayer::startWatching()
{
    if (_watching) {
        return;
    }
    _watching = true;
    schedule(ENGINE_SCHEDULE_SELECTOR(TestDataImportItemLayer::watchingPhase));
}

void TestDataImportItemLayer::endWatching()
{
    _watching = false;
    unschedule(ENGINE_SCHEDULE_SELECTOR(TestDataImportItemLayer::watchingPhase));
}

engine::ControlButton* TestDataImportItemLayer::createStartButton(const char* title, int tag, float size,
                                                                  TestDataImportItemLayer* target)
{
    engine::ControlButton* button = ResourcesManager::createButton(title, tag, size);
    if (button == nullptr) {
        return nullptr;
    }
    button->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    const engine::Size natural = button->getContentSize();
    button->setPreferredSize(engine::Size(natural.width * 1.5f, natural.height * 1.5f));
    if (target != nullptr) {
        button->addTargetWithActionForControlEvents(target,
                                                    ENGINE_CONTROL_SELECTOR(TestDataImportItemLayer::startProcess),
                                                    engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    return button;
}

QOXHttpConnection::RequestParam TestDataImportItemLayer::requestParam()
{
    QOXHttpConnection::RequestParam param;
    param.path.clear();
    param.postData.clear();
    param.tag = "QOXHttpConnection";
    param.requestType = QOXHttpConnection::kRequestTypePost;
    setRequestParam(param);
    return param;
}

engine::Label* TestDataImportItemLayer::getStatusLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kStatusLabelTag));
}

engine::ControlButton* TestDataImportItemLayer::getStartButton() const
{
    return dynamic_cast<engine::ControlButton*>(getChildByTag(kStartButtonTag));
}

void TestDataImportItemLayer::initTableRow(const std::string& title)
{
    TestDataImportItemLayer::initSubLayers();
    const engine::Size size = getContentSize();
    const float lineY = size.height * 0.3f;
    if (engine::ControlButton* button = createStartButton("DL", kStartButtonTag, kFontSize, this)) {
        button->setPosition(engine::Vec2(size.width - 20.0f, lineY));
        addChild(button);
    }
    if (engine::Label* status = engine::Label::createWithSystemFont(kNoFileText, kFont, kFontSize)) {
        status->setTag(kStatusLabelTag);
        status->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        status->setPosition(engine::Vec2(20.0f, lineY));
        addChild(status);
    }
    if (engine::Label* label = createTitleLabel(this, title)) {
        addChild(label);
    }
}

void TestDataImportItemLayer::showFileStatus(bool fileExists, const std::string& text)
{
    engine::Label* status = getStatusLabel();
    if (status == nullptr) {
        return;
    }
    // A failure is shown until the row's next download, so it cannot pass for an up-to-date file.
    if (_phase == PHASE_FAILED) {
        status->setString(_message.empty() ? std::string(kDownloadFailedText) : _message);
        status->setColor(engine::Color3B::RED);
        return;
    }
    status->setString(fileExists ? text : std::string(kNoDataText));
    status->setColor(fileExists ? engine::Color3B::GREEN : engine::Color3B::RED);
}

void TestDataImportItemLayer::fillRequest(QOXHttpConnection::RequestParam& param, const char* path, const char* tag)
{
    param.path = path;
    param.tag = tag;
}
