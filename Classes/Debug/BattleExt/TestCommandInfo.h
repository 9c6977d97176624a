#pragma once

#include "Battle/CharacterCommand.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

// One row of the command test's list: a command of the master and whether its effect file is
// there, which is what lets the battle play it.
class TestCommandInfo : public engine::Ref {
public:
    // The effect file of a command, by effect file id, found through the search paths.
    static constexpr const char* kEffectFileFormat = "commands/%d.plist";

    ENGINE_CREATE_FUNC(TestCommandInfo)
    ~TestCommandInfo() override;

    virtual bool init() { return true; }

    // Keeps the command; none is ignored.
    virtual void setCommand(CharacterCommand* command);
    virtual CharacterCommand* getCommand() const { return _command.get(); }
    // Looks for the effect file again; false without a command.
    virtual bool checkFileExsistence();
    // The effect file read as a dictionary (autoreleased): only after a check that found it, and
    // only when it is an XML property list; none otherwise.
    virtual engine::Dictionary* getPListFile() const;
    // The effect file's name for the command; empty without a command.
    std::string getEffectFileName() const;
    // Found by the last check and holding a command.
    virtual bool isExecute() const { return _executable && _command != nullptr; }

private:
    bool _executable = false;
    engine::RefPtr<CharacterCommand> _command;
};
