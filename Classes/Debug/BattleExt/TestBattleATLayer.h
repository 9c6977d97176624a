#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/ui/EditBoxDelegate.h"

#include <string>

// The AT gauge test's controls over the hidden party panel. Its controls are not built yet: for now
// it is a bare layer the test battle layer can place.
class TestBattleATLayer : public KWLayer, public engine::EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(TestBattleATLayer)
    ~TestBattleATLayer() override;

    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    std::string getDumpClassName() const override { return "TestBattleATLayer"; }
};
