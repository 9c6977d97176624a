#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <string>

class KWJSON;

// The result document of an equipment make: the materials used and, when the make worked, the
// equipment made with its name, rarity and message. Every key has a default, so a reply missing
// any of them still gives a whole record.
class EquipMakeData : public engine::Ref {
public:
    static constexpr int kMaxMaterials = 10;
    // The rarity label never grows past this many stars, whatever the reply says.
    static constexpr int kMaxRareStars = 10;
    static constexpr const char* kRareStar = "\u2605";

    ENGINE_CREATE_FUNC(EquipMakeData)

    ~EquipMakeData() override;

    bool init() { return true; }
    // Reads the whole document; a null document reads as one without any key.
    virtual void setup(KWJSON* json);

    virtual std::string getResultUrl() const { return _resultUrl; }
    // 1 when the equipment was made.
    virtual int getIsSuccess() const { return _isSuccess; }
    virtual int getMaterialNum() const { return _materialNum; }
    virtual int getMaterialId1() const { return getMaterialId(0); }
    virtual int getMaterialId2() const { return getMaterialId(1); }
    virtual int getMaterialId3() const { return getMaterialId(2); }
    virtual int getMaterialId4() const { return getMaterialId(3); }
    virtual int getMaterialId5() const { return getMaterialId(4); }
    virtual int getMaterialId6() const { return getMaterialId(5); }
    virtual int getMaterialId7() const { return getMaterialId(6); }
    virtual int getMaterialId8() const { return getMaterialId(7); }
    virtual int getMaterialId9() const { return getMaterialId(8); }
    virtual int getMaterialId10() const { return getMaterialId(9); }
    virtual int getEquipId() const { return _equipId; }
    virtual std::string getName() const { return _name; }
    virtual int getRare() const { return _rare; }
    virtual std::string getText() const { return _text; }

    // Material ids 1 to 10 by index 0 to 9; 0 for any other index.
    int getMaterialId(int index) const;
    // One star per rarity step; empty for 0 or less.
    std::string getRareStr() const;

private:
    std::string _resultUrl;
    int _isSuccess = 0;
    int _materialNum = 0;
    std::array<int, kMaxMaterials> _materialIds{};
    int _equipId = 0;
    std::string _name;
    int _rare = 0;
    std::string _text;
};
