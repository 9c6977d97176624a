#pragma once

#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakTimelineLayer.h"

#include <string>

// The story's screen effects: timelines of its layout named by the effect's number, a "_back"
// form of each for a message reached by a step back, and "Default", the plain screen.
class SpeakEffectLayer : public SpeakTimelineLayer {
public:
    static constexpr const char* kLoaderName = "SpeakEffectLayer";
    static constexpr const char* kLayoutFile = "ccbi/speak/SpeakEffectLayer.ccbi";
    static constexpr const char* kDefaultTimeline = "Default";
    static constexpr const char* kBackSuffix = "_back";
    // The effect number that keeps the running effect.
    static constexpr int kKeepEffect = 0;
    // The effect number that returns to the plain screen.
    static constexpr int kPlainScreen = -1;

    ENGINE_CREATE_FUNC(SpeakEffectLayer)

    ~SpeakEffectLayer() override;

    // The layer read from "ccbi/speak/SpeakEffectLayer.ccbi"; null when it cannot be read.
    static SpeakEffectLayer* createFromCcbi();

    // A positive number runs its timeline ("Default" when the layout has none), -1 runs
    // "Default", 0 keeps the running effect. A message reached by a jump that keeps the effect
    // gets the "_back" form of the nearest earlier effect of the running story scene's script
    // (from its talk index down), or "Default" when there is none.
    void setupWithData(const SpeakData::effectData& data);

    std::string getDumpClassName() const override { return "SpeakEffectLayer"; }

private:
    // The nearest effect other than 0 before the running story's message on show; 0 when there
    // is none or no story scene runs.
    static int earlierEffectNo();
    void runDefault();
};
