/*
 * Puts the ranking page's own data source and screen into the event reward page and fills the
 * ranking parts after the shared ones. The base page holds both objects by their base types, so
 * the code here casts them back and skips the ranking parts when a cast fails.
 */
#include "QOX/Event/QOXPvPRankingRewardLayer.h"

#include "Core/Url/QOXURLTransition.h"
#include "QOX/Event/QOXPvPRankingRewardDataSource.h"
#include "QOX/Event/QOXPvPRankingRewardNode.h"
#include "QOX/Event/QOXPvPRankingRewardScrollLayer.h"

QOXPvPRankingRewardLayer::~QOXPvPRankingRewardLayer() = default;

void QOXPvPRankingRewardLayer::selectedBackButton(QOXEventRewardScrollLayer* /*layer*/)
{
    back();
}

void QOXPvPRankingRewardLayer::selectedBackButton(QOXPvPRankingRewardScrollLayer* /*layer*/)
{
    back();
}

void QOXPvPRankingRewardLayer::selectedRankingButton(QOXPvPRankingRewardNode* row)
{
    auto* source = getDataSource<QOXPvPRankingRewardDataSource>();
    if (row == nullptr || source == nullptr) {
        return;
    }
    // The row's tag must be the band's number. An unknown number gives an empty config, which ends
    // at the check below.
    const std::string url = source->getRewardConfig(row->getTag()).rankingUrl;
    if (url.empty()) {
        return;
    }
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void QOXPvPRankingRewardLayer::initDataSource()
{
    setDataSource(QOXPvPRankingRewardDataSource::create());
}

void QOXPvPRankingRewardLayer::initScrollLayer()
{
    QOXPvPRankingRewardScrollLayer* layer = QOXPvPRankingRewardScrollLayer::createFromCcbi();
    if (layer == nullptr || getScrollContainer() == nullptr) {
        // With this fallback screen the cast in updateScrollLayer fails, so only the shared parts
        // are filled.
        QOXEventRewardLayer::initScrollLayer();
        return;
    }
    getScrollContainer()->addChild(layer);
    // The page inherits two observer types; the cast picks the one that also hears the ranking
    // buttons.
    layer->setObserver(static_cast<QOXPvPRankingRewardScrollLayerObserver*>(this));
    setScrollLayer(layer);
}

void QOXPvPRankingRewardLayer::updateScrollLayer()
{
    QOXEventRewardLayer::updateScrollLayer();
    auto* source = getDataSource<QOXPvPRankingRewardDataSource>();
    auto* layer = dynamic_cast<QOXPvPRankingRewardScrollLayer*>(getScrollLayer());
    if (source == nullptr || layer == nullptr) {
        return;
    }
    layer->updateLine(source->getLinePath());
    layer->updateAdviceText(source->getAdviceText());
    layer->updateRewardList(source->getRankingConfigs());
}
