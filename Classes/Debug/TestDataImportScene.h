#pragma once

#include "QOX/PageMenu/QOXBaseScene.h"

// The data import tool (scene 43). Its screens are not built yet: for now it is the bare scene frame.
class TestDataImportScene : public QOXBaseScene {
public:
    ~TestDataImportScene() override;
};
