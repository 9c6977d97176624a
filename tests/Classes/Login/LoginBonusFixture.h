#pragma once

#include "Classes/QOX/Common/MenuDialogTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Login/QOXLoginSheetLayer.h"
#include "MyPage/MyPageJsonConverter/LoginBonus.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

// The login bonus over the running menu scene, with the downloaded half of the pack (its layouts
// and pictures) on the search paths. Bonuses are read from reply text as the home page's model
// reads them.
class LoginBonusFixture : public MenuDialogTestFixture {
public:
    static constexpr const char* kPastStamp = "phtml/sp/image/com/login_stamp.png";
    static constexpr const char* kTodayStamp = "phtml/sp/image/com/login_stamp_.png";
    static constexpr const char* kDefaultItem = "phtml/img/qox/login/item_default.png";
    static constexpr const char* kDefaultTitle = "phtml/img/qox/login/title_default.png";

    // The bonus list of a "LOGINS" array text.
    static engine::Array* bonuses(const std::string& list)
    {
        engine::RefPtr<MyPageJsonConverter::LoginBonus> reader(MyPageJsonConverter::LoginBonus::create());
        return reader->bonuses(KWJSON::createWithJSONString(list.c_str(), list.size()));
    }

    // One bonus of an object text.
    static engine::Dictionary* bonus(const std::string& object)
    {
        engine::RefPtr<MyPageJsonConverter::LoginBonus> reader(MyPageJsonConverter::LoginBonus::create());
        return reader->bonus(KWJSON::createWithJSONString(object.c_str(), object.size()));
    }

    // The path from "phtml/" on of the picture the sprite shows; "(hidden)" for an invisible sprite
    // and "(none)" for no sprite or picture.
    static std::string shownPicture(const engine::Sprite* sprite)
    {
        if (sprite == nullptr || sprite->getTexture() == nullptr) {
            return "(none)";
        }
        if (!sprite->isVisible()) {
            return "(hidden)";
        }
        const std::string& path = sprite->getTexture()->getPath();
        const std::size_t at = path.find("phtml/");
        return at == std::string::npos ? path : path.substr(at);
    }

    // Per item of the sheet, "T" for today's stamp, "P" for a past day's, "-" for none.
    static std::string stamps(QOXLoginSheetLayer* sheet, int count)
    {
        std::string out;
        for (int item = 1; item <= count; ++item) {
            const std::string shown =
                shownPicture(sheet->getChildByTag<engine::Sprite>(QOXLoginSheetLayer::kStampTagBase + item));
            out += shown == kTodayStamp ? "T" : shown == kPastStamp ? "P" : "-";
        }
        return out;
    }

    // The array text of a sheet of that many items, all one sample picture.
    static std::string sheetOf(int count)
    {
        std::string list = "[";
        for (int item = 1; item <= count; ++item) {
            list += std::string(item > 1 ? "," : "") + "\"img/qox/login/item_coin.png\"";
        }
        return list + "]";
    }
};
