#include "QOX/Common/QOXPageHintDisplay.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/text/Label.h"

#include <cmath>

QOXPageHintDisplay::~QOXPageHintDisplay() = default;

bool QOXPageHintDisplay::init()
{
    return engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255));
}

void QOXPageHintDisplay::setTextList(const std::vector<std::string>& texts)
{
    _texts = texts;
    _showingIndex = 0;
}

void QOXPageHintDisplay::startAnimation()
{
    stopActionByTag(kCycleActionTag);
    removeAllChildren();
    showNext();
}

std::string QOXPageHintDisplay::getShowingText() const
{
    for (engine::Node* child : getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            return label->getString();
        }
    }
    return "";
}

void QOXPageHintDisplay::showNext()
{
    removeAllChildren();
    if (_showingIndex >= _texts.size()) {
        _showingIndex = 0;
    }
    const std::string text = _texts.empty() ? std::string() : _texts[_showingIndex++];
    const engine::Size& size = getContentSize();
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    const float fontSize = std::round(size.height * 0.7f) * scale;
    if (engine::Label* label =
            engine::Label::createWithTTF(text, kFont, fontSize > 0.0f ? fontSize : 1.0f, size,
                                         engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER)) {
        label->setAnchorPoint(engine::Vec2::ZERO);
        label->setPosition(engine::Vec2(8.0f, 0.0f));
        addChild(label);
    }
    engine::Action* cycle = engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                                     engine::CallFunc::create([this]() { showNext(); }));
    if (cycle) {
        cycle->setTag(kCycleActionTag);
        runAction(cycle);
    }
}
