#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "UnitMenu/Deck/QOXDeckNumberLayerObserver.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>

class QOXDeckContainer;
class QOXDeckNumberLayer;
class QOXDeckNumberScrollLayerObserver;

// The column of party number buttons beside the party sheet, the container of the party page's
// number scroll view: one button per party, the lowest number on top, the main party's button
// active. A tap makes the tapped button the only active one and tells the observer.
class QOXDeckNumberScrollLayer : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver,
                                 public QOXDeckNumberLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXDeckNumberScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/deck/QOXDeckNumberScrollLayer.ccbi";
    // Buttons are this far apart, with this margin above the first and below the last.
    static constexpr float kItemHeight = 120.0f;
    static constexpr float kMargin = 10.0f;

    ENGINE_CREATE_FUNC(QOXDeckNumberScrollLayer)

    QOXDeckNumberScrollLayer() = default;
    ~QOXDeckNumberScrollLayer() override;

    // The column read from its own layout file; null (with a log line) without the file or when its
    // root is of another class. The party page reads the column through its UI layout instead.
    static QOXDeckNumberScrollLayer* createFromCcbi();

    // Every button runs update(it is the tapped one); then the observer hears of the choice.
    void tappedDeckNumber(QOXDeckNumberLayer* button) override;
    virtual QOXDeckNumberScrollLayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXDeckNumberScrollLayerObserver* observer) { _observer = observer; }

    bool init() override;
    // The column binds no members and resolves no selectors.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Makes the column again for the container's parties: one button each, tagged with its party
    // number, and the layer as high as the buttons need. A null container leaves an empty column.
    void setupNumberItems(QOXDeckContainer* container);
    // The button of the party, or null.
    QOXDeckNumberLayer* getDeckNumberLayer(int number) const;

    std::string getDumpClassName() const override { return "QOXDeckNumberScrollLayer"; }

private:
    QOXDeckNumberScrollLayerObserver* _observer = nullptr;
};
