#include "Debug/Page/TestDataImportItemBackButton.h"

#include "Debug/Page/TestDataImportItemObserver.h"

#include "engine/ui/ControlButton.h"

TestDataImportItemBackButton::~TestDataImportItemBackButton() = default;

void TestDataImportItemBackButton::setBGOpacity(std::uint8_t /*opacity*/)
{
    TestDataImportItemLayer::setBGOpacity(0);
}

void TestDataImportItemBackButton::startProcess(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (TestDataImportItemObserver* owner = getOwner()) {
        owner->closeImportScene(this);
    }
}

void TestDataImportItemBackButton::initSubLayers()
{
    TestDataImportItemLayer::initSubLayers();
    engine::ControlButton* button = createStartButton("BACK", kStartButtonTag, kBackFontSize, this);
    if (button == nullptr) {
        return;
    }
    const engine::Size size = getContentSize();
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(button);
}
