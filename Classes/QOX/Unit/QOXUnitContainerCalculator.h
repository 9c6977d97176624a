#pragma once

#include "engine/base/Ref.h"

class QOXUnitContainer;

// The sums over the selected units (selection number above 0) that the sell and party pages show.
class QOXUnitContainerCalculator : public engine::Ref {
public:
    static QOXUnitContainerCalculator* create(QOXUnitContainer* container);

    QOXUnitContainerCalculator() = default;
    ~QOXUnitContainerCalculator() override = default;

    bool init(QOXUnitContainer* container);

    virtual QOXUnitContainer* getUnitContainer() const { return _container.get(); }
    virtual void setUnitContainer(QOXUnitContainer* container) { _container = container; }

    int calcSellPointInSelected() const;
    int calcSellTicketInSelected() const;
    int calcCostInSelected() const;

private:
    engine::RefPtr<QOXUnitContainer> _container;
};
