#pragma once

#include "QOX/Unit/QOXUnitDetailLayer.h"

#include "engine/layout/SelectorResolver.h"

#include <string>

class QOXUnitCollectionDetailLayerObserver;
class QOXUnit;

namespace engine {
class Node;
class Ref;
} // namespace engine

// The card that shows one unit of the collection, for now in the form the screens outside the
// collection need: the common card (picture, rarity, name, sex, commands, leader skill) from a
// layout without buttons, its "scaling" timeline to pop it up, and the requests it passes to its
// observer. A later change completes it for the collection page: its buttons (close, display,
// picture, motion, previous and next unit), the maximum values, the full picture and the motion
// player. Until then a layout's buttons and value labels stay unbound, and the card never changes
// pages itself: a tap on it (off its command buttons) goes on to the close-on-tap layer it is shown in.
class QOXUnitCollectionDetailLayer : public QOXUnitDetailLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitCollectionDetailLayer";
    // The layout other screens show the card with.
    static constexpr const char* kNoneButtonsLayoutFile =
        "ccbi/qox/common/QOXUnitCollectionDetailLayerWithNoneButtons.ccbi";
    static constexpr const char* kScalingTimeline = "scaling";

    ENGINE_CREATE_FUNC(QOXUnitCollectionDetailLayer)

    QOXUnitCollectionDetailLayer() = default;
    ~QOXUnitCollectionDetailLayer() override;

    // The card read from the layout file; null (with a log line) when the file cannot be read or
    // its root is of another class.
    static QOXUnitCollectionDetailLayer* createFromCcbi(const std::string& path);

    bool init() override;

    // The common card's members; any other name is left unbound.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual QOXUnitCollectionDetailLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitCollectionDetailLayerObserver* observer) { _observer = observer; }

    using engine::Node::update;
    // Fills the card from the unit: picture, rarity, attribute, name, sex, commands, the leader
    // skill at level 1 and the limit-break mark. Call it once the card is in its parent; nothing
    // for null.
    void update(QOXUnit* unit);

    // The requests passed to the observer (nothing without one).
    void close();
    void showPicture();
    void playMotion();
    void changeUnit(int step);

    std::string getDumpClassName() const override { return "QOXUnitCollectionDetailLayer"; }

private:
    QOXUnitCollectionDetailLayerObserver* _observer = nullptr;
};
