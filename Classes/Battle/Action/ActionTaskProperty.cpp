/*
 * Holds the description of one timed task and turns it into a running one. A creator fills in
 * keys, numbers, timing and nodes, then createTask hands the property itself to the stored
 * factory, so the task reads everything back from here. Nodes are found by string key, in a small
 * list searched from the front.
 */
#include "Battle/Action/ActionTaskProperty.h"

#include "engine/platform/Log.h"

#include <sstream>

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
    // Replacing in place keeps each key unique and the list in insertion order, which is also the
    // order description prints.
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
    // A key stored with a null node gives the same result as an unknown key.
    return nullptr;
}

void ActionTaskProperty::setSomethingData(engine::Dictionary* data)
{
    // Only the top level is copied: nested objects are still shared with the dictionary handed in.
    _something = data != nullptr ? data->shallowCopy() : nullptr;
}

std::string ActionTaskProperty::description() const
{
    std::ostringstream out;
    out << "Action: key=" << _key << ", name=" << _name << "\n";
    out << "Executor: number=" << _executorNumber << "\n";
    out << "Target: number=" << _targetNumber << ", count=" << _count << "\n";
    out << "Command: id=" << _commandId << ", type=" << _commandType << ", targetType=" << _commandTargetType << "\n";
    out << "Time: delay=" << _delay << ", duration=" << _duration << ", waitFinish=" << (_waitFinish ? "true" : "false")
        << "\n";
    out << "_nodeMap:";
    for (const auto& entry : _nodeMap) {
        out << " " << entry.first << (entry.second != nullptr ? "" : "(null)");
    }
    out << "\n_something:";
    if (_something) {
        for (const std::string& key : _something->keys()) {
            out << " " << key;
        }
    } else {
        out << " none";
    }
    out << "\n";
    return out.str();
}
