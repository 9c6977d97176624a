#pragma once

#include "Core/Widget/ContainerUser.h"
#include "UnitMenu/List/QOXUnitListDetailLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

class Contents;
class QOXUnit;
class QOXUnitListDetailLayer;
class QOXUnitListDetailObserver;

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// The unit detail panel as the unit list, party and tower pages show it: the node a page puts
// into a modal layer for one unit. It owns the panel, keeps the unit shown, and turns the panel's
// buttons into calls on the page's observer or, for equipment, into the equipment web page. A
// page makes one when it enters the stage and reuses it for every unit: each time the node enters
// the stage the panel opens on the status tab with the current unit.
class QOXUnitListDetail : public engine::Node, public QOXUnitListDetailLayerObserver, public ContainerUser {
public:
    static constexpr const char* kEquipmentUrl = "/mycard/eq_set/%lld/%lld/%d/";

    ENGINE_CREATE_FUNC(QOXUnitListDetail)

    QOXUnitListDetail() = default;
    ~QOXUnitListDetail() override;

    // The engine's entering, then initSubLayers.
    void onEnter() override;

    // Cancel sound; the menu scene's modal layer goes.
    void close(QOXUnitListDetailLayer* panel) override;
    // Flips the unit's lock flag here and shows it at once; the observer tells the server.
    void unitLock(QOXUnitListDetailLayer* panel) override;
    // The equipment web page of the unit; nothing for a material unit.
    void equipment(QOXUnitListDetailLayer* panel) override;
    void multiEquipment(int category) override;
    void mix(QOXUnitListDetailLayer* panel) override;
    void evo(QOXUnitListDetailLayer* panel) override;
    // Nothing for a material unit, which cannot lead.
    void leader(QOXUnitListDetailLayer* panel) override;
    // Nothing for a unit the collection hides.
    void collection(QOXUnitListDetailLayer* panel) override;
    void changeUnit(int step) override;
    // Stepping through the unit container stops only at units the list shows (not filtered out).
    bool isMatchedIndexSearch(Contents* item, int step, int remaining) override;

    virtual QOXUnitListDetailObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListDetailObserver* observer) { _observer = observer; }
    // The held evolution materials (decimal text of a material's id to its count), handed to the
    // panel; null shows no evolution tab.
    virtual engine::Dictionary* getEvoMateNum() const { return _evoMateNum.get(); }
    virtual void setEvoMateNum(engine::Dictionary* counts);
    // Null until the first initSubLayers, or when the panel's layout cannot be read.
    virtual QOXUnitListDetailLayer* getDetailLayer() const { return _detailLayer.get(); }

    QOXUnit* getTarget() const { return _target.get(); }
    // The panel is not refreshed here: that happens when the node next enters the stage.
    void setTarget(QOXUnit* unit);

    // Makes the panel on the first call; on every call opens it on the status tab, fills it with
    // the target and the held materials and runs its timeline for the target.
    void initSubLayers();
    // The panel's leader button from the target; nothing without a target or a panel.
    void updateLeaderButton();

    // The equipment web page of the unit: its worn equipment's and its own id, the current page's
    // jump id, and the rarity of what it wears when the equipment table knows it.
    static std::string equipmentPageUrl(const QOXUnit& unit);

    // The command records of the target's four commands (those found, in order), and the record of
    // its leader skill; null without a target.
    engine::Array* getDetailCommads() const;
    engine::Dictionary* getDetailSkill() const;

    std::string getDumpClassName() const override { return "QOXUnitListDetail"; }

private:
    engine::RefPtr<QOXUnit> _target;
    engine::RefPtr<QOXUnitListDetailLayer> _detailLayer;
    QOXUnitListDetailObserver* _observer = nullptr;
    engine::RefPtr<engine::Dictionary> _evoMateNum;
};
