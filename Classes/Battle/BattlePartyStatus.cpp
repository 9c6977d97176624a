/*
 * Turns a compact set-up string into effect entries and answers from them which attributes are
 * concerned, what to show and what to save. setup() passes a non-empty text to
 * initEffectsWithSetupString(), which fills _effects through the two split helpers. The const
 * queries only read _effects and _displayText, and attribute text is parsed anew whenever it is
 * asked for.
 */
#include "Battle/BattlePartyStatus.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/LeadingInteger.h"

#include <set>
#include <sstream>

bool BattlePartyStatus::init()
{
    return true;
}

void BattlePartyStatus::setup(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    initEffectsWithSetupString(text);
}

void BattlePartyStatus::splitStringOfSetup(std::vector<std::string>& out, const std::string& text)
{
    DataConverter::splitString(out, text, ",");
}

void BattlePartyStatus::splitStringOfOriginal(std::vector<std::string>& out, const std::string& piece)
{
    DataConverter::splitString(out, piece, "#");
}

void BattlePartyStatus::initEffectsWithSetupString(const std::string& text)
{
    std::vector<std::string> pieces;
    splitStringOfSetup(pieces, text);
    if (pieces.empty()) {
        return;
    }
    // Clearing waits until there are pieces, so a text without them keeps the old entries. Past
    // this point the old ones are gone, even if every new piece is dropped below.
    _effects.clear();
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        splitStringOfOriginal(parts, piece);
        if (parts.size() < 3) {
            continue;
        }
        // The whole piece is stored too, so "3#a#10#z" yields 3, a and 10 but is saved again with
        // its fourth field.
        _effects.push_back({piece, parts[0], parts[1], parts[2]});
    }
}

std::string BattlePartyStatus::getDisplayTextReplacedLineBreak() const
{
    // Works on a copy, since replaceString edits its argument and _displayText must keep its "#"
    // for saving.
    std::string text = _displayText;
    DataConverter::replaceString(text, "#", "\n");
    return text;
}

bool BattlePartyStatus::isEnabledData() const
{
    return !_displayText.empty() && !_effects.empty();
}

std::string BattlePartyStatus::createSaveStringOfSetup() const
{
    std::vector<std::string> originals;
    for (const EffectData& effect : _effects) {
        originals.push_back(effect.original);
    }
    std::string text;
    DataConverter::implodeString(text, originals, ",");
    return text;
}

std::vector<int> BattlePartyStatus::getAttributeByData(const EffectData& entry)
{
    static const std::string kNot = "NOT";
    std::string attribute = entry.attribute;
    if (attribute.compare(0, kNot.size(), kNot) != 0) {
        return {leadingInteger<int>(attribute)};
    }
    DataConverter::replaceString(attribute, kNot, "");
    // "NOT3" leaves 3 and gives 1, 2, 4, 5, 6. An unreadable number becomes 0, which excludes
    // nothing, so all six remain.
    const int excluded = leadingInteger<int>(attribute);
    std::vector<int> attributes;
    for (int a = kAttributeMin; a <= kAttributeMax; ++a) {
        if (a != excluded) {
            attributes.push_back(a);
        }
    }
    return attributes;
}

std::vector<int> BattlePartyStatus::getTargetAttributes() const
{
    // The set sorts and drops repeats: "2" and "NOT5" together give 1, 2, 3, 4, 6.
    std::set<int> all;
    for (const EffectData& effect : _effects) {
        for (int attribute : getAttributeByData(effect)) {
            all.insert(attribute);
        }
    }
    return {all.begin(), all.end()};
}

std::string BattlePartyStatus::description() const
{
    if (_effects.empty()) {
        return "< BattlePartyStatus > Effect data is none. ";
    }
    std::ostringstream out;
    out << "< BattlePartyStatus > display text: " << _displayText << "\n";
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        const EffectData& effect = _effects[i];
        out << "  [" << i << "] original: " << effect.original << ", attribute: " << effect.attribute
            << ", parameter: " << effect.parameter << ", value: " << effect.value << "\n";
    }
    return out.str();
}
