/*
 * Joins reference counting with the contents-making interface, so a container can hold the maker
 * in a RefPtr and pass it to list building.
 */
#pragma once

#include "Core/Widget/ContentsCreationAssigner.h"
#include "engine/base/Ref.h"

// Makes the material lines of a QOXUnitMateContainer.
class QOXUnitMateCreation : public engine::Ref, public ContentsCreationAssigner {
public:
    ENGINE_CREATE_FUNC(QOXUnitMateCreation)

    QOXUnitMateCreation() = default;
    ~QOXUnitMateCreation() override = default;

    bool init() { return true; }
    Contents* contentsToCreation(int id) override;
};
