/*
 * Stateless rule; the unit decides what counts as today, so no date is kept here.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Units obtained today.
class QOXUnitFilterTodayGet : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterTodayGet)

    QOXUnitFilterTodayGet() = default;
    ~QOXUnitFilterTodayGet() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
