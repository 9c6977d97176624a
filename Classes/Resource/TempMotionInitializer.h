#pragma once

#include "Process/OrderProcessor.h"

// Copies the motion files of the stage's characters into the battle's temporary folder with their
// atlas remade, one character (by character number) per step.
class TempMotionInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(TempMotionInitializer)
    ~TempMotionInitializer() override;

    void execute() override;
};
