#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

// A parent for many sprites of one texture, which the engine would draw in one go. Only sprites
// of the batch's own texture may be its children; anything else is refused with a log line.
class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    // nullptr when the image does not load.
    static SpriteBatchNode* create(const std::string& filename, int capacity = kDefaultCapacity);
    // nullptr for a null texture.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    bool initWithFile(const std::string& filename, int capacity);
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    // The number of sprites the batch was first made room for (more may be added).
    int getCapacity() const { return _capacity; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The shorter addChild forms end in the tag form, so these two see every child.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    std::string getDumpClassName() const override { return "SpriteBatchNode"; }

protected:
    SpriteBatchNode() = default;

private:
    bool accepts(Node* child) const;

    RefPtr<Texture2D> _texture;
    int _capacity = kDefaultCapacity;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
