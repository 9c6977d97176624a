/*
 * Turns the event reward page into the point page by overriding its hooks: the data source and the
 * screen are swapped, while sending, receiving and scrolling run through the base code. The base
 * init calls initDataSource before initScrollLayer, and a reply reaches updateScrollLayer through
 * the base setup. Both back overloads end in the same back().
 */
#include "QOX/Event/QOXEventPointRewardLayer.h"

#include "QOX/Event/QOXEventPointRewardDataSource.h"
#include "QOX/Event/QOXEventPointRewardScrollLayer.h"

QOXEventPointRewardLayer::~QOXEventPointRewardLayer() = default;

void QOXEventPointRewardLayer::selectedBackButton(QOXEventRewardScrollLayer* /*layer*/)
{
    back();
}

void QOXEventPointRewardLayer::selectedBackButton(QOXEventPointRewardScrollLayer* /*layer*/)
{
    back();
}

void QOXEventPointRewardLayer::initDataSource()
{
    setDataSource(QOXEventPointRewardDataSource::create());
}

void QOXEventPointRewardLayer::initScrollLayer()
{
    QOXEventPointRewardScrollLayer* layer = QOXEventPointRewardScrollLayer::createFromCcbi();
    if (layer == nullptr || getScrollContainer() == nullptr) {
        QOXEventRewardLayer::initScrollLayer();
        return;
    }
    getScrollContainer()->addChild(layer);
    // The cast picks the point overload of setObserver; the page can also be heard as the base
    // screen's observer.
    layer->setObserver(static_cast<QOXEventPointRewardScrollLayerObserver*>(this));
    setScrollLayer(layer);
}

void QOXEventPointRewardLayer::updateScrollLayer()
{
    QOXEventRewardLayer::updateScrollLayer();
    auto* source = getDataSource<QOXEventPointRewardDataSource>();
    auto* layer = dynamic_cast<QOXEventPointRewardScrollLayer*>(getScrollLayer());
    // The cast yields null when initScrollLayer fell back to the base screen, which has no points
    // block to fill.
    if (source == nullptr || layer == nullptr) {
        return;
    }
    layer->updateLine(source->getLinePath());
    layer->updatePointFrame(source->getPointFramePath());
    layer->updatePointTitle(source->getPointTitle());
    layer->updatePointNum(source->getPointNum());
}
