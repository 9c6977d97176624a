#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/base/Dictionary.h"

#include <string>

namespace {

constexpr float kFooterHeight = 120.0f;

} // namespace

QOXBaseScene::~QOXBaseScene() = default;

void QOXBaseScene::setUrlParameters(int pageId, engine::Dictionary* query)
{
    if (query == nullptr) {
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    if (parameters == nullptr) {
        return;
    }
    parameters->setObject(query, std::to_string(pageId));
    _urlParameters = parameters;
}

engine::Dictionary* QOXBaseScene::getUrlParametersById(int pageId) const
{
    if (_urlParameters == nullptr) {
        return nullptr;
    }
    return dynamic_cast<engine::Dictionary*>(_urlParameters->objectForKey(std::to_string(pageId)));
}

engine::Rect QOXBaseScene::getFooterLayerRect()
{
    engine::Rect rect = KWScene::getFooterLayerRect();
    rect.size.height = kFooterHeight;
    return rect;
}
