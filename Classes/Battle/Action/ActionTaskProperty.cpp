#include "Battle/Action/ActionTaskProperty.h"

#include "engine/platform/Log.h"

ActionTaskProperty* ActionTaskProperty::create(TaskFactory factory)
{
    return engine::createWithInit<ActionTaskProperty>(factory);
}

bool ActionTaskProperty::init(TaskFactory factory)
{
    _factory = factory;
    return true;
}

ActionTask* ActionTaskProperty::createTask()
{
    if (_factory == nullptr) {
        engine::Log::writef(engine::LogLevel::Error, "ActionTaskProperty", "no task factory for \"%s\"", _key.c_str());
        return nullptr;
    }
    return _factory(this);
}

void ActionTaskProperty::addToMap(engine::Node* node, const std::string& key)
{
    for (auto& entry : _nodeMap) {
        if (entry.first == key) {
            entry.second = node;
            return;
        }
    }
    _nodeMap.emplace_back(key, node);
}

engine::Node* ActionTaskProperty::getNode(const std::string& key) const
{
    for (const auto& entry : _nodeMap) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    return nullptr;
}

void ActionTaskProperty::setSomethingData(engine::Dictionary* data)
{
    _something = data != nullptr ? data->shallowCopy() : nullptr;
}
