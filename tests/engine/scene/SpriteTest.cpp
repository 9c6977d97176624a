/*
 * Checks what a sprite shows and how that changes: from an image file, from part of a texture,
 * from a sprite frame or through an animation. Each of these sets the texture, the texture rect
 * and the content size together, and a source that can't be found leaves all three alone. Further
 * tests cover the blend function, the rules of a batch node for its children, and the text that
 * several node kinds add to a tree dump. Textures and frames come from the shared caches, so
 * sprites and tests see the same objects.
 */
#include "engine/scene/Sprite.h"

#include "KindsFixture.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/render/TreeDump.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Animate;
using engine::Animation;
using engine::BlendFunc;
using engine::ClippingNode;
using engine::Color4B;
using engine::LayerGradient;
using engine::Node;
using engine::ProgressTimer;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteBatchNode;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::TextureCache;
using engine::Vec2;

class SpriteTest : public kinds::KindsTest {};

TEST_F(SpriteTest, ASpriteOfAFileShowsTheWholeImage)
{
    Sprite* sprite = Sprite::create("tiny.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("tiny.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 3, 5));
    EXPECT_EQ(sprite->getContentSize(), Size(3, 5));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(0, 0));
    // The dump names the image by the name the sprite was given, not by its full path.
    EXPECT_EQ(sprite->getDumpExtra(), " image=\"tiny.png\"");

    // With a rect, the content size is the rect's size and not the image's 64 x 32.
    Sprite* part = Sprite::create("sheet.png", Rect(4, 2, 10, 6));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(10, 6));

    // Each way of creating a sprite gives null when its source is absent, not an empty sprite.
    EXPECT_EQ(Sprite::create("nothere.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, SettingATextureFileTakesTheWholeImageAndAMissingOneChangesNothing)
{
    // Only this form, without any source, gives a sprite that has no texture and no size.
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));

    sprite->setTexture("sheet.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));

    // Counted only now, so the one expected line belongs to the failed load. The sprite goes on
    // showing sheet.png at its full size.
    const std::size_t before = logCount();
    sprite->setTexture("nothere.png");
    EXPECT_EQ(logCount(), before + 1);
    EXPECT_EQ(sprite->getTexture(), TextureCache::getInstance()->getTextureForKey("sheet.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
}

TEST_F(SpriteTest, TheNodeHookShowsASpriteFrame)
{
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    SpriteFrame* trimmed = SpriteFrameCache::getInstance()->getSpriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    Sprite* sprite = Sprite::create("tiny.png");
    ASSERT_NE(sprite, nullptr);

    // Animate reaches its target through Node, so the override must be what runs.
    Node* node = sprite;
    // Called through the base type on purpose: an overload in Sprite that did not override the
    // virtual function would never be reached this way.
    node->setSpriteFrame(trimmed);
    EXPECT_TRUE(sprite->isFrameDisplayed(trimmed));
    EXPECT_EQ(sprite->getTexture(), trimmed->getTexture());
    EXPECT_EQ(sprite->getContentSize(), Size(16, 12));
    // A frame passed as an object brings no name for the dump, so the earlier tiny.png is gone and
    // nothing replaces it. Setting a frame by name, as below, gives the dump a name again.
    EXPECT_EQ(sprite->getDumpExtra(), "");

    // Compared value by value and not by pointer, so the test allows the sprite to build a new
    // frame from what it shows.
    SpriteFrame* shown = sprite->getSpriteFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getRect(), trimmed->getRect());
    EXPECT_EQ(shown->getOffset(), trimmed->getOffset());
    EXPECT_EQ(shown->getOriginalSize(), trimmed->getOriginalSize());

    sprite->setSpriteFrame("plain.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 16, 16));
    EXPECT_EQ(sprite->getDumpExtra(), " image=\"plain.png\"");
    // An unknown name changes nothing: the 16 x 16 of plain.png stays.
    sprite->setSpriteFrame("nothere.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 16, 16));
}

TEST_F(SpriteTest, BlendFunctionStartsPremultipliedAndIsKept)
{
    Sprite* sprite = Sprite::create("tiny.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setBlendFunc(BlendFunc{BlendFunc::DST_ALPHA, BlendFunc::ONE});
    // The numbers are OpenGL's own: GL_DST_ALPHA is 0x0304, which is 772, and GL_ONE is 1.
    // Comparing with them pins the values, not just the names.
    EXPECT_EQ(sprite->getBlendFunc().src, 772u);
    EXPECT_EQ(sprite->getBlendFunc().dst, 1u);
}

TEST_F(SpriteTest, ABatchNodeTakesOnlySpritesOfItsTexture)
{
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png");
    ASSERT_NE(batch, nullptr);
    // The capacity when the caller gives none.
    EXPECT_EQ(batch->getCapacity(), 29);
    Texture2D* texture = batch->getTexture();
    ASSERT_NE(texture, nullptr);

    Sprite* own = Sprite::createWithTexture(texture, Rect(0, 0, 8, 8));
    Sprite* other = Sprite::create("tiny.png");
    Node* plain = Node::create();
    batch->addChild(own);
    EXPECT_EQ(own->getBatchNode(), batch);

    // One child has the wrong texture and the other is no sprite at all. The cast gives both
    // elements of the list one type, without which the loop would not compile.
    for (Node* refused : {static_cast<Node*>(other), plain}) {
        const std::size_t before = logCount();
        batch->addChild(refused, 0, 7);
        EXPECT_EQ(logCount(), before + 1);
        // Refusal has to come before the node is linked in, or it would keep a parent that does
        // not list it as a child.
        EXPECT_EQ(refused->getParent(), nullptr);
    }
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(other->getBatchNode(), nullptr);

    // Leaving the batch must also clear the sprite's pointer to it, or the sprite would still
    // count itself as batched.
    own->removeFromParent();
    EXPECT_EQ(own->getBatchNode(), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("nothere.png"), nullptr);
}

TEST_F(SpriteTest, AnAnimationShowsItsFramesAsFramesAreStepped)
{
    engine::Scene* scene = runScene();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);

    // Two frames of 0.1 seconds each. The first check, after 2 steps, falls in the first frame,
    // and the second, after 11 in all, in the second. Changing the delay or the length of a step
    // can move a check into the wrong frame.
    Animation* animation = Animation::createWithSpriteFrames(
        {frames->getSpriteFrameByName("rotated.png"), frames->getSpriteFrameByName("trimmed.png")}, 0.1f);
    ASSERT_NE(animation, nullptr);
    sprite->runAction(Animate::create(animation));
    step(2);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->getSpriteFrameByName("rotated.png")));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    step(9);
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->getSpriteFrameByName("trimmed.png")));
    // The animation goes from a rotated frame to an upright one, so the flag has to be cleared as
    // well as set.
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(16, 12));
}

// Each line of the dump holds the type, the values common to all nodes and then the node's own
// getDumpExtra text, with two spaces of indent per level. A tag appears only on the node that was
// given one. The expected text is compared as a whole, so a change in order, spacing or number
// format fails here.
TEST_F(SpriteTest, TheTreeDumpShowsWhatEachKindAdds)
{
    LayerGradient* layer = LayerGradient::create(Color4B(76, 76, 76, 255), Color4B(10, 10, 10, 255), Vec2(1, 1));
    Sprite* icon = Sprite::create("tiny.png");
    // The stencil is not a child: the dump mentions its type within the clipping node's line and
    // gives it no line of its own. The same goes for the sprite inside the progress timer.
    ClippingNode* clip = ClippingNode::create(Sprite::create("tiny.png"));
    ProgressTimer* sweep = ProgressTimer::create(Sprite::create("sheet.png"));
    ASSERT_TRUE(layer && icon && clip && sweep);
    layer->setContentSize(Size(100, 50));
    icon->setPosition(Vec2(10, 20));
    icon->setTag(3);
    clip->setAlphaThreshold(0.05f);
    sweep->setPercentage(12.5f);
    clip->addChild(sweep);
    layer->addChild(icon);
    layer->addChild(clip);

    EXPECT_EQ(engine::dumpTree(layer),
              "LayerGradient pos=(0,0) size=(100,50) visible=1 opacity=255 color=(76,76,76)"
              " end=(10,10,10) startOpacity=255 endOpacity=255 vector=(1,1)\n"
              "  Sprite tag=3 pos=(10,20) size=(3,5) visible=1 opacity=255 color=(255,255,255) image=\"tiny.png\"\n"
              "  ClippingNode pos=(0,0) size=(0,0) visible=1 opacity=255 color=(255,255,255)"
              " stencil=Sprite inverted=0 alphaThreshold=0.05\n"
              "    ProgressTimer pos=(0,0) size=(64,32) visible=1 opacity=255 color=(255,255,255)"
              " type=radial percentage=12.5\n");
}

} // namespace
