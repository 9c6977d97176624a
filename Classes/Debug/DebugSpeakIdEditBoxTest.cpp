#include "Debug/DebugSpeakIdEditBoxTest.h"

#include "Debug/DebugIdSelectScene.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"

DebugSpeakIdEditBoxTest::~DebugSpeakIdEditBoxTest() = default;

bool DebugSpeakIdEditBoxTest::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    const float labelSize = director->getDesignResolutionSize().width / 640.0f * 30.0f;

    _label = engine::Label::createWithSystemFont(kLabelBefore, kLabelFont, labelSize);
    if (_label != nullptr) {
        _label->setPosition(engine::Vec2(origin.x + visible.width / 2.0f, origin.y + visible.height - 50.0f));
        addChild(_label);
    }

    _editBox = engine::EditBox::create(engine::Size(visible.width - 100.0f, 60.0f), kBoxBackground);
    if (_editBox == nullptr) {
        engine::Log::error("DebugSpeakIdEditBoxTest", "the id box could not be made");
    } else {
        const std::string stored = DebugIdSelectScene::storedId();
        _editBox->setPosition(engine::Vec2(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f));
        _editBox->setFont(kBoxFont, kBoxFontSize);
        _editBox->setFontColor(engine::Color3B::GREEN);
        if (!stored.empty()) {
            _editBox->setText(stored);
        }
        _editBox->setPlaceHolder(stored);
        _editBox->setMaxLength(kMaxLength);
        _editBox->setInputMode(engine::EditBox::InputMode::NUMERIC);
        _editBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        _editBox->setDelegate(this);
        addChild(_editBox);
    }
    setPosition(engine::Vec2(10.0f, 20.0f));
    return true;
}

void DebugSpeakIdEditBoxTest::showId(const std::string& text)
{
    if (_editBox != nullptr) {
        _editBox->setText(text);
    }
}

void DebugSpeakIdEditBoxTest::editBoxEditingDidBegin(engine::EditBox*)
{
}

void DebugSpeakIdEditBoxTest::editBoxTextChanged(engine::EditBox*, const std::string&)
{
}

void DebugSpeakIdEditBoxTest::editBoxEditingDidEnd(engine::EditBox* box)
{
    if (box == nullptr) {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(DebugIdSelectScene::kStoredIdKey, box->getText());
    store->flush();
}

void DebugSpeakIdEditBoxTest::editBoxReturn(engine::EditBox*)
{
    if (_label != nullptr) {
        _label->setString(kLabelAfterReturn);
    }
}
