#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

class ActionTask;

// What one timed task of an action plays (a motion, an effect, a number, a drop), on which nodes
// and with which timing, and the factory of the task of its kind that carries it out.
class ActionTaskProperty : public engine::Ref {
public:
    using TaskFactory = ActionTask* (*)(ActionTaskProperty*);

    // Autoreleased, with the factory of its task kind.
    static ActionTaskProperty* create(TaskFactory factory);

    virtual bool init(TaskFactory factory);
    // A new task of the property's kind (autoreleased); null, with a log line, without a factory.
    ActionTask* createTask();
    bool hasTaskFactory() const { return _factory != nullptr; }

    const std::string& getKey() const { return _key; }
    void setKey(const std::string& key) { _key = key; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getExecutorNumber() const { return _executorNumber; }
    void setExecutorNumber(int number) { _executorNumber = number; }
    int getTargetNumber() const { return _targetNumber; }
    void setTargetNumber(int number) { _targetNumber = number; }
    // The number of all targets of the command.
    int getCount() const { return _count; }
    void setCount(int count) { _count = count; }
    int getCommandId() const { return _commandId; }
    void setCommandId(int id) { _commandId = id; }
    // A CommandType value.
    int getCommandType() const { return _commandType; }
    void setCommandType(int type) { _commandType = type; }
    // A CommandTargetType value.
    int getCommandTargetType() const { return _commandTargetType; }
    void setCommandTargetType(int type) { _commandTargetType = type; }
    // Seconds to wait after the start before playing.
    float getDelay() const { return _delay; }
    void setDelay(float delay) { _delay = delay; }
    // Seconds of playing after which a waited-for task counts as finished; 0 or less: until what
    // it plays reports its end.
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    // Whether the batch waits for this task.
    bool getWaitFinish() const { return _waitFinish; }
    void setWaitFinish(bool wait) { _waitFinish = wait; }

    // Inserts the node under the key, or replaces the node of an existing key; nodes are not
    // retained.
    void addToMap(engine::Node* node, const std::string& key);
    // The node of the key, or null.
    engine::Node* getNode(const std::string& key) const;
    const std::vector<std::pair<std::string, engine::Node*>>& getNodeMap() const { return _nodeMap; }

    // Keeps a shallow copy of the dictionary (null keeps none), so the task's keys never reach
    // the dictionary handed in.
    void setSomethingData(engine::Dictionary* data);
    void releaseSomethingData() { _something = nullptr; }
    engine::Dictionary* getSomethingData() const { return _something.get(); }

    // Multi-line debug text of the groups "Action", "Executor", "Target", "Command", "Time",
    // "_nodeMap" and "_something".
    std::string description() const;

private:
    TaskFactory _factory = nullptr;
    std::string _key;
    std::string _name;
    int _executorNumber = 0;
    int _targetNumber = 0;
    int _count = 0;
    int _commandId = 0;
    int _commandType = 0;
    int _commandTargetType = 1;
    float _delay = 0.0f;
    float _duration = 0.0f;
    bool _waitFinish = true;
    std::vector<std::pair<std::string, engine::Node*>> _nodeMap;
    engine::RefPtr<engine::Dictionary> _something;
};
