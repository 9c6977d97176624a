#pragma once

#include "EquipMenu/Make/Direction/EquipMakeResultLayer.h"

namespace engine {
class Label;
}

// The ending of a make that worked: the equipment made with its name, its rarity as stars and
// the server's message; a skipped ending plays the made sound.
class EquipMakeSuccessLayer : public EquipMakeResultLayer {
public:
    static constexpr const char* kLoaderName = "EquipMakeSuccessLayer";
    static constexpr const char* kLayoutFile = "ccbi/equipmake/EquipMakeSuccessLayer.ccbi";
    static constexpr int kSkipSoundNo = 207;

    ENGINE_CREATE_FUNC(EquipMakeSuccessLayer)

    ~EquipMakeSuccessLayer() override;

    // Null (with a log line) when the file does not load as this class.
    static EquipMakeSuccessLayer* createFromCcbi();

    // "equipSprite", then the labels "equipName", "equipRare" and "equipText".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The picture, then the labels from the running scene's record.
    void onEnter() override;

    engine::Label* getEquipName() const { return _equipName; }
    engine::Label* getEquipRare() const { return _equipRare; }
    engine::Label* getEquipText() const { return _equipText; }

    std::string getDumpClassName() const override { return "EquipMakeSuccessLayer"; }

protected:
    int skipSoundNo() const override { return kSkipSoundNo; }

private:
    engine::Label* _equipName = nullptr;
    engine::Label* _equipRare = nullptr;
    engine::Label* _equipText = nullptr;
};
