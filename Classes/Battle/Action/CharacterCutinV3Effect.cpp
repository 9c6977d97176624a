/*
 * Plays a cut-in that comes from a layout file. Setup merely fixes the defaults and the sound, and
 * play does the building: it creates an inner cut-in effect, takes the layout's root from it,
 * fills in the command name and the portrait, and moves part of the layout under a clipping node.
 * The inner effect is executed last, on this effect, once its layout is complete. If the setup
 * data or the layout is missing, the effect finishes at once.
 */
#include "Battle/Action/CharacterCutinV3Effect.h"

#include "Battle/Action/BattleCCBEffectCreator.h"
#include "Battle/Action/BattleCCBEffectCutin.h"
#include "Battle/Action/CutinSupport.h"
#include "Battle/BattleCharacter.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "ccbi/battle/BattleCutinVer3.ccbi";
constexpr const char* kFont = "fonts/gsan-serif2.fnt";
constexpr int kSound = 1210;
constexpr float kSoundDelay = 0.5f;
constexpr float kDuration = 2.0f;

// The command name in the layout's font; un-mirrored inside the mirrored layout of an enemy.
void writeCommandName(engine::Label* label, const std::string& text, const engine::Color3B& color, bool enemy)
{
    if (label == nullptr) {
        return;
    }
    label->setBMFontFilePath(kFont, engine::Vec2(0.0f, 0.0f));
    label->setString(text);
    label->setColor(color);
    if (enemy) {
        // Negates the present scale, so 0.8 becomes -0.8; a second call on the same label would
        // mirror it back.
        label->setScaleX(-label->getScaleX());
    }
}

} // namespace

CharacterCutinV3Effect::~CharacterCutinV3Effect() = default;

void CharacterCutinV3Effect::setup(engine::Dictionary* data)
{
    _id = 9;
    _filepath = "cutin-v3";
    _enemy = false;
    _waitFinish = true;
    _duration = kDuration;
    if (data != nullptr) {
        // Written into the caller's own dictionary, replacing a sound it may already hold, and
        // done before the base setup receives it.
        data->setObject(engine::Integer::create(kSound), "SEMappingNo");
        data->setObject(engine::Float::create(kSoundDelay), "SEDelay");
    }
    BattleLayerEffect::setup(data);
}

void CharacterCutinV3Effect::play(engine::Node* node)
{
    if (!_setupData) {
        finish();
        return;
    }
    BattleLayerEffect::play(node);
    const int executor = DataConverter::toInt(_setupData->objectForKey("executor_number"), 0);
    // A negative number is raised to 0 first, as the cast would turn -1 into a huge unsigned
    // value.
    BattleCharacter* character = getCharacterByNumber(static_cast<unsigned int>(std::max(0, executor)));
    // With no character for the number, the cut-in is treated as a unit's.
    _enemy = character != nullptr && !character->isUnit();

    // The inner effect gets a dictionary of its own, so the sound entries added in setup are not
    // passed on to it.
    engine::Dictionary* frame = engine::Dictionary::create();
    frame->setObject(engine::String::create(kLayout), "Filepath");
    frame->setObject(engine::Float::create(0.0f), "Delay");
    frame->setObject(engine::Float::create(kDuration), "Duration");
    if (engine::Ref* number = _setupData->objectForKey("executor_number")) {
        frame->setObject(number, "executor_number");
    }
    BattleLayerEffect* inner = BattleCCBEffectCreator::createByID(44);
    // A null or an effect of another type ends up as null here and is caught by the single test on
    // root below.
    auto* cutin = dynamic_cast<BattleCCBEffectCutin*>(inner);
    if (cutin != nullptr) {
        cutin->setup(frame);
    }
    // The layout's root is of the same class as the effect that loads it; the labels and nodes
    // used below are taken from the root, not from cutin.
    auto* root = cutin != nullptr ? dynamic_cast<BattleCCBEffectCutin*>(cutin->getCCBLayer()) : nullptr;
    if (root == nullptr) {
        finish();
        return;
    }

    const std::string name = DataConverter::toString(_setupData->objectForKey("CommandName"), "");
    writeCommandName(root->getCommandName(), name, engine::Color3B(255, 255, 255), _enemy);
    writeCommandName(root->getCommandShadow(), name, engine::Color3B(0, 0, 0), _enemy);

    if (engine::Node* holder = root->getCharacterNode()) {
        _iconMotion = CutinSupport::createPortrait(this, executor, engine::Vec2(-3.0f, 3.0f));
        if (_iconMotion) {
            _iconMotion->executeAndPlay(holder);
        }
    }

    engine::ClippingNode* clipping = engine::ClippingNode::create();
    if (engine::Node* contents = root->getClippingContents()) {
        const engine::Vec2 at = contents->getPosition();
        const engine::Size field = CutinSupport::stageVisibleSize();
        // Holds the contents while they have no parent; the old parent may own the last reference,
        // and removal would then destroy them before they are added again.
        engine::RefPtr<engine::Node> keep(contents);
        // Without cleanup, so actions already running on the contents are kept.
        contents->removeFromParentAndCleanup(false);
        clipping->addChild(contents);
        clipping->setPosition(at);
        // The height is what remains above the contents' position: a field 480 high with the
        // contents at y 100 gives 380.
        clipping->setContentSize(engine::Size(field.width, field.height - at.y));
    }
    if (engine::Sprite* background = root->getBGSprite()) {
        // A second sprite from the same texture becomes the stencil, so the background itself
        // stays in the layout and remains visible.
        engine::Sprite* stencil = background->getTexture() != nullptr
                                      ? engine::Sprite::createWithTexture(background->getTexture())
                                      : engine::Sprite::create();
        if (stencil != nullptr) {
            stencil->setPosition(background->getPosition());
            stencil->setRotation(background->getRotation());
            clipping->setStencil(stencil);
        }
        clipping->setAlphaThreshold(0.01f);
    }
    // Added even when there are no contents or no background, in which case it stays empty or
    // without a stencil.
    root->addChild(clipping);
    cutin->execute(this);
}
