/*
 * Builds one list row from up to four child nodes and refills it as commands and selection change.
 * initWithSize lays out the mark, bar and title from left to right, each starting where the part
 * before it ends; setup writes a command's texts and colours; selected and unselected switch the
 * title's look and the mark. The methods find the parts again through fixed child tags, and the
 * title colour that setup stores is what unselected restores. A part that could not be made is
 * skipped everywhere.
 */
#include "Debug/BattleExt/TestCommandTableCell.h"

#include "Battle/CharacterCommand.h"
#include "Debug/BattleExt/TestCommandInfo.h"
#include "Debug/Menu/MenuHeader.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

#include <cstdio>
#include <map>

namespace {

constexpr float kMarkScale = 1.5f;
constexpr float kMarkLeft = 10.0f;
constexpr float kSelectedMarkLeft = 20.0f;
constexpr float kMarkSwing = 6.0f;
constexpr float kMarkSwingSeconds = 0.2f;
constexpr float kAttributeWidth = 20.0f;
constexpr float kAttributeHeightRatio = 0.9f;
constexpr float kTitleTopRatio = 0.84f;
constexpr float kParameterBottomRatio = 0.15f;
constexpr float kParameterIndent = 10.0f;
constexpr std::uint8_t kAttributeOpacity = 128;

// The content size does not include the node's own scale, so the width on the row is the product:
// a picture 40 wide at scale 1.5 takes 60. No node takes no room.
float scaledWidth(const engine::Node* node)
{
    return node != nullptr ? node->getContentSize().width * node->getScaleX() : 0.0f;
}

} // namespace

TestCommandTableCell* TestCommandTableCell::create(const engine::Size& size)
{
    // Allocation does not throw, so both a failed allocation and a failed init end in the delete
    // below, which does nothing for null. A finished cell is autoreleased: the caller must add it
    // to a parent or retain it to keep it.
    auto* cell = new (std::nothrow) TestCommandTableCell();
    if (cell != nullptr && cell->initWithSize(size)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

TestCommandTableCell::~TestCommandTableCell() = default;

bool TestCommandTableCell::initWithSize(const engine::Size& size)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    // selected() centres the mark by this height later, so the size has to be stored on the cell
    // and not just used here.
    setContentSize(size);

    // A missing picture leaves the row without its mark; the rest still lines up from the left.
    float markRight = kMarkLeft;
    if (engine::Sprite* mark =
            engine::Sprite::create(ResourcesManager::makeFileUrl(kImageFolder, kMarkFile)->getString())) {
        mark->setScale(kMarkScale);
        // The mark is placed by its centre, hence the half width. With a scaled width of 60 it
        // covers 10 to 70, the bar then covers 70 to 90, the title starts at 90 and the parameter
        // line at 100.
        mark->setPosition(engine::Vec2(kMarkLeft + scaledWidth(mark) / 2.0f, size.height / 2.0f));
        mark->setVisible(false);
        addChild(mark, 0, kMarkTag);
        markRight = kMarkLeft + scaledWidth(mark);
    }

    float barRight = markRight;
    if (engine::LayerColor* bar =
            engine::LayerColor::create(engine::Color4B::WHITE, kAttributeWidth, size.height * kAttributeHeightRatio)) {
        // Lets the anchor set below take effect, so that the bar's x is its left edge and its y
        // the middle of the row.
        bar->setIgnoreAnchorPointForPosition(false);
        bar->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        bar->setPosition(engine::Vec2(markRight, size.height / 2.0f));
        addChild(bar, 0, kAttributeTag);
        barRight = markRight + kAttributeWidth;
    }

    engine::Label* title =
        engine::Label::createWithTTF("Title", kTitleFont, Debug::MenuHeader::scaledFontSize(kTitleFontSize));
    if (title != nullptr) {
        title->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        title->setPosition(engine::Vec2(barRight, size.height * kTitleTopRatio));
        title->setColor(_titleColor);
        addChild(title, 0, kTitleTag);
    }
    // The parameter line is indented from the title; without a title it falls back to the place
    // the title would have had.
    const float titleX = title != nullptr ? title->getPositionX() : barRight;
    engine::Label* parameter = engine::Label::createWithSystemFont(
        "Sub", kParameterFont, Debug::MenuHeader::scaledFontSize(kParameterFontSize));
    if (parameter != nullptr) {
        parameter->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        parameter->setPosition(engine::Vec2(titleX + kParameterIndent, size.height * kParameterBottomRatio));
        parameter->setColor(title != nullptr ? title->getColor() : _titleColor);
        addChild(parameter, 0, kParameterTag);
    }
    return true;
}

std::string TestCommandTableCell::getTargetName(int target)
{
    static const std::map<int, std::string> names = {{0, "自"}, {1, "単"}, {2, "乱"}, {3, "全"}};
    const auto found = names.find(target);
    return found != names.end() ? found->second : std::string();
}

// Codes 4 and 7 share one name, so the text cannot be turned back into a code. 9 and 10 are not in
// the table and give the empty text.
std::string TestCommandTableCell::getTypeName(int type)
{
    static const std::map<int, std::string> names = {
        {1, "攻撃"}, {2, "回復"}, {3, "バフ"},  {4, "打消"},  {5, "異常"},  {6, "解消"},
        {7, "打消"}, {8, "特殊"}, {11, "攻＋"}, {12, "回＋"}, {13, "相手"}, {14, "味方"},
    };
    const auto found = names.find(type);
    return found != names.end() ? found->second : std::string();
}

engine::Color3B TestCommandTableCell::getAttributeColor(int attribute)
{
    switch (attribute) {
    case 1:
        return engine::Color3B::RED;
    case 2:
        return engine::Color3B::BLUE;
    case 3:
        return engine::Color3B::GREEN;
    case 4:
        return engine::Color3B::MAGENTA;
    case 5:
        return engine::Color3B::YELLOW;
    case 6:
        return engine::Color3B::BLACK;
    default:
        return engine::Color3B::WHITE;
    }
}

// Counts matching keys, not steps: a step with the keys "Damage" and "DamageEffect" followed by
// one with "Damage" gives 3. The match is case-sensitive and ignores the values. An absent effect
// or "Directions" that is no array gives 0, and entries that are not dictionaries are passed over.
int TestCommandTableCell::getPlistDamageCnt(engine::Dictionary* effect)
{
    if (effect == nullptr) {
        return 0;
    }
    auto* directions = dynamic_cast<engine::Array*>(effect->objectForKey("Directions"));
    if (directions == nullptr) {
        return 0;
    }
    int count = 0;
    for (engine::Ref* item : *directions) {
        auto* step = dynamic_cast<engine::Dictionary*>(item);
        if (step == nullptr) {
            continue;
        }
        for (const std::string& key : step->keys()) {
            if (key.find("Damage") != std::string::npos) {
                ++count;
            }
        }
    }
    return count;
}

// Call this before selected(): it paints the title in the plain colour again, which would replace
// the yellow of a chosen row.
void TestCommandTableCell::setup(TestCommandInfo* info)
{
    if (info == nullptr || info->getCommand() == nullptr) {
        return;
    }
    CharacterCommand* command = info->getCommand();
    const bool executable = info->isExecute();
    // Kept in the member because unselected() has no command at hand and needs the colour to bring
    // a grey title back as grey.
    _titleColor = executable ? engine::Color3B::WHITE : engine::Color3B::GRAY;

    engine::Label* title = getTitleLabel();
    if (title != nullptr) {
        char id[32];
        std::snprintf(id, sizeof(id), "[%d] ", command->getID());
        std::string text = id + command->getName();
        if (!executable) {
            text += " not execute.";
        }
        title->setString(text);
        title->setColor(_titleColor);
    }

    if (engine::Label* parameter = getParameter()) {
        const int damageSteps = getPlistDamageCnt(info->getPListFile());
        char text[256];
        // The attack total is printed as the command reports it, not multiplied here, so the line
        // shows a mismatch if there is one. "m" repeats the execution count and "p" is the count
        // from the effect file, for example "30 x 3 = 90   m: 3 p: 3". Text beyond the buffer is
        // cut off.
        std::snprintf(text, sizeof(text), "★%d  %s - %s  %d x %d = %d   m: %d p: %d", command->getLevel(),
                      getTargetName(command->getTarget()).c_str(),
                      getTypeName(static_cast<int>(command->getType())).c_str(), command->getAttackOfOne(),
                      command->getExeCount(), command->getAttack(), command->getExeCount(), damageSteps);
        parameter->setString(text);
        parameter->setColor(title != nullptr ? title->getColor() : _titleColor);
    }

    if (engine::LayerColor* bar = getAttribute()) {
        bar->setColor(getAttributeColor(command->getAttribute()));
        // The bar of a command that cannot run is made fully transparent, not removed, so a later
        // setup of the same cell can show it again.
        bar->setOpacity(executable ? kAttributeOpacity : 0);
    }
}

void TestCommandTableCell::selected()
{
    if (engine::Label* title = getTitleLabel()) {
        title->setTTFConfig(engine::TTFConfig(kTitleFont, Debug::MenuHeader::scaledFontSize(kSelectedTitleFontSize)));
        title->setColor(engine::Color3B::YELLOW);
    }
    if (engine::Sprite* mark = getMark()) {
        // Ends an earlier swing before the position is reset. Otherwise choosing a chosen row
        // again would run two swings at once, and the mark would start from wherever the old one
        // had left it.
        mark->stopAllActions();
        mark->setPosition(engine::Vec2(kSelectedMarkLeft + scaledWidth(mark) / 2.0f, getContentSize().height / 2.0f));
        mark->setVisible(true);
        // The two moves cancel out, so the mark returns to its start every 0.4 seconds and does
        // not drift: a centre at 50 swings to 56 and back.
        mark->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kMarkSwingSeconds, engine::Vec2(kMarkSwing, 0.0f)),
                                     engine::MoveBy::create(kMarkSwingSeconds, engine::Vec2(-kMarkSwing, 0.0f)))));
    }
}

void TestCommandTableCell::unselected()
{
    if (engine::Label* title = getTitleLabel()) {
        title->setTTFConfig(engine::TTFConfig(kTitleFont, Debug::MenuHeader::scaledFontSize(kTitleFontSize)));
        title->setColor(_titleColor);
    }
    if (engine::Sprite* mark = getMark()) {
        // Hiding alone would leave the endless swing running on the invisible mark.
        mark->stopAllActions();
        mark->setVisible(false);
    }
}

// This and the three getters below search the children at each call. The tags must therefore stay
// distinct within the cell, and callers must test for null.
engine::Label* TestCommandTableCell::getTitleLabel() const
{
    return getChildByTag<engine::Label>(kTitleTag);
}

engine::Label* TestCommandTableCell::getParameter() const
{
    return getChildByTag<engine::Label>(kParameterTag);
}

engine::Sprite* TestCommandTableCell::getMark() const
{
    return getChildByTag<engine::Sprite>(kMarkTag);
}

engine::LayerColor* TestCommandTableCell::getAttribute() const
{
    return getChildByTag<engine::LayerColor>(kAttributeTag);
}
