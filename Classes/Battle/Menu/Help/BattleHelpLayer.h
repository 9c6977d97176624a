#pragma once

#include "Battle/Menu/Help/ScrollItem.h"

#include <string>

// One page of the battle help, read from its own layout file. It remembers the loader name and
// the file it came from, so it can read itself again as a copy.
class BattleHelpLayer : public ScrollItem {
public:
    static constexpr const char* kClassName = "BattleHelpLayer";

    ENGINE_CREATE_FUNC(BattleHelpLayer)

    // The page read from ccbiPath with its loader registered under className for the read; null
    // (with a log line) when the file gives no page.
    static BattleHelpLayer* createFromCcbi(const std::string& className, const std::string& ccbiPath);

    bool init() override;

    ScrollItem* cloneLayer() override;
    virtual const std::string& getClassName() const { return _className; }
    virtual void setClassName(const std::string& className) { _className = className; }
    virtual const std::string& getCcbiFilePath() const { return _ccbiFilePath; }
    virtual void setCcbiFilePath(const std::string& path) { _ccbiFilePath = path; }

    std::string getDumpClassName() const override { return "BattleHelpLayer"; }

private:
    std::string _className;
    std::string _ccbiFilePath;
};
