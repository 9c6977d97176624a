/*
 * Runs the two prompts as pairs of timelines and turns their button taps into an exit from the
 * draw or a closing timeline. The buttons and tap handlers are resolved by name through
 * onAssignMember and onResolveControlSelector, and the titles are set once the layout has been
 * read. A confirming tap takes its URL from the running scene's record and gives it to that scene;
 * a declining tap leaves the scene alone.
 */
#include "Gacha/Direction/GachaRetryLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Text/StringTranslator.h"
#include "Gacha/Direction/GachaData.h"
#include "Gacha/Direction/GachaRetryLayerLoader.h"
#include "Gacha/Direction/GachaScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/ui/ControlButton.h"

#include <map>

namespace {

constexpr const char* kTag = "GachaRetryLayer";

// The URL of the record's getter on the running draw; "" without a record.
std::string urlOfDraw(std::string (GachaData::*url)() const)
{
    GachaScene* scene = GachaScene::running();
    const GachaData* data = scene != nullptr ? scene->getGachaData() : nullptr;
    return data != nullptr ? (data->*url)() : "";
}

// The URL is read at the moment of the tap. Without a running draw scene the tap has no effect;
// with a scene but no record the scene gets "" and decides what follows.
void handOver(std::string (GachaData::*url)() const)
{
    if (GachaScene* scene = GachaScene::running()) {
        scene->handOver(urlOfDraw(url));
    }
}

} // namespace

GachaRetryLayer::~GachaRetryLayer() = default;

GachaRetryLayer* GachaRetryLayer::createFromCcbi()
{
    GachaRetryLayer* layer = readFromCcbi<GachaRetryLayer>(kLayoutFile, kLoaderName, GachaRetryLayerLoader::create());
    // Titles come after reading because they go onto the bound button members; a button the layout
    // did not bind is skipped.
    if (layer != nullptr) {
        layer->setupButtonTitles();
    }
    return layer;
}

void GachaRetryLayer::setTitleFromKey(engine::ControlButton* button, const char* key)
{
    if (button != nullptr) {
        button->setTitleForState(StringTranslator::sharedInstance()->getString(key), kEveryState);
    }
}

void GachaRetryLayer::setupButtonTitles()
{
    setTitleFromKey(_retryButton.get(), kConfirmTitleKey);
    setTitleFromKey(_decisionButton.get(), kConfirmTitleKey);
    setTitleFromKey(_notRetryButton.get(), kDeclineTitleKey);
    setTitleFromKey(_notDecisionButton.get(), kDeclineTitleKey);
}

engine::ControlHandler GachaRetryLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    const std::map<std::string, void (GachaRetryLayer::*)()> handlers = {
        {"onPressToRetry", &GachaRetryLayer::onPressToRetry},
        {"onPressToNotRetry", &GachaRetryLayer::onPressToNotRetry},
        {"onPressToDecision", &GachaRetryLayer::onPressToDecision},
        {"onPressToNotDecision", &GachaRetryLayer::onPressToNotDecision},
    };
    // A handler that does nothing, as opposed to the empty handler returned for an unknown name.
    if (selectorName == "onPressEmpty") {
        return [](engine::Ref*, int) {};
    }
    auto handler = handlers.find(selectorName);
    if (handler == handlers.end()) {
        return {};
    }
    // The handler keeps a bare pointer to this layer, so it may be called only while the layer
    // lives.
    return [this, call = handler->second](engine::Ref*, int) { (this->*call)(); };
}

bool GachaRetryLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The map points at the members themselves, so a binding fills the fields that
    // setupButtonTitles reads.
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"ccbButtonRetry", &_retryButton},
        {"ccbButtonNotRetry", &_notRetryButton},
        {"ccbButtonDecision", &_decisionButton},
        {"ccbButtonNotDecision", &_notDecisionButton},
    };
    return MemberBinding::bindListed(memberName, node, kTag, buttons);
}

void GachaRetryLayer::runAnimationRetry()
{
    runTimeline("start_retry");
}

void GachaRetryLayer::runAnimationDecision()
{
    runTimeline("start_decision");
}

void GachaRetryLayer::onPressToRetry()
{
    handOver(&GachaData::getResultUrlRetry);
}

void GachaRetryLayer::onPressToNotRetry()
{
    // Declining changes neither the record nor the scene and leaves this layer in place.
    QOXPageLayer::playSECancel();
    runTimeline("end_retry");
}

void GachaRetryLayer::onPressToDecision()
{
    handOver(&GachaData::getResultUrlRetryFix);
}

void GachaRetryLayer::onPressToNotDecision()
{
    QOXPageLayer::playSECancel();
    runTimeline("end_decision");
}
