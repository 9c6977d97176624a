#pragma once

#include <map>
#include <string>
#include <vector>

// The kinds of status effect a command can put on a character or a party: buffs that change a
// stat (or, for the wall, shield a whole party) and abnormal statuses. Each kind is an id with a
// text code, the code being how command records name it. Nothing here is instantiated: the class
// only groups the kinds.
class StatusEffect {
public:
    StatusEffect() = delete;

    // One kind: its id and code; a new type has id -1 and an empty code.
    class Type {
    public:
        Type() = default;
        virtual ~Type() = default;

        int getID() const { return _id; }
        const std::string& getCode() const { return _code; }
        bool isSame(int id) const { return _id == id; }
        // False for a null type.
        bool isSame(const Type* other) const { return other != nullptr && _id == other->_id; }

    protected:
        Type(int id, const char* code) : _id(id), _code(code) {}

    private:
        int _id = -1;
        std::string _code;
    };

    class Buff : public Type {
    public:
        enum ID : int {
            ATTACK = 1,
            DEFENSE = 2,
            RECOVERY = 3,
            SPEED = 4,
            RESIST = 5,
            WALL = 6,
        };
        static constexpr const char* CODE_ATTACK = "atk";
        static constexpr const char* CODE_DEFENSE = "def";
        static constexpr const char* CODE_RECOVERY = "re";
        static constexpr const char* CODE_SPEED = "spd";
        static constexpr const char* CODE_RESIST = "resist";
        static constexpr const char* CODE_WALL = "wall";

        // A new kind object of the id, owned by the caller; null for an id outside 1 to 6.
        static Buff* newById(int id);
        static bool isContains(const std::vector<int>& list, int id);
        // The ids 1 to 6, in order.
        static const std::vector<int>& getIDList();
        // Ids 1 to 5 act on single characters; the wall (6) acts on a whole party.
        static bool isEffectiveToUnit(int id);
        static bool isEffectiveToParty(int id);
        static const std::map<std::string, int>& getIDMapByTypeString();
        // The id of a code; 0 for any other text.
        static int convertToId(const std::string& code);

    protected:
        using Type::Type;
    };

    class Abnormal : public Type {
    public:
        enum ID : int {
            POISON = 1,
            PARALYSIS = 2,
            SLEEP = 3,
            PETRIFY = 4,
            REGENE = 5,
            SILENCE = 6,
        };
        static constexpr const char* CODE_POISON = "doku";
        static constexpr const char* CODE_PARALYSIS = "mahi";
        static constexpr const char* CODE_SLEEP = "suimin";
        static constexpr const char* CODE_PETRIFY = "sekika";
        static constexpr const char* CODE_REGENE = "regene";
        static constexpr const char* CODE_SILENCE = "chinmoku";

        // A new kind object of the id, owned by the caller; null for an id outside 1 to 6.
        static Abnormal* newById(int id);
        // The ids 1 to 6, in order.
        static const std::vector<int>& getIDList();
        static const std::map<std::string, int>& getIDMapByTypeString();
        // The id of a code; 0 for any other text.
        static int convertToId(const std::string& code);

    protected:
        using Type::Type;
    };

    class Attack : public Buff {
    public:
        Attack() : Buff(ATTACK, CODE_ATTACK) {}
    };
    class Defense : public Buff {
    public:
        Defense() : Buff(DEFENSE, CODE_DEFENSE) {}
    };
    class Recovery : public Buff {
    public:
        Recovery() : Buff(RECOVERY, CODE_RECOVERY) {}
    };
    class Speed : public Buff {
    public:
        Speed() : Buff(SPEED, CODE_SPEED) {}
    };
    class Resist : public Buff {
    public:
        Resist() : Buff(RESIST, CODE_RESIST) {}
    };
    class Wall : public Buff {
    public:
        Wall() : Buff(WALL, CODE_WALL) {}
    };

    class Poison : public Abnormal {
    public:
        Poison() : Abnormal(POISON, CODE_POISON) {}
    };
    // Stops the AT gauge.
    class Paralysis : public Abnormal {
    public:
        Paralysis() : Abnormal(PARALYSIS, CODE_PARALYSIS) {}
    };
    // Stops the AT gauge.
    class Sleep : public Abnormal {
    public:
        Sleep() : Abnormal(SLEEP, CODE_SLEEP) {}
    };
    // Stops the AT gauge.
    class Petrify : public Abnormal {
    public:
        Petrify() : Abnormal(PETRIFY, CODE_PETRIFY) {}
    };
    // The one abnormal that is not harmful: curing all abnormals keeps it.
    class Regene : public Abnormal {
    public:
        Regene() : Abnormal(REGENE, CODE_REGENE) {}
    };
    class Silence : public Abnormal {
    public:
        Silence() : Abnormal(SILENCE, CODE_SILENCE) {}
    };
};
