#include "Debug/Page/TestDataImportLayer.h"

TestDataImportLayer::~TestDataImportLayer() = default;
