#include "Battle/Stage/BattleStageHeaderLayer.h"

#include "Battle/Stage/BattleStageHeaderItem.h"

BattleStageHeaderLayer* BattleStageHeaderLayer::create(int set)
{
    return engine::finishCreate(new (std::nothrow) BattleStageHeaderLayer(),
                                [set](BattleStageHeaderLayer* header) { return header->initWithSet(set); });
}

bool BattleStageHeaderLayer::initWithSet(int set)
{
    if (!engine::Layer::init()) {
        return false;
    }
    _set = set;
    for (int tag : {kTagSilverCoin, kTagMana, kTagTresureBox}) {
        if (BattleStageHeaderItem* item = BattleStageHeaderItem::create(tag)) {
            addChild(item, 0, tag);
        }
    }
    _retryInfoLayer = engine::Layer::create();
    if (_retryInfoLayer != nullptr) {
        _retryInfoLayer->setContentSize(engine::Size(0.0f, 0.0f));
        _retryInfoLayer->setVisible(false);
        addChild(_retryInfoLayer, 1002);
    }
    return true;
}

void BattleStageHeaderLayer::setup(const engine::Rect& rect)
{
    setContentSize(rect.size);
    setPosition(rect.origin);
}

BattleStageHeaderItem* BattleStageHeaderLayer::getItem(int tag) const
{
    return getChildByTag<BattleStageHeaderItem>(tag);
}

engine::Vec2 BattleStageHeaderLayer::getAimPositionAtItem(int tag, engine::Node* node) const
{
    BattleStageHeaderItem* item = getItem(tag);
    if (item == nullptr || node == nullptr) {
        return engine::Vec2(0.0f, 0.0f);
    }
    return node->convertToNodeSpace(item->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)));
}

float BattleStageHeaderLayer::getHeightOfRetryInfoLayer() const
{
    return _retryInfoLayer != nullptr ? _retryInfoLayer->getContentSize().height : 0.0f;
}
