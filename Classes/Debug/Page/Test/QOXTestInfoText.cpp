#include "Debug/Page/Test/QOXTestInfoText.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnection.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Common/QOXInfoTextNode.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kTag = "QOXTestInfoText";
constexpr const char* kTextKey = "xml";

constexpr float kNodeBelowTop = 200.0f;
constexpr float kButtonsBelowTop = 100.0f;
constexpr float kButtonFromMiddle = 100.0f;

} // namespace

QOXTestInfoText::~QOXTestInfoText() = default;

bool QOXTestInfoText::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    const engine::Size size = getContentSize();
    if (engine::Sprite* background = engine::Sprite::create(kBackgroundImage)) {
        background->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        addChild(background);
    } else {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no background \"%s\"", kBackgroundImage);
    }
    _infoTextNode = QOXInfoTextNode::create();
    if (_infoTextNode) {
        addChild(_infoTextNode.get());
    }
    return true;
}

void QOXTestInfoText::onEnter()
{
    QOXPageLayer::onEnter();
    const engine::Size size = getContentSize();
    if (_infoTextNode) {
        _infoTextNode->setPosition(engine::Vec2(size.width / 2.0f, size.height - kNodeBelowTop));
    }
    const float buttonsY = size.height - kButtonsBelowTop;
    const struct {
        const char* title;
        engine::Color3B highlighted;
        float x;
        void (QOXTestInfoText::*handler)(engine::Ref*, engine::Control::EventType);
    } buttons[] = {
        {"Update", engine::Color3B::RED, size.width / 2.0f - kButtonFromMiddle, &QOXTestInfoText::touchUpUpdateButton},
        {"Back", engine::Color3B::BLACK, size.width / 2.0f + kButtonFromMiddle, &QOXTestInfoText::touchUpBackButton},
    };
    for (const auto& entry : buttons) {
        const auto handler = entry.handler;
        engine::ControlButton* button = QOXTestPageTools::createSystemFontButton(
            entry.title, entry.highlighted, this,
            [this, handler](engine::Ref* sender, engine::Control::EventType event) {
                (this->*handler)(sender, event);
            });
        if (button != nullptr) {
            button->setPosition(engine::Vec2(entry.x, buttonsY));
            addChild(button);
        }
    }
    request();
}

void QOXTestInfoText::request()
{
    QOXHttpConnection::RequestParam param;
    param.path = kApiPath;
    param.tag = kRequestTag;
    startConnectionByBothDirection(param);
}

void QOXTestInfoText::touchUpUpdateButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    request();
}

void QOXTestInfoText::touchUpBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    QOXTestPageTools::showUITestMenu();
}

bool QOXTestInfoText::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject != nullptr && subject->getRequestParam().tag == kRequestTag) {
        setup(subject->getJson());
    }
    return true;
}

void QOXTestInfoText::setup(KWJSON* json)
{
    engine::Dictionary* fields = KWJSON::convertStringDictionary(json, "", true);
    if (fields == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the reply is no object");
        return;
    }
    std::string text = DataConverter::toString(fields->objectForKey(kTextKey), "");
    update(text);
}

void QOXTestInfoText::update(std::string& text)
{
    if (text.empty() || !_infoTextNode) {
        return;
    }
    _infoTextNode->update(text);
}
