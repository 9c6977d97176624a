#pragma once

#include "engine/base/Ref.h"

#include <string>

class KWJSON;

// The kinds of garden editor items, as the "gardeneditj" replies number them.
using GardenObjectType = int;
namespace GardenObjectTypes {
inline constexpr GardenObjectType Ground = 1;
inline constexpr GardenObjectType Action = 2;
inline constexpr GardenObjectType GuestFrame = 3;
inline constexpr GardenObjectType Guest = 4;
inline constexpr GardenObjectType Effect = 5;
} // namespace GardenObjectTypes

// One item of the garden editor that the player can choose or buy: what every kind shares (ids,
// texts, pictures, price, bought and selected state). The kinds derive from it and fix their kind
// and dialog layouts. Picture names come from the server, so a name that could reach outside the
// resource folders is dropped (empty, with a log line) when the item is read.
class GardenEditData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(GardenEditData)

    GardenEditData() = default;
    ~GardenEditData() override = default;

    // Always succeeds.
    virtual bool init();
    // Reads the shared fields from one element of a reply list; a missing key gives its default,
    // a null element changes nothing.
    virtual void setup(KWJSON* json);

    // Sent with purchases.
    virtual int getGardenID() const { return _gardenId; }
    // The id every other part of the editor uses.
    virtual int getItemID() const { return _itemId; }
    virtual GardenObjectType getType() const { return _type; }
    virtual std::string getGardenName() const { return _name; }
    virtual std::string getGardenMessage() const { return _message; }
    virtual std::string getPeriod() const { return _period; }
    virtual std::string getPeriodMessage() const { return _periodMessage; }
    virtual std::string getIconPath() const { return _iconPath; }
    // The icon path when the reply gives no thumbnail.
    virtual std::string getThumbnailPath() const { return _thumbnailPath; }
    virtual std::string getTitle() const { return _title; }
    // In home coin.
    virtual int getPrice() const { return _price; }
    virtual int getPurchased() const { return _purchased; }
    virtual std::string getPurchaceCcbiPath() const { return _purchaseCcbiPath; }
    virtual std::string getDetailCcbiPath() const { return _detailCcbiPath; }

    // Only the value 1 counts as bought.
    bool isPurchased() const { return _purchased == 1; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }
    bool isLimitedPeriod() const { return _limitedPeriod; }

    // The name as the reply gives it, or "" (with a log line) when it is not a plain relative
    // resource name.
    static std::string checkedResourceName(const std::string& name);

protected:
    GardenEditData(GardenObjectType type, std::string purchaseCcbiPath, std::string detailCcbiPath);

    int _gardenId = 0;
    int _itemId = 0;
    GardenObjectType _type = 0;
    std::string _name;
    std::string _message;
    std::string _period;
    std::string _periodMessage;
    std::string _iconPath;
    std::string _thumbnailPath;
    std::string _title;
    int _price = 0;
    int _purchased = 0;
    std::string _purchaseCcbiPath;
    std::string _detailCcbiPath;
    bool _selected = false;
    bool _limitedPeriod = false;
};
