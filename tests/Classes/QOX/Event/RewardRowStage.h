#pragma once

#include "Classes/QOX/UnitCardStage.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <string>
#include <vector>

// The event reward rows on a running scene: the pack's server half for their layouts, and the
// suites' own pictures of tests/data/QOX/Event ("reward_wide.png" 220 x 88, "reward_square.png"
// 55 x 55, "reward_tall.png" 88 x 220, "not_a_picture.png" a text file) after it.
class RewardRowStage : public UnitCardStage {
public:
    std::vector<std::string> searchPaths() const override
    {
        std::vector<std::string> paths = UnitCardStage::searchPaths();
        paths.push_back(testData("QOX/Event/"));
        return paths;
    }

protected:
    // The paths a document may name that give no picture: found nowhere, refused by the name
    // check (a parent segment, an absolute path) and a file that is not a picture.
    static std::vector<std::string> unusablePictures()
    {
        return {"missing.png", "../Event/reward_wide.png", testData("QOX/Event/reward_wide.png"), "not_a_picture.png"};
    }

    // The texture the cache holds for the picture, loading it when needed; null when it does not load.
    static engine::Texture2D* textureOf(const std::string& path)
    {
        return engine::TextureCache::getInstance()->addImage(path);
    }

    static engine::Texture2D* textureOf(const engine::Scale9Sprite* sprite)
    {
        return sprite != nullptr && sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getTexture()
                                                                        : nullptr;
    }

    // The layout text under the file's name in a folder searched before the pack, so the row reads
    // it in place of the pack's; false when it cannot be written.
    bool layoutInFront(const std::string& layoutFile, const std::string& text)
    {
        const std::string folder = _dir.file("front/");
        const std::string file = folder + layoutFile;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (!files->createDirectory(file.substr(0, file.rfind('/'))) || !files->writeStringToFile(text, file)) {
            return false;
        }
        files->addSearchPath(folder, true);
        return true;
    }

    // A row in the middle of the screen, one frame on stage.
    template <typename T> T* placed(T* row)
    {
        if (row != nullptr) {
            row->setPosition(engine::Vec2(20.0f, 200.0f));
            onStage(row);
            _driver.stepFrames(1);
        }
        return row;
    }
};
