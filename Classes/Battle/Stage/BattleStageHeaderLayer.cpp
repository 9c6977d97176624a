/*
 * Builds the counters, the progress controller and the act panel once in init, then fills them
 * from the stage data in setup. Counters are kept by tag and bursts by drop type, and
 * kEffectOfDropType is what links the two. The sub-layers have to be made before the bursts,
 * because each burst is placed on a counter's icon. A lookup that finds nothing gives null, which
 * the methods here take as nothing to do.
 */
#include "Battle/Stage/BattleStageHeaderLayer.h"

#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/Stage/BattleActInfoLayer.h"
#include "Battle/Stage/BattleDropItemLayer.h"
#include "Battle/Stage/BattleHeaderItem.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

#include "engine/scene/Sprite.h"

#include <string>
#include <utility>

namespace {

constexpr int kZProgressController = 1000;
constexpr int kZActInfo = 1002;
constexpr float kActInfoY = 90.0f;

// The drop types whose arrivals burst on a counter, with the counter's tag.
constexpr std::pair<int, int> kEffectOfDropType[] = {
    {BattleDropItemLayer::DROP_ITEM_TYPE_SILVER_COIN, BattleHeaderSource::TAG_SILVER_COIN},
    {BattleDropItemLayer::DROP_ITEM_TYPE_MANA, BattleHeaderSource::TAG_MANA},
    {BattleDropItemLayer::DROP_ITEM_TYPE_TRESURE_BOX, BattleHeaderSource::TAG_TRESURE_BOX},
};

} // namespace

BattleStageHeaderLayer* BattleStageHeaderLayer::create(int set)
{
    return engine::finishCreate(new (std::nothrow) BattleStageHeaderLayer(),
                                [set](BattleStageHeaderLayer* header) { return header->init(set); });
}

BattleStageHeaderLayer::~BattleStageHeaderLayer()
{
    releaseEffects();
}

bool BattleStageHeaderLayer::init(int set)
{
    if (!engine::Layer::init()) {
        return false;
    }
    initSubLayers(set);
    initEffects();
    return true;
}

void BattleStageHeaderLayer::initSubLayers(int set)
{
    _progressController = BattleProgressController::create();
    if (_progressController) {
        addChild(_progressController.get(), kZProgressController);
    }
    std::vector<BattleHeaderSource::Pack> packs;
    BattleHeaderSource().collect(set, packs);
    for (const BattleHeaderSource::Pack& pack : packs) {
        // The first pack of a tag wins. A second one would replace the entry in _items while the
        // earlier counter stayed on the layer as a child.
        if (isContainsInList(pack.tag)) {
            continue;
        }
        BattleHeaderItem* item = BattleHeaderItem::create(pack.tag, pack.config);
        if (item == nullptr) {
            continue;
        }
        item->setPosition(pack.position);
        addChild(item);
        _items[pack.tag] = item;
    }
    Battle::System* system = Battle::System::sharedSystem();
    // In the tutorial the panel stays null, which is why the methods below test it before use.
    if (system != nullptr && system->isTutorial()) {
        return;
    }
    _actInfoLayer = BattleActInfoLayer::createFromCcbi();
    if (_actInfoLayer) {
        _actInfoLayer->setVisible(false);
        addChild(_actInfoLayer.get(), kZActInfo);
    }
}

void BattleStageHeaderLayer::initEffects()
{
    releaseEffects();
    for (const auto& [dropType, tag] : kEffectOfDropType) {
        BattleHeaderItem* item = getItem(tag);
        engine::Sprite* icon = item ? item->getIcon() : nullptr;
        // A counter missing from the set, or one without an icon, gets no burst;
        // playDropItemEffect then does nothing for its drop type.
        if (icon == nullptr) {
            continue;
        }
        BattleLayerEffect* effect = BattleEffectCreator::createCollectedEffectOfDropItem(dropType, 0.0f, 0.0f);
        if (effect != nullptr) {
            effect->setPosition(icon->getPosition());
        }
        auto wrapper = std::make_unique<BattleDropItemEffect>(dynamic_cast<BattleCCBEffect*>(effect));
        // The burst was given the icon's position, which counts in the space of the icon's parent,
        // so it has to hang on that same parent to land on the icon.
        wrapper->addTo(icon->getParent());
        // Held back until playDropItemEffect plays it for an arriving drop.
        wrapper->stop();
        _effects[dropType] = std::move(wrapper);
    }
}

void BattleStageHeaderLayer::releaseEffects()
{
    _effects.clear();
}

void BattleStageHeaderLayer::setup(const engine::Rect& rect)
{
    setContentSize(rect.size);
    setPosition(rect.origin);
    Battle::System* system = Battle::System::sharedSystem();
    if (system != nullptr && system->isTutorialHideUpperUI()) {
        return;
    }
    if (_progressController) {
        _progressController->setupWithRect(engine::Rect(410.0f, 52.0f, 200.0f, 90.0f));
    }
    BattleStageData* stage = BattleStepContext::stageData();
    if (_actInfoLayer) {
        BattleQuestRetryData* retry = stage ? stage->getBattleQuestRetryData() : nullptr;
        const bool open = retry != nullptr && retry->getOpenRetryFlg() == 1;
        _actInfoLayer->setVisible(open);
        if (open) {
            _actInfoLayer->setPositionY(kActInfoY);
            updateRetryInfoLayer(retry);
        }
    }
    if (stage == nullptr) {
        return;
    }
    // Counters that the set lacks are skipped. A total of 12 is shown as "12" at once, without the
    // delay that BattleStageLayer::itemCountupFromCollect uses.
    for (const auto& [tag, total] : collectedTotals(*stage)) {
        if (BattleHeaderItem* item = getItem(tag)) {
            item->setString(std::to_string(total));
        }
    }
}

// BattleStageLayer::itemCountupFromCollect reads the same pairs, so the totals at the start and
// the later count-ups reach the same counters.
std::array<std::pair<int, int>, 3> BattleStageHeaderLayer::collectedTotals(BattleStageData& stage)
{
    return {{{kTagSilverCoin, stage.getSilverCoinNum()},
             {kTagMana, stage.getManaNum()},
             {kTagTresureBox, stage.getTresureBoxNumAll()}}};
}

BattleHeaderItem* BattleStageHeaderLayer::getItem(int tag) const
{
    const auto found = _items.find(tag);
    return found == _items.end() ? nullptr : found->second;
}

engine::Vec2 BattleStageHeaderLayer::getAimPositionAtItem(int tag, engine::Node* node) const
{
    BattleHeaderItem* item = getItem(tag);
    engine::Sprite* icon = item ? item->getIcon() : nullptr;
    if (icon == nullptr || node == nullptr) {
        return engine::Vec2(0.0f, 0.0f);
    }
    return node->convertToNodeSpace(icon->convertToWorldSpace(icon->getPosition()));
}

void BattleStageHeaderLayer::playDropItemEffect(int dropType)
{
    if (BattleDropItemEffect* effect = getDropItemEffect(dropType)) {
        effect->play();
    }
}

BattleDropItemEffect* BattleStageHeaderLayer::getDropItemEffect(int dropType) const
{
    const auto found = _effects.find(dropType);
    return found == _effects.end() ? nullptr : found->second.get();
}

void BattleStageHeaderLayer::updateRetryInfoLayer(BattleQuestRetryData* retryData)
{
    if (_actInfoLayer && retryData != nullptr) {
        _actInfoLayer->update(retryData);
    }
}

// While the quest retry is open, BattleStageLayer moves the header, the combo layer and the bench
// icons down by this height, so 0 leaves them where they are.
float BattleStageHeaderLayer::getHeightOfRetryInfoLayer() const
{
    return _actInfoLayer ? _actInfoLayer->getContentSize().height : 0.0f;
}
