#pragma once

#include "Classes/Core/Widget/WidgetStage.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/TextureCache.h"
#include "support/ResourcePack.h"

// The widget stage with the downloaded half of the sample pack on the search paths, for the menu
// widgets that load their layouts and pictures from it; the texture cache starts and ends empty.
class PackWidgetStage : public widgettest::WidgetStage {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        engine::TextureCache::destroyInstance();
        WidgetStage::SetUp();
    }
    void TearDown() override
    {
        WidgetStage::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::getInstance()->resetForTests();
    }
};
