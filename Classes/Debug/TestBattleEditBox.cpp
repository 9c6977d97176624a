#include "Debug/TestBattleEditBox.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "TestBattleEditBox";

} // namespace

TestBattleEditBox::~TestBattleEditBox() = default;

void TestBattleEditBox::setup(const engine::Size& size, engine::EditBoxDelegate* delegate)
{
    // Debug screens are laid out for a 640-wide design; the text grows with the design width.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    const int fontSize = static_cast<int>(DEFAULT_FONT_SIZE * scale);
    setup(size, fontSize, fontSize, 0, DEFAULT_PLACEHOLDER, delegate, engine::EditBox::InputMode::ANY,
          engine::EditBox::KeyboardReturnType::DONE);
}

void TestBattleEditBox::setup(const engine::Size& size, int fontSize, int titleFontSize, int tag,
                              const std::string& placeholder, engine::EditBoxDelegate* delegate,
                              engine::EditBox::InputMode inputMode, engine::EditBox::KeyboardReturnType returnType)
{
    removeBuiltParts();
    setContentSize(size);

    if (engine::EditBox* box = engine::EditBox::create(size, BACKGROUND_FILE)) {
        box->setPosition(engine::Vec2(size.width / 2.0f, 0.0f));
        box->setFont(FONT_FILE, fontSize);
        box->setFontColor(engine::Color3B::GREEN);
        box->setPlaceholderFontSize(fontSize);
        box->setPlaceHolder(placeholder);
        box->setInputMode(inputMode);
        box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        box->setReturnType(returnType);
        box->setDelegate(delegate);
        box->setTag(tag);
        addChild(box);
        _editBox = box;
    } else {
        engine::Log::warning(kTag, "no edit box: its background picture did not load");
    }

    if (engine::Label* title =
            engine::Label::createWithSystemFont("title", TITLE_FONT, static_cast<float>(titleFontSize))) {
        title->setPosition(engine::Vec2(size.width / 2.0f, size.height + TITLE_GAP));
        addChild(title);
        _title = title;
    }
}

void TestBattleEditBox::setTitle(const std::string& text)
{
    if (_title) {
        _title->setString(text);
    }
}

std::string TestBattleEditBox::getBoxString()
{
    return _editBox ? _editBox->getText() : std::string();
}

void TestBattleEditBox::setBoxString(const std::string& text)
{
    if (_editBox) {
        _editBox->setText(text);
    }
}

void TestBattleEditBox::removeBuiltParts()
{
    if (_editBox) {
        _editBox->removeFromParent();
        _editBox.reset();
    }
    if (_title) {
        _title->removeFromParent();
        _title.reset();
    }
}
