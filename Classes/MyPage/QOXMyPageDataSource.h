#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class KWJSON;

// The model of the home page, made from its server reply: the server-driven buttons and icons, the
// login bonus list, the banner board, the scrolling news texts and two flags. Reading a reply also
// brings the local master tables up to date and stores the server's review-request flag.
//
// Buttons, icons, bonuses and banners keep their previous value when a later reply lacks their
// member (or holds something that is neither an object nor an array there); the news texts are
// read afresh from every reply.
class QOXMyPageDataSource : public engine::Ref {
public:
    static constexpr const char* kKeyButtons = "BUTTONS";
    static constexpr const char* kKeyIcons = "ICONS";
    static constexpr const char* kKeyLogins = "LOGINS";
    static constexpr const char* kKeyBanners = "BANNERS";
    static constexpr const char* kKeyUiAction = "ui_action";
    static constexpr const char* kKeyIsMe = "is_me";
    static constexpr const char* kKeyMarquee = "MARQUEE";
    static constexpr const char* kKeyShowRequestReview = "SHOW_REQUEST_REVIEW";
    // The stored flag the web host reads before it asks for a review.
    static constexpr const char* kStoredShowReviewRequest = "showReviewRequest";
    // The sound mapping number of the home page's music.
    static constexpr int kBgmMappingNo = 2;

    ENGINE_CREATE_FUNC(QOXMyPageDataSource)

    QOXMyPageDataSource() = default;
    ~QOXMyPageDataSource() override;

    // Takes the music file of mapping number 2 (empty when the mapping lacks it).
    virtual bool init();

    // Tag text to button dictionary; null before a reply carried "BUTTONS".
    virtual engine::Dictionary* getButtons() const { return _buttons.get(); }
    virtual void setButtons(engine::Dictionary* buttons) { _buttons = buttons; }
    // Tag text to icon dictionary; null before a reply carried "ICONS".
    virtual engine::Dictionary* getIcons() const { return _icons.get(); }
    virtual void setIcons(engine::Dictionary* icons) { _icons = icons; }
    // The bonus dictionaries in order; null before a reply carried "LOGINS" (empty when it was an
    // empty array).
    virtual engine::Array* getLogins() const { return _logins.get(); }
    virtual void setLogins(engine::Array* logins) { _logins = logins; }
    // The banner board; null before a reply carried "BANNERS".
    virtual engine::Dictionary* getBanners() const { return _banners.get(); }
    virtual void setBanners(engine::Dictionary* banners) { _banners = banners; }
    virtual std::string getBgmPath() const { return _bgmPath; }
    virtual void setBgmPath(const std::string& path) { _bgmPath = path; }
    // Whether the home page's controls slide away by themselves after a while.
    virtual bool getUIActionFlg() const { return _uiAction; }
    virtual void setUIActionFlg(bool flag) { _uiAction = flag; }
    // A copy of the news texts, in the reply's order.
    virtual std::vector<std::string> getMarqueeText() const { return _marquee; }
    virtual void setMarqueeText(const std::vector<std::string>& texts) { _marquee = texts; }

    // Whether the shown garden is the player's own.
    bool isMe() const { return _isMe; }
    void setIsMe(bool isMe) { _isMe = isMe; }

    // Reads a reply: "BUTTONS", "ICONS", "LOGINS", "BANNERS", the master tables, "ui_action",
    // "is_me", "MARQUEE" and "SHOW_REQUEST_REVIEW" (stored at once, false when absent). A null
    // reply changes nothing.
    void setup(KWJSON* json);
    // Applies the unit, command, evolution and equipment records the reply carries to the local
    // tables, in that order, saving each table that changed.
    void updateLocalMaster(KWJSON* json);

private:
    void setupMarqueeText(KWJSON* json);
    static void storeShowReviewRequest(bool show);

    engine::RefPtr<engine::Dictionary> _buttons;
    engine::RefPtr<engine::Dictionary> _icons;
    engine::RefPtr<engine::Array> _logins;
    engine::RefPtr<engine::Dictionary> _banners;
    std::string _bgmPath;
    bool _uiAction = false;
    bool _isMe = false;
    std::vector<std::string> _marquee;
};
