/*
 * Picks and runs the layout timeline that matches a story message's screen effect. setupWithData
 * takes the number from the message or, for a jump to a message that keeps its effect, from
 * earlierEffectNo, which walks the running scene's script backwards. The number becomes a timeline
 * name, and runDefault stands in where no such timeline exists.
 */
#include "Speak/Direction/SpeakEffectLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Speak/Direction/SpeakEffectLayerLoader.h"
#include "Speak/Direction/SpeakScene.h"

#include "engine/platform/Log.h"

#include <algorithm>

SpeakEffectLayer::~SpeakEffectLayer() = default;

SpeakEffectLayer* SpeakEffectLayer::createFromCcbi()
{
    auto* layer = LayoutFileReader::readAs<SpeakEffectLayer>(kLayoutFile, kLoaderName, SpeakEffectLayerLoader::create(),
                                                             kLoaderName, "createFromCcbi: no layer from ");
    if (layer != nullptr) {
        layer->keepAnimationManager();
    }
    return layer;
}

void SpeakEffectLayer::setupWithData(const SpeakData::effectData& data)
{
    int effectNo = data.effectNo;
    bool back = false;
    if (data.jumpFlg && effectNo == kKeepEffect) {
        // A jump skipped the messages that set the effect on show: take the last one set before.
        effectNo = earlierEffectNo();
        if (effectNo == kKeepEffect) {
            runDefault();
            return;
        }
        // Only a looked-up effect gets the suffix: an earlier 3 runs "3_back", while a message
        // that sets 3 itself runs "3" even on a jump.
        back = true;
    }
    if (effectNo > 0) {
        const std::string name = std::to_string(effectNo) + (back ? kBackSuffix : "");
        if (!runTimelineIfPresent(name)) {
            runDefault();
        }
    } else if (effectNo == kPlainScreen) {
        runDefault();
    }
}

// With talk index 4 and effects 3, 0, -1, 0 before it, the walk passes index 3 and returns the -1
// of index 2, so the plain screen wins over the older 3. At talk index 0 there is nothing to
// search.
int SpeakEffectLayer::earlierEffectNo()
{
    SpeakScene* scene = SpeakScene::running();
    SpeakData* data = scene != nullptr ? scene->getSpeakData() : nullptr;
    if (data == nullptr) {
        return kKeepEffect;
    }
    // Messages past the records have no effect, so the search starts at the last record at most.
    for (int i = std::min(scene->getTalkIndex(), data->getRecordCount()) - 1; i >= 0; --i) {
        const int effectNo = data->getEffectDataWithIndex(i).effectNo;
        if (effectNo != kKeepEffect) {
            return effectNo;
        }
    }
    return kKeepEffect;
}

void SpeakEffectLayer::runDefault()
{
    if (!runTimelineIfPresent(kDefaultTimeline)) {
        engine::Log::warning(kLoaderName, std::string("the layout has no \"") + kDefaultTimeline + "\" timeline");
    }
}
