#pragma once

#include "engine/scene/Layer.h"

#include <string>

class QOXSLvData;
class QOXUnit;

// One row of the skill-level help: the skill's name and message at the row's level and, when the
// server names one, the chance of reaching it. The unit's own level is highlighted and carries its
// icon; the levels below it are dimmed.
class QOXSLvLayer : public engine::Layer {
public:
    static constexpr const char* kBackgroundImage = "phtml/img/qox/deck/wrap_leader_skill_bg.png";
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kSuccessText = "Success";
    static constexpr float kBackgroundScaleX = 0.96f;

    ENGINE_CREATE_FUNC(QOXSLvLayer)

    QOXSLvLayer() = default;
    ~QOXSLvLayer() override;

    // The row anew for the data; a null unit or data leaves it empty.
    void setup(QOXUnit* unit, QOXSLvData* data);
    void setupBG(QOXUnit* unit, QOXSLvData* data);
    void setupSkillName(QOXUnit* unit, QOXSLvData* data);
    void setupSkillMessage(QOXUnit* unit, QOXSLvData* data);
    void setupRaiseRate(QOXUnit* unit, QOXSLvData* data);
    void setupGrayout(QOXUnit* unit, QOXSLvData* data);
    void setupUnitIcon(QOXUnit* unit, QOXSLvData* data);

    std::string getDumpClassName() const override { return "QOXSLvLayer"; }

private:
    // The row's background picture at the row's width; null (logged by the loader) without it.
    engine::Node* addBackground();
};
