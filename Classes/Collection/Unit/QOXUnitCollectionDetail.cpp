/*
 * Hosts the unit card inside a modal layer and carries out what the card asks for. Entering the
 * stage builds the card once, fills it from the target and registers for the back key with the
 * scene's key layer; leaving unregisters. Card requests arrive as observer calls: closing
 * dismisses the modal layer, a picture is added here as a tagged child, and the motion player and
 * paging are passed to the collection page. The target and any opening timeline name should be set
 * before entering, or updateDetailLayer called after setting them.
 */
#include "Collection/Unit/QOXUnitCollectionDetail.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Collection/Unit/QOXUnitCollectionLayer.h"
#include "Core/Scene/KWScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitPicture.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXUnitCollectionDetail";

// The scene the host is shown in (through its modal layer), else the running menu scene.
KWScene* sceneOf(const engine::Node* node)
{
    for (engine::Node* parent = node->getParent(); parent != nullptr; parent = parent->getParent()) {
        if (auto* scene = dynamic_cast<KWScene*>(parent)) {
            return scene;
        }
    }
    // The result is null when the running scene is no QOXScene, so callers check it before use.
    return dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

QOXUnitCollectionDetail::~QOXUnitCollectionDetail()
{
    _collectionLayer = nullptr;
    // The card may outlive this node in an autorelease pool or a running action.
    if (_detailLayer && _detailLayer->getObserver() == this) {
        _detailLayer->setObserver(nullptr);
    }
}

void QOXUnitCollectionDetail::onEnter()
{
    engine::Node::onEnter();
    // The card is kept over an exit, so entering again refills the same one instead of adding a
    // second.
    if (!_detailLayer) {
        QOXUnitCollectionDetailLayer* card =
            QOXUnitCollectionDetailLayer::createFromCcbi(QOXUnitCollectionDetailLayer::kLayoutFile);
        if (card == nullptr) {
            engine::Log::error(kTag, "no unit card: its layout could not be read");
        } else {
            card->setObserver(this);
            addChild(card);
            _detailLayer = card;
        }
    }
    updateDetailLayer();
    observeKeyEvents(true);
}

void QOXUnitCollectionDetail::onExit()
{
    engine::Node::onExit();
    observeKeyEvents(false);
}

void QOXUnitCollectionDetail::observeKeyEvents(bool observe)
{
    // The layer it registered with, which its scene may have let go of by the time it leaves.
    if (_keys) {
        // Removing the old registration first also means that observing twice in a row leaves just
        // one registration.
        _keys->removeObserver(this);
        _keys.reset();
    }
    if (!observe) {
        return;
    }
    KWScene* scene = sceneOf(this);
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
        _keys = keys;
    }
}

void QOXUnitCollectionDetail::dismissModalLayer() const
{
    if (KWScene* scene = sceneOf(this)) {
        scene->dismissModalLayer();
    }
}

void QOXUnitCollectionDetail::updateDetailLayer()
{
    if (!_detailLayer || !_target) {
        return;
    }
    _detailLayer->update(_target.get());
    // The card's update has just started a timeline of its own choice, so the named one must be
    // played after it to take its place.
    if (!_sequenceName.empty()) {
        _detailLayer->playTimeline(_sequenceName);
    }
}

// ---- the card's requests ------------------------------------------------------------------------

void QOXUnitCollectionDetail::close(QOXUnitCollectionDetailLayer*)
{
    QOXPageLayer::playSECancel();
    dismissModalLayer();
}

void QOXUnitCollectionDetail::showPicture(QOXUnitCollectionDetailLayer*)
{
    QOXPageLayer::playSEClick();
    auto* unit = dynamic_cast<QOXCollectionUnit*>(_target.get());
    // The cast gives null for a missing target and for a plain unit alike, and both end here after
    // the click sound.
    if (unit == nullptr || unit->getMaster().pic_id <= 0) {
        return;
    }
    // One picture at a time: a second request while one is up would stack another above it.
    if (getChildByTag(kTagPicture) != nullptr) {
        return;
    }
    QOXUnitPicture* picture = QOXUnitPicture::create(unit->getMaster().pic_id);
    if (picture == nullptr) {
        engine::Log::warning(kTag, "the unit's picture could not be made");
        return;
    }
    // The tag is how the duplicate check above and the back key find the open picture.
    picture->setTag(kTagPicture);
    addChild(picture, 1);
}

void QOXUnitCollectionDetail::playMotion(QOXUnitCollectionDetailLayer*)
{
    QOXPageLayer::playSEClick();
    // Dismissing the modal layer lets go of this node.
    engine::RefPtr<QOXUnitCollectionDetail> keep(this);
    if (_collectionLayer != nullptr) {
        // The page is called before the modal layer is dismissed, while this host and its target
        // are still in place.
        _collectionLayer->showMotionPlayer(_target.get());
    }
    dismissModalLayer();
}

void QOXUnitCollectionDetail::changeUnit(QOXUnitCollectionDetailLayer*, int step)
{
    QOXPageLayer::playSEClick();
    if (_collectionLayer != nullptr) {
        // Passing this host lets the page use its isMatchedIndexSearch to choose where paging
        // stops.
        _collectionLayer->changeUnitDetail(step, this);
    }
}

bool QOXUnitCollectionDetail::isMatchedIndexSearch(Contents* item, int, int)
{
    auto* unit = dynamic_cast<QOXUnit*>(item);
    return unit != nullptr && unit->isHas();
}

void QOXUnitCollectionDetail::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    // One press undoes one step: with a picture open the first press removes it and returns, and
    // the second closes the card.
    if (engine::Node* picture = getChildByTag(kTagPicture)) {
        QOXPageLayer::playSECancel();
        picture->removeFromParent();
        return;
    }
    // The card may be null here if its layout failed, which is fine because close does not use its
    // argument.
    close(_detailLayer.get());
}
