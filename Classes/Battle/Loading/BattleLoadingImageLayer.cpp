/*
 * Shows a black backdrop, a sprite that steps through a list of picture files, and a text line
 * rewritten on each update. init() builds the nodes, setupImagePathsFromJSON() fills the list, and
 * updateLayer() then advances both picture and text. The start and finish fades carry action tags
 * on the sprite, and isFinishedAction() looks for those tags instead of keeping flags.
 */
#include "Battle/Loading/BattleLoadingImageLayer.h"

#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Resource/ResourceNameCheck.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/FadeTo.h"
#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"

#include <vector>

namespace {

constexpr const char* kTag = "BattleLoadingImageLayer";
constexpr const char* kLabelFont = "Helvetica-Bold";
constexpr float kLabelFontSize = 24.0f;
constexpr float kLabelLeft = 10.0f;
constexpr float kBackgroundFadeSeconds = 0.45f;
constexpr float kPictureFadeSeconds = 0.5f;

// Sets the starting opacity at once and then runs a tagged fade to the target. A null node is
// ignored, so callers can pass the result of a child lookup directly.
void fade(engine::Node* node, float seconds, std::uint8_t from, std::uint8_t to, int tag)
{
    if (node == nullptr) {
        return;
    }
    node->setOpacity(from);
    engine::FadeTo* action = engine::FadeTo::create(seconds, to);
    if (action == nullptr) {
        return;
    }
    action->setTag(tag);
    node->runAction(action);
}

} // namespace

BattleLoadingImageLayer::~BattleLoadingImageLayer() = default;

bool BattleLoadingImageLayer::init()
{
    if (!BattleDataSettingLayerBase::init()) {
        return false;
    }
    const engine::Size size = KWScene::getVisibleSize();
    setContentSize(size);
    setPosition(KWScene::getVisibleOrigin());

    engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height);
    if (background == nullptr) {
        return false;
    }
    background->setPosition(engine::Vec2::ZERO);
    background->setTag(kBackgroundTag);
    addChild(background);

    _mainSprite = engine::Sprite::create();
    if (!_mainSprite) {
        return false;
    }
    _mainSprite->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    addChild(_mainSprite.get());

    // The font size follows the design width, with 640 as the base: a width of 1280 doubles the 24
    // points to 48.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    _progressLabel = engine::Label::createWithSystemFont("Now Loading", kLabelFont, kLabelFontSize * scale);
    if (!_progressLabel) {
        return false;
    }
    _progressLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The anchor is the middle of the left edge, so the line's centre sits one label height above
    // the bottom and the text is not cut off.
    _progressLabel->setPosition(engine::Vec2(kLabelLeft, _progressLabel->getContentSize().height));
    addChild(_progressLabel.get());
    return true;
}

void BattleLoadingImageLayer::setupImagePathsFromJSON(KWJSON* json)
{
    engine::String* loadingId = json ? json->getStringObjectByKey("loading_id", "", false) : nullptr;
    const std::string given = loadingId ? loadingId->getString() : std::string();
    // An id of "0" is treated like a missing one. Otherwise a text such as "3#5" is split below
    // into 3.png and 5.png, in that order.
    const std::string ids = given.empty() || given == "0" ? std::string(kDefaultLoadingId) : given;
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, ids, "#");
    engine::Array* paths = engine::Array::create();
    for (const std::string& piece : pieces) {
        if (!ResourceNameCheck::isSafeName(piece)) {
            engine::Log::warning(kTag, "a loading picture id is not a plain name; skipped");
            continue;
        }
        paths->addObject(ResourcesManager::makeFileUrl(kPictureFolder, (piece + ".png").c_str()));
    }
    // This also catches a list in which each piece was skipped, so the path list is never left
    // empty.
    if (paths->count() == 0) {
        engine::Log::warning(kTag, "no usable loading picture id; the default picture is shown");
        paths->addObject(
            ResourcesManager::makeFileUrl(kPictureFolder, (std::string(kDefaultLoadingId) + ".png").c_str()));
    }
    _pathList = paths;
    // Before the first entry, so that the next update moves to index 0 and loads it.
    _pathIndex = -1;
}

void BattleLoadingImageLayer::playStartAction()
{
    fade(getChildByTag(kBackgroundTag), kBackgroundFadeSeconds, 0, 255, engine::Action::INVALID_TAG);
    fade(_mainSprite.get(), kPictureFadeSeconds, 0, 255, BattleDataSettingLayer::ACTION_ID_START);
}

void BattleLoadingImageLayer::playFinishAction()
{
    if (_progressLabel) {
        _progressLabel->setVisible(false);
    }
    engine::Node* background = getChildByTag(kBackgroundTag);
    // The fade starts from the current opacity, so a node at 128 goes from 128 to 0 without first
    // jumping to full.
    fade(background, kBackgroundFadeSeconds, background ? background->getOpacity() : 255, 0,
         engine::Action::INVALID_TAG);
    fade(_mainSprite.get(), kPictureFadeSeconds, _mainSprite ? _mainSprite->getOpacity() : 255, 0,
         BattleDataSettingLayer::ACTION_ID_FINISH);
}

// A fade that has ended is no longer found by its tag. The same holds for one that was never
// started, so the play method must be called before its id is asked for.
bool BattleLoadingImageLayer::isFinishedAction(int actionId)
{
    return !_mainSprite || !_mainSprite->isRunning() || _mainSprite->getActionByTag(actionId) == nullptr;
}

void BattleLoadingImageLayer::updateLayer(float /*seconds*/)
{
    _totalElapsed += 1.0f;
    showNextPicture();
    if (_progressLabel) {
        // The count was raised just above, so the first update writes one dot.
        _progressLabel->setString(createLoadingLine(static_cast<int>(_totalElapsed)));
    }
}

void BattleLoadingImageLayer::showNextPicture()
{
    if (!_pathList || !_mainSprite || _pathList->count() == 0) {
        return;
    }
    const int count = static_cast<int>(_pathList->count());
    // With three pictures the index runs 0, 1, 2 and back to 0.
    const int next = _pathIndex + 1 < count ? _pathIndex + 1 : 0;
    // With a single picture the index stays at 0 after the first update, and returning here avoids
    // loading the same file every frame.
    if (next == _pathIndex) {
        return;
    }
    // The index moves on before the file is loaded, so a picture that cannot be shown costs one
    // turn and the next update tries the following one.
    _pathIndex = next;
    auto* path = dynamic_cast<engine::String*>(_pathList->getObjectAtIndex(static_cast<std::size_t>(next)));
    if (path != nullptr && !_mainSprite->initWithFile(path->getString())) {
        engine::Log::warning(kTag, "the loading picture " + path->getString() + " cannot be shown");
    }
}
