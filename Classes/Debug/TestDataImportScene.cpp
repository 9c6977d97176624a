#include "Debug/TestDataImportScene.h"

TestDataImportScene::~TestDataImportScene() = default;
