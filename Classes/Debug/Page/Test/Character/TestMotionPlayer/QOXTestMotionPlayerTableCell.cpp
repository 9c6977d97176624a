/*
 * Builds and updates one list row whose parts are child nodes looked up by tag, so the cell holds
 * no pointers to them. create runs init, which sizes the cell and then lays out the cursor, bar,
 * title and sub line from left to right. setup fills these from a DispUnitData, while selected and
 * unselected switch the highlight. The two are separate: setup leaves the title's font and colour
 * and the cursor as they are. A part that could not be made is skipped when the row is filled or
 * highlighted.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerTableCell.h"

#include "Debug/BattleExt/TestCommandTableCell.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <new>
#include <string>

namespace {

constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
constexpr const char* kSubFont = "Helvetica-Bold";
constexpr float kSubFontSize = 20.0f;
constexpr float kCursorScale = 1.5f;
constexpr float kCursorX = 10.0f;
constexpr float kSelectedCursorX = 20.0f;
constexpr float kNudgeSeconds = 0.2f;
constexpr float kNudgeX = 6.0f;

void setTitleFont(engine::Label* label, float designSize)
{
    // The TTF config is replaced whole, so the font path goes in again with the new size.
    if (label != nullptr) {
        label->setTTFConfig(engine::TTFConfig(kFont, QOXTestPageTools::scaledFontSize(designSize)));
    }
}

} // namespace

QOXTestMotionPlayerTableCell* QOXTestMotionPlayerTableCell::create(const engine::Size& size)
{
    // With nothrow a failed allocation gives null, which ends on the same path as a failed init;
    // deleting null does nothing.
    auto* cell = new (std::nothrow) QOXTestMotionPlayerTableCell();
    if (cell != nullptr && cell->init(size)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool QOXTestMotionPlayerTableCell::init(const engine::Size& size)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    // The size must be set before initSubLayer, which places the parts by getContentSize.
    setContentSize(size);
    initSubLayer();
    return true;
}

void QOXTestMotionPlayerTableCell::initSubLayer()
{
    const engine::Size& size = getContentSize();
    // The x where the next part begins. The cursor and the bar each move it to their own right
    // edge; one that fails leaves it alone, so the row closes up without a gap.
    float right = kCursorX;
    engine::String* cursorFile = ResourcesManager::makeFileUrl("images/battle", "cursor.png");
    if (engine::Sprite* cursor = engine::Sprite::create(cursorFile->getString())) {
        cursor->setScale(kCursorScale);
        // The centre uses the unscaled width, the bounding box below the scaled one: a 40 wide
        // image is centred at 10 + 20 = 30 and, drawn 60 wide, ends at 60, where the bar starts.
        cursor->setPosition(engine::Vec2(kCursorX + cursor->getContentSize().width * 0.5f, size.height * 0.5f));
        cursor->setTag(kCursorTag);
        cursor->setVisible(false);
        addChild(cursor);
        right = cursor->getBoundingBox().getMaxX();
    }
    // Alpha 0 keeps the bar unseen until setupAttribute gives it a colour and an opacity.
    if (engine::LayerColor* bar =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), 20.0f, size.height * 0.9f)) {
        bar->ignoreAnchorPointForPosition(false);
        bar->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        bar->setPosition(engine::Vec2(right, size.height * 0.5f));
        bar->setTag(kAttributeTag);
        addChild(bar);
        right = bar->getBoundingBox().getMaxX();
    }
    engine::Label* title =
        engine::Label::createWithTTF("Title", kFont, QOXTestPageTools::scaledFontSize(kTitleFontSize));
    // The sub line takes its colour and x from the title, so without a title it is not made
    // either.
    if (title == nullptr) {
        return;
    }
    title->setColor(engine::Color3B::BLACK);
    title->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    title->setPosition(engine::Vec2(right, size.height * 0.84f));
    title->setTag(kTitleTag);
    addChild(title);
    if (engine::Label* sub =
            engine::Label::createWithSystemFont("Sub", kSubFont, QOXTestPageTools::scaledFontSize(kSubFontSize))) {
        sub->setColor(title->getColor());
        sub->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        sub->setPosition(engine::Vec2(title->getPositionX() + 10.0f, size.height * 0.15f));
        sub->setTag(kSubTag);
        addChild(sub);
    }
}

void QOXTestMotionPlayerTableCell::setup(const DispUnitData* data)
{
    if (data == nullptr) {
        return;
    }
    setupTitleLabel(*data);
    setupParameter(*data);
    setupAttribute(*data);
}

void QOXTestMotionPlayerTableCell::setupTitleLabel(const DispUnitData& data)
{
    if (engine::Label* title = getTitleLabel()) {
        title->setString("[" + std::to_string(data.id) + "] " + data.name);
    }
}

// Attack type 1 with first command 1 is black, with first command 10180 red. The colour is set in
// both cases, so a cell filled again does not keep the red of the unit before.
void QOXTestMotionPlayerTableCell::setupParameter(const DispUnitData& data)
{
    engine::Label* sub = getSubLabel();
    if (sub == nullptr) {
        return;
    }
    sub->setString("AttackType:" + std::to_string(data.attackType) + "  Command1ID:" + std::to_string(data.commandId1));
    // A unit whose first command is not of its own attack type is worth a second look.
    sub->setColor(data.attackType == data.commandId1 ? engine::Color3B::BLACK : engine::Color3B::RED);
}

engine::Color3B QOXTestMotionPlayerTableCell::attributeColor(int attribute)
{
    // The same colours as the command test's list, so an attribute reads alike in both tools.
    return TestCommandTableCell::getAttributeColor(attribute);
}

void QOXTestMotionPlayerTableCell::setupAttribute(const DispUnitData& data)
{
    if (engine::LayerColor* bar = getAttributeBar()) {
        bar->setColor(attributeColor(data.attribute));
        // setColor leaves the alpha alone; without this line the bar would keep the 0 it was
        // created with.
        bar->setOpacity(kAttributeOpacity);
    }
}

void QOXTestMotionPlayerTableCell::selected()
{
    if (engine::Label* title = getTitleLabel()) {
        setTitleFont(title, kSelectedTitleFontSize);
        title->setColor(engine::Color3B::YELLOW);
    }
    engine::Sprite* cursor = getCursor();
    if (cursor == nullptr) {
        return;
    }
    // Selecting a row twice must not stack a second nudge or start from a shifted place, so the
    // old action stops and the position is reset first.
    cursor->stopAllActions();
    cursor->setPosition(
        engine::Vec2(kSelectedCursorX + cursor->getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    cursor->setVisible(true);
    // It moves 6 to the right in 0.2 seconds and 6 back in another 0.2; the two cancel out, so the
    // cursor does not drift however long it repeats.
    engine::MoveBy* nudge = engine::MoveBy::create(kNudgeSeconds, engine::Vec2(kNudgeX, 0.0f));
    auto* repeat = engine::RepeatForever::create(engine::Sequence::create(nudge, nudge->reverse()));
    repeat->setTag(kCursorActionTag);
    cursor->runAction(repeat);
}

void QOXTestMotionPlayerTableCell::unselected()
{
    if (engine::Label* title = getTitleLabel()) {
        setTitleFont(title, kTitleFontSize);
        title->setColor(engine::Color3B::BLACK);
    }
    if (engine::Sprite* cursor = getCursor()) {
        // This may stop the cursor in the middle of a nudge; selected puts it back in place before
        // showing it again.
        cursor->stopAllActions();
        cursor->setVisible(false);
    }
}

engine::Sprite* QOXTestMotionPlayerTableCell::getCursor() const
{
    return dynamic_cast<engine::Sprite*>(getChildByTag(kCursorTag));
}

engine::LayerColor* QOXTestMotionPlayerTableCell::getAttributeBar() const
{
    return dynamic_cast<engine::LayerColor*>(getChildByTag(kAttributeTag));
}

engine::Label* QOXTestMotionPlayerTableCell::getTitleLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kTitleTag));
}

engine::Label* QOXTestMotionPlayerTableCell::getSubLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kSubTag));
}
