#pragma once

#include "Core/Scene/KWLayer.h"

#include <string>

// The battle character viewer's one contents layer. Its viewer is not built yet: for now it is a
// bare layer the test battle layer's character test can add.
class TestBattleCharacterMainLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(TestBattleCharacterMainLayer)
    ~TestBattleCharacterMainLayer() override;

    std::string getDumpClassName() const override { return "TestBattleCharacterMainLayer"; }
};
