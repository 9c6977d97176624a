/*
 * Fills the column with party buttons and keeps one of them active. setupNumberItems builds the
 * buttons from the container and makes this layer their observer, so a tap comes back to
 * tappedDeckNumber, which redraws the buttons and passes the choice on. The party number doubles
 * as the node tag, which is how a single button is found again later.
 */
#include "UnitMenu/Deck/QOXDeckNumberScrollLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "UnitMenu/Deck/QOXDeckNumberLayer.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckNumberScrollLayerObserver.h"

#include <vector>

QOXDeckNumberScrollLayer::~QOXDeckNumberScrollLayer()
{
    _observer = nullptr;
}

QOXDeckNumberScrollLayer* QOXDeckNumberScrollLayer::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXDeckNumberScrollLayer>(kLayoutFile, kLoaderName,
                                                              QOXDeckNumberScrollLayerLoader::create(), kLoaderName,
                                                              "no party number column from ");
}

bool QOXDeckNumberScrollLayer::init()
{
    return CCBCustomLayer::init();
}

bool QOXDeckNumberScrollLayer::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler QOXDeckNumberScrollLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXDeckNumberScrollLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXDeckNumberScrollLayer::tappedDeckNumber(QOXDeckNumberLayer* button)
{
    // The observer's answer may rebuild the column, which drops this button while its tap is
    // still being handled further up.
    engine::RefPtr<QOXDeckNumberLayer> keep(button);
    // The loop ends before the observer is told, because a rebuild in its answer would replace the
    // children being walked. Children of other classes are passed over.
    for (engine::Node* child : getChildren()) {
        if (auto* numberButton = dynamic_cast<QOXDeckNumberLayer*>(child)) {
            numberButton->update(numberButton == button);
        }
    }
    if (_observer != nullptr) {
        _observer->selectedDeckNumber(button);
    }
}

void QOXDeckNumberScrollLayer::setupNumberItems(QOXDeckContainer* container)
{
    removeAllChildren();
    // A null container gives no numbers, so the loop below, which uses the container unchecked,
    // does not run.
    const std::vector<int> numbers = container != nullptr ? container->getDeckNumbers() : std::vector<int>{};
    const float width = getContentSize().width;
    // Three parties need 10 + 3 * 120 + 10 = 380.
    const float height = kMargin + static_cast<float>(numbers.size()) * kItemHeight + kMargin;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        QOXDeck* deck = container->getDeck(number);
        // A skipped party still keeps its place in the column, since the height and the positions
        // count numbers, not buttons made.
        if (deck == nullptr) {
            continue;
        }
        QOXDeckNumberLayer* button =
            QOXDeckNumberLayer::createFromCcbi(deck, number, number == container->getMainDeckNumber());
        if (button == nullptr) {
            continue;
        }
        button->setTag(number);
        button->setObserver(this);
        // Positions run down from the top, as y grows upwards. With three parties the first button
        // sits at 380 - 60 - 10 = 310 and the last at 380 - 300 - 10 = 70, half an item above the
        // bottom margin.
        button->setPosition(
            engine::Vec2(width * 0.5f, height - (static_cast<float>(i) + 0.5f) * kItemHeight - kMargin));
        addChild(button);
    }
    setContentSize(engine::Size(width, height));
}

QOXDeckNumberLayer* QOXDeckNumberScrollLayer::getDeckNumberLayer(int number) const
{
    return dynamic_cast<QOXDeckNumberLayer*>(getChildByTag(number));
}
