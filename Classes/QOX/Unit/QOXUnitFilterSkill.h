#pragma once

#include "QOX/Unit/QOXUnitListFilter.h"

// Units whose skill is one of the listed skill ids; materials of kind 5 always pass.
class QOXUnitFilterSkill : public QOXUnitListFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterSkill)

    QOXUnitFilterSkill() = default;
    ~QOXUnitFilterSkill() override = default;

    bool init() { return true; }
    void addSkillID(long value) { add(value); }
    bool isValid(QOXUnit* unit) override;
};
