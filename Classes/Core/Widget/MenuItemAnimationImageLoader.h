#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/MenuItemAnimationImage.h"
#include "engine/layout/MenuItemImageLoader.h"

// Makes MenuItemAnimationImage for layout files; its images, selector and the other properties
// load as the engine image menu item's, and its custom properties stay in its own table.
// Registered by its callers under "MenuItemAnimationImage".
class MenuItemAnimationImageLoader
    : public ClassNodeLoader<MenuItemAnimationImageLoader, MenuItemAnimationImage, engine::MenuItemImageLoader> {};
