#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"
#include "UnitMenu/List/QOXUnitListDetailLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Dictionary;
}

// Debug page 6: a random sample unit, made when the page enters, shown in the unit list's detail
// panel inside a close-on-tap modal layer each time "ユニット詳細" is pressed.
class QOXTestUnitDetail : public QOXPageLayer, public QOXUnitListDetailLayerObserver {
public:
    static constexpr int kPageId = 6;
    static constexpr int kTagDetail = 100;
    static constexpr int kTagBack = 101;
    static constexpr int kSampleCardId = 50143;
    static constexpr int kSampleEquipmentId = 100011;
    static constexpr float kButtonWidth = 200.0f;
    static constexpr float kButtonHeight = 50.0f;
    static constexpr float kButtonOffset = 50.0f;

    ENGINE_CREATE_FUNC(QOXTestUnitDetail)

    QOXTestUnitDetail() = default;
    ~QOXTestUnitDetail() override;

    bool init() override;
    // A fresh sample unit (its locked flag taken from the sample), then the two buttons.
    void onEnter() override;

    // The cancel sound, and the running menu scene lets its modal layer go.
    void close(QOXUnitListDetailLayer* panel) override;
    void unitLock(QOXUnitListDetailLayer* /*panel*/) override {}
    void equipment(QOXUnitListDetailLayer* /*panel*/) override {}
    virtual QOXUnit* getUnit() const { return _unit.get(); }
    virtual void setUnit(QOXUnit* unit) { _unit = unit; }

    // The owned part under "parameter" and the master record under "UNIT_MASTER", every value a
    // text; the stats drawn from the engine's random numbers.
    static engine::Dictionary* createDummyData();

    void initSubLayers();
    // Tag 100 opens the panel, tag 101 goes back to the UI test menu.
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    void showUnitDetail();

    std::string getDumpClassName() const override { return "QOXTestUnitDetail"; }

private:
    engine::RefPtr<QOXUnit> _unit;
    // The last panel shown, held only so that it stops reporting here once the page goes: the
    // modal layer can outlive the page.
    engine::RefPtr<QOXUnitListDetailLayer> _panel;
};
