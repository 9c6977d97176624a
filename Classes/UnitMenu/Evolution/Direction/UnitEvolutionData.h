#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <string>

class KWJSON;

// The result document of an evolution: the base unit, the materials used, the evolved unit with
// its rarity, and the server's message, whose line breaks come as escape texts.
class UnitEvolutionData : public engine::Ref {
public:
    static constexpr int kMaxMaterials = 10;

    ENGINE_CREATE_FUNC(UnitEvolutionData)

    ~UnitEvolutionData() override;

    bool init() { return true; }
    // Reads the whole document; a null document reads as one without any key.
    virtual void setup(KWJSON* json);

    virtual std::string getResultUrl() const { return _resultUrl; }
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
    virtual int getUnitBaseId() const { return _unitBaseId; }
    virtual int getUnitEvolutionId() const { return _unitEvolutionId; }
    virtual int getAfterRare() const { return _afterRare; }
    virtual std::string getName() const { return _name; }
    // With its line breaks.
    virtual std::string getMessage() const { return _message; }

    // Material ids 1 to 10 by index 0 to 9; 0 for any other index.
    int getMaterialId(int index) const;

    // The server's escape texts turned into line breaks: backslash-r-backslash-n first, then
    // backslash-n, then backslash-r.
    static std::string withLineBreaks(std::string text);

private:
    std::string _resultUrl;
    int _isSuccess = 0;
    int _materialNum = 0;
    std::array<int, kMaxMaterials> _materialIds{};
    int _unitBaseId = 0;
    int _unitEvolutionId = 0;
    int _afterRare = 0;
    std::string _name;
    std::string _message;
};
