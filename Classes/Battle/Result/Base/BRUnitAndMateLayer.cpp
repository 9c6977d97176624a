/*
 * Fills the result page of gained units and materials and decides what appears beside them while
 * the items are revealed. The layout's nodes and button are bound by name, then onEnter builds the
 * item nodes and a hidden row of holdings. beforeOpening follows the reveal's cursor and slips the
 * sale coins in between the two kinds, and taskWait uncovers the holdings at the end. Layout nodes
 * are optional: the code here tests each one for null before touching it.
 */
#include "Battle/Result/Base/BRUnitAndMateLayer.h"

#include "Battle/Result/Base/BRPossessionNode.h"
#include "Battle/Result/Base/BRUnitAndMateLayerLoader.h"

#include "engine/text/Label.h"

BRUnitAndMateLayer* BRUnitAndMateLayer::createFromCcbi()
{
    return readFromCcbi<BRUnitAndMateLayer>(kLayoutFile, kLoaderName, BRUnitAndMateLayerLoader::create());
}

BRUnitAndMateLayer::~BRUnitAndMateLayer()
{
    // Pairs with the bindMember calls in onAssignMember, so a member bound there needs its line
    // here too.
    releaseMember(_brUnitNode);
    releaseMember(_brMateNode);
    releaseMember(_brCoinNode);
    releaseMember(_brPossessionNode);
    releaseMember(_getCoinSellValue);
    releaseMember(_possessionTitle);
}

engine::ControlHandler BRUnitAndMateLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToUnitAndMate") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToUnitAndMate(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRUnitAndMateLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "brUnitNode") {
        return bindMember(_brUnitNode, node);
    }
    if (memberName == "brMateNode") {
        return bindMember(_brMateNode, node);
    }
    if (memberName == "brCoinNode") {
        return bindMember(_brCoinNode, node);
    }
    if (memberName == "brPossessionNode") {
        return bindMember(_brPossessionNode, node);
    }
    if (memberName == "getCoinSellValue") {
        return bindMember(_getCoinSellValue, node);
    }
    if (memberName == "possessionTitle") {
        return bindMember(_possessionTitle, node);
    }
    return false;
}

void BRUnitAndMateLayer::onEnter()
{
    BattleResultItemsPageLayer::onEnter();
    buildItems(_brUnitNode, BattleResultData::KIND_UNIT, _brMateNode, BattleResultData::KIND_MATERIAL);
    // Without a running result the list is empty, which still clears and hides the holdings
    // container.
    const BattleResultData* data = runningResultData();
    setupPossessionNode(data != nullptr ? data->getpossessionDatas() : std::vector<BattleResultData::possessionData>{});
}

void BRUnitAndMateLayer::setupPossessionNode(const std::vector<BattleResultData::possessionData>& list)
{
    if (_brPossessionNode == nullptr) {
        return;
    }
    // Old lines go first, so a second call replaces the row instead of adding to it.
    _brPossessionNode->removeAllChildrenWithCleanup(true);
    _brPossessionNode->setVisible(false);
    if (_possessionTitle != nullptr) {
        _possessionTitle->setVisible(false);
    }
    const engine::Size size = _brPossessionNode->getContentSize();
    // One slot more than there are entries keeps the lines off both edges: three entries give 4
    // slots and stand at 1/4, 2/4 and 3/4 of the width. A line that cannot be read leaves its
    // place empty, because k still advances.
    const auto slots = static_cast<float>(list.size() + 1);
    for (std::size_t k = 1; k <= list.size(); ++k) {
        BRPossessionNode* line = BRPossessionNode::createFromCcbi();
        if (line == nullptr) {
            continue;
        }
        line->setPosition(engine::Vec2(size.width * static_cast<float>(k) / slots, size.height / 2.0f));
        line->updateIcon(list[k - 1].iconPath);
        line->updateNum(list[k - 1].count);
        _brPossessionNode->addChild(line);
    }
}

void BRUnitAndMateLayer::taskWait()
{
    BattleResultItemsPageLayer::taskWait();
    // The lines actually created decide, not the result's list, so the title does not appear above
    // an empty container.
    if (_brPossessionNode == nullptr || _brPossessionNode->getChildrenCount() == 0) {
        return;
    }
    _brPossessionNode->setVisible(true);
    if (_possessionTitle != nullptr) {
        _possessionTitle->setVisible(true);
    }
}

void BRUnitAndMateLayer::beforeOpening(int cursor)
{
    const BattleResultData* data = runningResultData();
    // The equality lets the coins in at a single cursor value, the one just past the first kind,
    // and only when something was paid.
    if (cursor != getFirstCount() || data == nullptr || data->getCoinSellValue() <= 0) {
        return;
    }
    runTimeline("slide");
    if (_getCoinSellValue != nullptr) {
        _getCoinSellValue->setString(std::to_string(data->getCoinSellValue()));
    }
    if (_brCoinNode != nullptr) {
        _brCoinNode->setVisible(true);
    }
}

void BRUnitAndMateLayer::onPressButtonToUnitAndMate(engine::Ref*, engine::Control::EventType)
{
    pressEndButton();
}
