#pragma once

#include "engine/scene/Node.h"

#include <string>

// One counter of the stage header (silver coins 1, mana 2, treasure boxes 3, time 4): an icon and
// a number. This form draws nothing; it keeps the text it shows.
class BattleStageHeaderItem : public engine::Node {
public:
    static BattleStageHeaderItem* create(int tag);

    virtual bool initWithTag(int tag);

    void setString(const std::string& text) { _text = text; }
    const std::string& getString() const { return _text; }
    // Shows the text after the delay; a newer call within the delay wins.
    void updateStringAfterDelay(const std::string& text, float delay);

    std::string getDumpClassName() const override { return "BattleStageHeaderItem"; }
    std::string getDumpText() const override { return _text; }

private:
    // A counter starts at nothing gathered.
    std::string _text = "0";
    std::string _pendingText;
};
