/*
 * Shows the growth of one level and closes the gaps left by rows without growth. The record is
 * stored right after the layout is read; onEnter later writes its numbers into the bound labels
 * and calls packRows to hide and move the rows. The button closes the page once its "start" has
 * armed the closing task.
 */
#include "Battle/Result/Base/BRLevelUpLayer.h"

#include "Battle/Result/Base/BRLevelUpLayerLoader.h"

#include "engine/text/Label.h"

namespace {

void showNumber(engine::Label* label, int value)
{
    if (label != nullptr) {
        label->setString(std::to_string(value));
    }
}

// The row takes the place of `place` when both exist.
void moveTo(engine::Node* row, const engine::Node* place)
{
    if (row != nullptr && place != nullptr) {
        row->setPosition(place->getPosition());
    }
}

void hide(engine::Node* row)
{
    if (row != nullptr) {
        row->setVisible(false);
    }
}

} // namespace

BRLevelUpLayer* BRLevelUpLayer::createFromCcbiWithData(const BattleResultData::levelupData& data)
{
    auto* layer = readFromCcbi<BRLevelUpLayer>(kLayoutFile, kLoaderName, BRLevelUpLayerLoader::create());
    if (layer != nullptr) {
        // The record is only stored here; the labels are written in onEnter, so data set after the
        // page has entered doesn't show by itself.
        layer->setData(data);
    }
    return layer;
}

BRLevelUpLayer::~BRLevelUpLayer()
{
    releaseMember(_level);
    releaseMember(_plusActValue);
    releaseMember(_plusCostValue);
    releaseMember(_plusFriendValue);
    releaseMember(_textLevelNode);
    releaseMember(_textActNode);
    releaseMember(_textCostNode);
    releaseMember(_textFriendNode);
}

engine::ControlHandler BRLevelUpLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToLevelUp") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToLevelUp(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRLevelUpLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "level") {
        return bindMember(_level, node);
    }
    if (memberName == "plusActValue") {
        return bindMember(_plusActValue, node);
    }
    if (memberName == "plusCostValue") {
        return bindMember(_plusCostValue, node);
    }
    // The layout spells the member so.
    if (memberName == "plusFrinedValue") {
        return bindMember(_plusFriendValue, node);
    }
    if (memberName == "textLevelNode") {
        return bindMember(_textLevelNode, node);
    }
    if (memberName == "textActNode") {
        return bindMember(_textActNode, node);
    }
    if (memberName == "textCostNode") {
        return bindMember(_textCostNode, node);
    }
    if (memberName == "textFriendNode") {
        return bindMember(_textFriendNode, node);
    }
    return false;
}

void BRLevelUpLayer::onEnter()
{
    BattleResultPageLayer::onEnter();
    showNumber(_level, _data.level);
    showNumber(_plusActValue, _data.act);
    showNumber(_plusCostValue, _data.cost);
    showNumber(_plusFriendValue, _data.friendCount);
    packRows();
}

// Works downwards, as each step uses the places the step before left. With the rows at A, B and C
// and no stamina or cost growth, the cost row goes to A and the friend row to B; then the hidden
// cost row hands its place A to the friend row. With only the cost at zero, the friend row goes
// straight from C to B.
void BRLevelUpLayer::packRows()
{
    if (_data.act == 0 && _textCostNode != nullptr) {
        hide(_textActNode);
        // Each row moves up one place: the friend row takes the place the cost row leaves, so the
        // two never stand on top of each other.
        const engine::Vec2 costPlace = _textCostNode->getPosition();
        // This overwrites the cost row's position, which is why it was copied first.
        moveTo(_textCostNode, _textActNode);
        if (_textFriendNode != nullptr) {
            _textFriendNode->setPosition(costPlace);
        }
    } else if (_data.act == 0) {
        // Without a cost row there is no place to pass on, so the friend row stays where the
        // layout put it.
        hide(_textActNode);
    }
    if (_data.cost == 0) {
        hide(_textCostNode);
        // A hidden row still has its position, so it can serve as the target here.
        moveTo(_textFriendNode, _textCostNode);
    }
    // The friend row is the last one, so nothing has to close up behind it.
    if (_data.friendCount == 0) {
        hide(_textFriendNode);
    }
}

void BRLevelUpLayer::onPressButtonToLevelUp(engine::Ref*, engine::Control::EventType)
{
    pressEndButton();
}

void BRLevelUpLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    armTaskEndOnStart(name, node);
}
