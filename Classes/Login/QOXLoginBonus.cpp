#include "Login/QOXLoginBonus.h"

#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"

QOXLoginBonus::~QOXLoginBonus()
{
    if (_bonusLayer) {
        _bonusLayer->setObserver(nullptr);
    }
}

bool QOXLoginBonus::init()
{
    return engine::Node::init();
}

// A modal layer shown again after another one enters again: its window is still there, so only the
// first entry makes one.
void QOXLoginBonus::onEnter()
{
    engine::Node::onEnter();
    if (!_bonusLayer) {
        createBonusLayer();
    }
}

QOXLoginBonusLayer* QOXLoginBonus::createBonusLayer()
{
    QOXLoginBonusLayer* layer = QOXLoginBonusLayer::createFromCcbi();
    if (layer == nullptr) {
        return nullptr;
    }
    layer->setObserver(this);
    addChild(layer);
    setBonusLayer(layer);
    return layer;
}

engine::Dictionary* QOXLoginBonus::bonusAt(int index) const
{
    if (_logins == nullptr || index < 0 || static_cast<std::size_t>(index) >= _logins->count()) {
        return nullptr;
    }
    return dynamic_cast<engine::Dictionary*>(_logins->getObjectAtIndex(static_cast<std::size_t>(index)));
}

void QOXLoginBonus::update(engine::Array* list)
{
    setLoginIndex(0);
    if (list == nullptr) {
        return;
    }
    setlogins(list);
    engine::Dictionary* first = bonusAt(0);
    if (first != nullptr && _bonusLayer) {
        _bonusLayer->update(first);
    }
}

void QOXLoginBonus::next(QOXLoginBonusLayer* /*layer*/)
{
    setLoginIndex(_loginIndex + 1);
    engine::Dictionary* bonus = bonusAt(_loginIndex);
    if (bonus == nullptr) {
        skip(_bonusLayer.get());
        return;
    }
    if (_bonusLayer) {
        // The window asking is the one removed here, from inside its own touch: it is kept until
        // the frame ends.
        _bonusLayer->retain();
        _bonusLayer->autorelease();
        _bonusLayer->setObserver(nullptr);
        _bonusLayer->removeFromParentAndCleanup(true);
        _bonusLayer.reset();
    }
    if (QOXLoginBonusLayer* layer = createBonusLayer()) {
        layer->update(bonus);
    }
}

void QOXLoginBonus::skip(QOXLoginBonusLayer* /*layer*/)
{
    // Closing the modal layer lets go of this node (and its window) from inside the window's own
    // touch or button: both are kept until the frame ends.
    retain();
    autorelease();
    if (auto* scene = dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->dismissModalLayer();
    }
}
