#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

// The record of the stage a battle is fought on. For now it holds only what the web layer needs
// after a battle: where the battle result goes. The rest of the stage joins it with the battle.
class BattleStageData : public engine::Ref {
public:
    static constexpr const char* kResultPath = "battleend/start";

    ENGINE_CREATE_FUNC(BattleStageData)

    ~BattleStageData() override = default;

    virtual bool init();

    // Takes the stage's "result_url" text (missing: empty) from a set-up or saved stage
    // dictionary; null leaves the record as it is.
    void setupWithData(engine::Dictionary* data);
    void setResultURL(const std::string& url) { _resultUrl = url; }

    // The stored result URL when it holds "http:" or "native:" anywhere (one whose only scheme text
    // is "https:" does not count); otherwise the game-server root followed by kResultPath.
    std::string getResultURL() const;

private:
    std::string _resultUrl;
};
