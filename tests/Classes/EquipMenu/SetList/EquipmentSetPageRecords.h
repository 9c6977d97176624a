#pragma once

#include "Core/Json/KWJSON.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// A page-data reply of the equipment set page, built in place so that each test says what it
// changes: the Ember Lancer (master 10011, owned 3000000042) with two of its three slots open,
// wearing the Ember Spear (made for the lancer) and the Leather Vest, and the player's other
// pieces beside them. The owned equipment ids lie above 2^32, so an id read into 32 bits finds
// nothing. The master records are those of the fixture set's "ver_cdv_card.json" and
// "ver_cdv_eq.json".
namespace equipmentsetpages {

constexpr long long kUnit = 3000000042LL;
constexpr int kLancer = 10011;
constexpr int kArcher = 10012;

// Worn by the lancer: the spear in slot 1 (made for it, level 10 of 20), the vest in slot 2.
constexpr long long kSpear = 9100000001LL;
constexpr long long kVest = 9100000002LL;
// Nobody's: an Iron Sword at level 0 and a Dusk Ring whose hp the server sent.
constexpr long long kSword = 9100000003LL;
constexpr long long kRing = 9100000005LL;
// Worn by the archer.
constexpr long long kMail = 9100000004LL;

inline std::string quoted(const std::string& value)
{
    return "\"" + value + "\"";
}

// The card with this "equipment" member (JSON text; empty for none).
inline std::string card(const std::string& equipment)
{
    std::string json = R"({"1": "3000000042", "2": "10011", "4": "24", "5": "40", "30": "2")";
    if (!equipment.empty()) {
        json += ", \"equipment\": " + equipment;
    }
    return json + "}";
}

inline std::string wornEquipment()
{
    return R"({"1": "9100000001", "2": "9100000002", "3": "0"})";
}

// Top-level members as JSON texts, in order.
class PageReply {
public:
    PageReply()
    {
        set("error_cd", "0");
        set("back_url", quoted("/eq/menu/top"));
        set("prev_url", quoted("/eqj/set/?card_id=5000000101"));
        set("next_url", quoted("/eqj/set/?card_id=5000000102"));
        set("prev_card_id", quoted("10012"));
        set("next_card_id", "10013");
        set("card", card(wornEquipment()));
        set("equipments", R"([
            {"t_member_eq_id": "9100000001", "m_eq_id": "4002", "level": "10", "m_card_id": "10011"},
            {"t_member_eq_id": "9100000002", "m_eq_id": "4101", "level": "5", "m_card_id": "10011"},
            {"t_member_eq_id": "9100000003", "m_eq_id": "4001", "level": "0"},
            {"t_member_eq_id": "9100000004", "m_eq_id": "4102", "level": "20", "m_card_id": "10012"},
            {"t_member_eq_id": "9100000005", "m_eq_id": "4202", "level": "3", "hp": "77"}])");
        set("extensions", R"({"1": {"mate_id": "20312", "mate_name": "\u00c9clat Stone", "has_num": "3", "use_num": "2"}})");
        set("material_nums", R"({"3": "5", "10": "12"})");
    }

    // Replaces the member (keeping its place) or adds it at the end.
    PageReply& set(const std::string& key, const std::string& json)
    {
        for (auto& member : _members) {
            if (member.first == key) {
                member.second = json;
                return *this;
            }
        }
        _members.emplace_back(key, json);
        return *this;
    }
    PageReply& drop(const std::string& key)
    {
        std::erase_if(_members, [&](const auto& member) { return member.first == key; });
        return *this;
    }

    std::string text() const
    {
        std::string json = "{";
        for (const auto& [key, value] : _members) {
            json += (json.size() > 1 ? ", \"" : "\"") + key + "\": " + value;
        }
        return json + "}";
    }
    // Parsed and autoreleased.
    KWJSON* json() const
    {
        const std::string whole = text();
        return KWJSON::createWithJSONString(whole.c_str(), whole.size());
    }

private:
    std::vector<std::pair<std::string, std::string>> _members;
};

} // namespace equipmentsetpages
