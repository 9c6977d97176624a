/*
 * Turns banner definitions into parameters, builds a sprite from one of them, follows its link and
 * animates it. The parameter is stored once the picture has loaded, and its scale is the resting
 * size from which the animations work out their start or end. The animations are told apart by
 * their tags, which playAction uses to keep one of a kind from being started twice on the same
 * node.
 */
#include "Core/Widget/QOXBanner.h"

#include "Core/Json/DataConverter.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLConverter.h"
#include "Core/Url/QOXURLTransition.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionGenerator.h"
#include "Web/WebScene.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <new>

namespace {

constexpr const char* kTag = "QOXBanner";
constexpr float kPressedScale = 1.2f;
constexpr float kEntrySeconds = 0.4f;
constexpr float kExitSeconds = 0.3f;
constexpr float kTouchBeganSeconds = 0.05f;
constexpr float kTouchCancelledSeconds = 0.1f;
constexpr float kCaptionGap = 4.0f;
// Captions are laid out for a frame 640 pixels wide.
constexpr float kDesignFrameWidth = 640.0f;

} // namespace

void QOXBanner::setupParameterList(const engine::Dictionary* definitions, std::vector<Parameter>& out)
{
    if (definitions == nullptr) {
        return;
    }
    auto* list = dynamic_cast<engine::Array*>(definitions->objectForKey("list"));
    // A null and an object of another type both come out of the cast as null, so one test covers
    // them.
    if (list == nullptr) {
        return;
    }
    // There is one scale for the whole list, read once and copied into each parameter.
    const float scale = DataConverter::toFloat(definitions->objectForKey("scale_img"), 0.0f);
    for (engine::Ref* element : *list) {
        auto* banner = dynamic_cast<engine::Dictionary*>(element);
        if (banner == nullptr) {
            continue;
        }
        Parameter parameter;
        parameter.path = QOXURLConverter::pathInPhtml(banner->objectForKey("path"));
        parameter.url = DataConverter::toString(banner->objectForKey("url"), "");
        parameter.text = DataConverter::toString(banner->objectForKey("text"), "");
        parameter.scale = scale;
        out.push_back(parameter);
    }
}

QOXBanner* QOXBanner::create(Parameter& parameter)
{
    return engine::finishCreate(new (std::nothrow) QOXBanner(),
                                [&parameter](QOXBanner* banner) { return banner->init(parameter); });
}

QOXBanner::~QOXBanner() = default;

bool QOXBanner::init(Parameter& parameter)
{
    return initByParameter(parameter) || initByDefaultImage(parameter);
}

bool QOXBanner::initByParameter(Parameter& parameter)
{
    if (parameter.path.empty() || !initWithFile(parameter.path)) {
        return false;
    }
    if (parameter.showText) {
        // The font grows with the frame: a frame 1280 pixels wide gives 1280 / 640 * 22 = 44.
        const float fontSize =
            engine::Director::getInstance()->getFrameSize().width / kDesignFrameWidth * TEXT_FONT_SIZE;
        engine::Label* caption = engine::Label::createWithSystemFont(parameter.text, kTextFont, fontSize);
        if (caption != nullptr) {
            const engine::Size& size = getContentSize();
            // The caption hangs below the sprite's lower edge: one that is 30 high gets y = -15 -
            // 4 = -19, which leaves a gap of 4 under the picture.
            caption->setPosition(
                engine::Vec2(size.width * 0.5f, -(caption->getContentSize().height * 0.5f) - kCaptionGap));
            addChild(caption);
        }
    }
    // Stored only after the picture has loaded, so the copy holds the path that is really shown,
    // be it the banner's own or the no-image one.
    _parameter = parameter;
    return true;
}

bool QOXBanner::initByDefaultImage(Parameter& parameter)
{
    // This changes the caller's parameter as well: after a fallback its path names the no-image
    // picture. A caller that needs the first path must pass a copy.
    parameter.path = kDefaultImage;
    return initByParameter(parameter);
}

void QOXBanner::onEnter()
{
    engine::Sprite::onEnter();
    // Set on every entering, so it replaces whatever scale an animation has left behind. An entry
    // animation must therefore start after the banner has been added to its parent.
    setScale(_parameter.scale);
}

void QOXBanner::connectURL()
{
    // Only what leads into the game waits behind the busy indicator: a browser page or a refused
    // link leaves the screen as it is, and nothing would take the indicator down again.
    QOXURLTransition::Route route = QOXURLTransition::routeOf(_parameter.url);
    switch (route.destination) {
    case QOXURLTransition::Destination::None:
        return;
    case QOXURLTransition::Destination::Refused:
        engine::Log::warning(kTag, "the banner's link is neither a game page, a native link nor a web page; "
                                   "it is not followed");
        return;
    case QOXURLTransition::Destination::Browser:
        quorel::plugin::PlatformSupport::browser(route.target);
        return;
    case QOXURLTransition::Destination::WebScene:
        Loading::show();
        // The address is handed over through a static member, so it is set before the scene change
        // is asked for.
        WebScene::_accessUrl = route.target;
        SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
        return;
    case QOXURLTransition::Destination::Native:
        break;
    }
    Loading::show();
    // The action may replace the scene this banner lives in; the banner stays until it is done.
    engine::RefPtr<QOXBanner> keep(this);
    if (NativeSchemeAction* action = NativeSchemeActionGenerator::createNativeSchemeActionWithUri(route.target)) {
        action->execute();
    }
}

engine::Action* QOXBanner::tagged(engine::Action* action, int tag)
{
    if (action != nullptr) {
        action->setTag(tag);
    }
    return action;
}

bool QOXBanner::playAction(engine::Node* node, engine::Action* action)
{
    // The lookup goes by tag, so the action must be tagged before it gets here. Actions with other
    // tags do not block it and go on running beside it.
    if (node == nullptr || action == nullptr || node->getActionByTag(action->getTag()) != nullptr) {
        return false;
    }
    node->runAction(action);
    return true;
}

void QOXBanner::playEntryFrom(float startScale)
{
    // playAction would refuse a second entry too, but only after the opacity and scale below had
    // been reset, and the running animation would visibly jump. The test therefore comes first.
    if (getActionByTag(kActionTagEntry) != nullptr) {
        return;
    }
    setOpacity(0);
    setScale(startScale);
    playAction(this, tagged(engine::Spawn::create(engine::FadeTo::create(kEntrySeconds, 255),
                                                  engine::ScaleTo::create(kEntrySeconds, _parameter.scale)),
                            kActionTagEntry));
}

void QOXBanner::playExitTo(float endScale)
{
    // The removal comes last in the sequence, so the banner stays a child until the 0.3 seconds of
    // fading are over. The tag sits on the whole sequence, so another exit asked for in that time
    // is dropped.
    playAction(this,
               tagged(engine::Sequence::create(engine::Spawn::create(engine::FadeTo::create(kExitSeconds, 0),
                                                                     engine::ScaleTo::create(kExitSeconds, endScale)),
                                               engine::RemoveSelf::create()),
                      kActionTagExit));
}

void QOXBanner::playEntry()
{
    // The banner shrinks into place: with a scale of 0.5 it starts at 0.6 and ends at 0.5.
    playEntryFrom(_parameter.scale * kPressedScale);
}

void QOXBanner::playEntryReverse()
{
    playEntryFrom(0.0f);
}

void QOXBanner::playExit()
{
    playExitTo(0.0f);
}

void QOXBanner::playExitReverse()
{
    // The banner swells as it fades, from 0.5 to 0.6 for a scale of 0.5.
    playExitTo(_parameter.scale * kPressedScale);
}

void QOXBanner::playTouchBegan()
{
    // The target is worked out from the stored scale, not from the current one, so repeated
    // presses do not add up.
    playAction(this, tagged(engine::ScaleTo::create(kTouchBeganSeconds, _parameter.scale * kPressedScale),
                            kActionTagTouchBegan));
}

void QOXBanner::playTouchCancelled()
{
    // This has a tag of its own, so it can start while the press animation is still running.
    playAction(this,
               tagged(engine::ScaleTo::create(kTouchCancelledSeconds, _parameter.scale), kActionTagTouchCancelled));
}
