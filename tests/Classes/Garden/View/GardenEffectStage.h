/*
 * Builds the input and the expected values for tests of layers that show garden effects. Short
 * names pass through effectPath on both sides, in pathList for the input and in pathsOf for the
 * expectation, so the result of childNames can be compared with pathsOf directly.
 */
#pragma once

#include "Classes/QOX/PackWidgetStage.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Node.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace gardeneffecttest {

// The sample effects by short name.
inline std::string effectPath(const std::string& name)
{
    if (name == "a") {
        return "ccbi/garden/effect/GardenEffectLeaf.ccbi";
    }
    if (name == "b") {
        return "ccbi/garden/effect/GardenEffectCloud.ccbi";
    }
    if (name == "c") {
        return "ccbi/garden/effect/GardenEffectSparkle.ccbi";
    }
    // Other names pass through unchanged, which lets a test put a raw path such as "../x.ccbi" or
    // an empty entry into a list.
    return name;
}

// A list of paths as the garden dictionary holds them: strings, short names turned into paths.
inline engine::Array* pathList(std::initializer_list<std::string> names)
{
    engine::Array* list = engine::Array::create();
    for (const std::string& name : names) {
        list->addObject(engine::String::create(effectPath(name)));
    }
    return list;
}

// A garden dictionary whose "view" holds the given strings and lists.
inline engine::Dictionary* gardenWithView(std::initializer_list<std::pair<std::string, engine::Ref*>> entries)
{
    engine::Dictionary* view = engine::Dictionary::create();
    for (const auto& [key, value] : entries) {
        view->setObject(value, key);
    }
    engine::Dictionary* garden = engine::Dictionary::create();
    // The "view" is set even when no entries are given, so gardenWithView({}) stands for a garden
    // with an empty view, a different case from a null garden.
    garden->setObject(view, "view");
    return garden;
}

// Relies on an effect node carrying its path as its name; the result then tells both which effects
// are present and how they are ordered among the children.
inline std::vector<std::string> childNames(const engine::Node* layer)
{
    std::vector<std::string> names;
    for (const engine::Node* child : layer->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

inline std::vector<std::string> pathsOf(std::initializer_list<std::string> names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(effectPath(name));
    }
    return paths;
}

} // namespace gardeneffecttest
