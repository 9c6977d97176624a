#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// A stage-wide condition on the player's party, as the server gives it: a set-up string naming
// which unit attributes it concerns with a parameter and a value, and a text to show. At the start
// of each wave the stage plays its effect on the units of those attributes.
//
// Set-up string: entries separated by ","; each entry "attribute#parameter#value" (further fields
// ignored, entries with fewer than three dropped). The attribute is a number 1 to 6 or "NOT"
// followed by one, meaning every attribute but that one.
class BattlePartyStatus : public engine::Ref {
public:
    struct EffectData {
        std::string original;
        std::string attribute;
        std::string parameter;
        std::string value;

        bool operator==(const EffectData&) const = default;
    };

    static constexpr int kAttributeMin = 1;
    static constexpr int kAttributeMax = 6;

    ENGINE_CREATE_FUNC(BattlePartyStatus)

    ~BattlePartyStatus() override = default;

    virtual bool init();
    virtual std::vector<EffectData> getEffects() const { return _effects; }
    virtual const std::string& getDisplayText() const { return _displayText; }

    // An empty text leaves the effects as they were.
    void setup(const std::string& text);
    // Replaces the effects by the entries of the text, unless it gives no piece at all.
    void initEffectsWithSetupString(const std::string& text);
    void setDisplayText(const std::string& text) { _displayText = text; }
    // The display text with every "#" as a line break.
    std::string getDisplayTextReplacedLineBreak() const;
    // Something to show on some units: a display text and at least one entry.
    bool isEnabledData() const;

    // The entries joined with "," as the set-up string gave them; empty for none.
    std::string createSaveStringOfSetup() const;
    std::string createSaveStringOfDisplay() const { return _displayText; }

    // The attributes an entry names, ascending: its number alone, or after "NOT" every attribute
    // from 1 to 6 but that one. A number that does not read counts as 0.
    static std::vector<int> getAttributeByData(const EffectData& entry);
    // Every attribute some entry names, ascending, once each.
    std::vector<int> getTargetAttributes() const;

    // A multi-line text for the log.
    std::string description() const;

private:
    static void splitStringOfSetup(std::vector<std::string>& out, const std::string& text);
    static void splitStringOfOriginal(std::vector<std::string>& out, const std::string& piece);

    std::vector<EffectData> _effects;
    std::string _displayText;
};
