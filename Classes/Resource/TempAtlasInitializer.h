#pragma once

#include "Process/OrderProcessor.h"

// Copies the texture files of the stage's characters into the battle's temporary folder, one
// character (by character number) per step.
class TempAtlasInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(TempAtlasInitializer)
    ~TempAtlasInitializer() override;

    void execute() override;
};
