#include "Login/QOXLoginSheetLayer.h"

#include "Core/Json/KWJSONConverter.h"
#include "Core/Url/QOXURLConverter.h"
#include "Login/QOXLoginSheetLayerLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"

#include "engine/base/ValueObjects.h"
#include "engine/scene/Sprite.h"

#include <string>

QOXLoginSheetLayer::~QOXLoginSheetLayer() = default;

QOXLoginSheetLayer* QOXLoginSheetLayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXLoginSheetLayer>(kLayoutFile, kLoaderName,
                                                            QOXLoginSheetLayerLoader::create(), false);
}

std::string QOXLoginSheetLayer::stampPictureFor(int day, int item)
{
    const int offset = day - item;
    if (offset == 0) {
        return kTodayStamp;
    }
    return offset > 0 ? kPastStamp : std::string();
}

void QOXLoginSheetLayer::update(engine::Array* items, int day)
{
    int count = 0;
    if (items != nullptr) {
        for (engine::Ref* item : *items) {
            if (item == nullptr) {
                break;
            }
            ++count;
            // The server's picture names are looked up only inside the search paths; one that is
            // refused or missing leaves the layout's picture.
            auto* path = dynamic_cast<engine::String*>(item);
            if (path != nullptr && path->getString() != KWJSONConverter::kDefaultMarker) {
                const std::string file = QOXURLConverter::resolvedPathInPhtml(path);
                if (!file.empty()) {
                    QOXWidgetFill::show(getChildByTag<engine::Sprite>(kItemTagBase + count), file);
                }
            }
            const std::string stamp = stampPictureFor(day, count);
            auto* stampSprite = getChildByTag<engine::Sprite>(kStampTagBase + count);
            if (!stamp.empty() && stampSprite != nullptr) {
                QOXWidgetFill::show(stampSprite, stamp);
                stampSprite->setVisible(true);
            }
        }
    }
    // The layout places the items for each sheet size.
    playTimeline("item" + std::to_string(count));
}
