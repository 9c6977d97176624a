#include "Core/Layout/QOXPageLayoutPlist.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <climits>
#include <cmath>
#include <new>
#include <optional>
#include <vector>

namespace {

constexpr const char* kConfigFolder = "save/qox/config/";

// An alternative's weight: a text's leading integer, an integer, or a float without its fraction
// (saturated to the int range). None for any other value, so the alternative is left out.
std::optional<long long> weightOf(const engine::Ref* per)
{
    if (auto* text = dynamic_cast<const engine::String*>(per)) {
        return DataConverter::toInt(text, 0);
    }
    if (auto* integer = dynamic_cast<const engine::Integer*>(per)) {
        return integer->getValue();
    }
    if (auto* real = dynamic_cast<const engine::Float*>(per)) {
        const float value = std::trunc(real->getValue());
        if (std::isnan(value)) {
            return std::nullopt;
        }
        if (value >= static_cast<float>(INT_MAX)) {
            return INT_MAX;
        }
        if (value <= static_cast<float>(INT_MIN)) {
            return INT_MIN;
        }
        return static_cast<long long>(value);
    }
    return std::nullopt;
}

} // namespace

std::string QOXPageLayoutPlist::ConfigPlistParam::data2text() const
{
    std::string text = DataConverter::toString(data, "");
    // The authors write line breaks as HTML or as escapes the property list keeps literally; the
    // four-character escape goes before the two-character ones it contains.
    for (const char* lineBreak : {"<br>", "<br />", "\\r\\n", "\\n", "\\r"}) {
        DataConverter::replaceString(text, lineBreak, "\n");
    }
    return text;
}

std::unique_ptr<QOXPageLayoutPlist> QOXPageLayoutPlist::create()
{
    return std::unique_ptr<QOXPageLayoutPlist>(new (std::nothrow) QOXPageLayoutPlist());
}

std::unique_ptr<QOXPageLayoutPlist> QOXPageLayoutPlist::createWithSetup(const std::string& fileName)
{
    std::unique_ptr<QOXPageLayoutPlist> plist = create();
    if (plist) {
        plist->setup(fileName);
    }
    return plist;
}

QOXPageLayoutPlist::~QOXPageLayoutPlist() = default;

void QOXPageLayoutPlist::setup(const std::string& fileName)
{
    _plist.reset();
    const std::string path = makePath(fileName);
    if (path.empty()) {
        return;
    }
    _plist = ResourcesManager::sharedManager()->loadPlist(path);
}

std::string QOXPageLayoutPlist::makePath(const std::string& fileName)
{
    return KWFileUtils::writablePathForApp((std::string(kConfigFolder) + fileName).c_str());
}

void QOXPageLayoutPlist::copyAdditionalData(engine::Dictionary* additional)
{
    if (!_plist) {
        return;
    }
    DataConverter::copyDictionary(additional, _plist.get(), true);
}

engine::Dictionary* QOXPageLayoutPlist::entryForKey(const std::string& key) const
{
    if (!_plist) {
        return nullptr;
    }
    return dynamic_cast<engine::Dictionary*>(_plist->objectForKey(key));
}

QOXPageLayoutPlist::ConfigPlistParam QOXPageLayoutPlist::getDataForKey(const std::string& key) const
{
    ConfigPlistParam param;
    param.key = key;
    engine::Dictionary* entry = entryForKey(key);
    if (!entry) {
        return param;
    }
    if (auto* tag = dynamic_cast<engine::String*>(entry->objectForKey("tag"))) {
        param.tag = DataConverter::toInt(tag, -1);
    }
    param.type = DataConverter::toString(entry->objectForKey("type"), "");
    param.data = entry->objectForKey("data");
    return param;
}

std::string QOXPageLayoutPlist::getUrlForKey(const std::string& tagText) const
{
    auto* urls = dynamic_cast<engine::Dictionary*>(getDataForKey("url").data);
    if (!urls) {
        return "";
    }
    return DataConverter::toString(urls->objectForKey(tagText), "");
}

QOXPageLayoutPlist::ConfigPlistParam QOXPageLayoutPlist::getAlternativeForKey(const std::string& key,
                                                                              const std::string& def, int index) const
{
    ConfigPlistParam param;
    param.key = key;
    std::string picked = def;
    if (entryForKey(key)) {
        param = getDataForKey(key);
        auto* alternatives = dynamic_cast<engine::Array*>(param.data);
        picked = index == -1 ? getRandomData(alternatives, def) : getDataWithIndex(alternatives, def, index);
    }
    param.data = DataConverter::toStringObject(picked);
    return param;
}

QOXPageLayoutPlist::ConfigPlistParam QOXPageLayoutPlist::getTextForKey(const std::string& key, const std::string& def,
                                                                       int index) const
{
    return getAlternativeForKey(key, def, index);
}

QOXPageLayoutPlist::ConfigPlistParam QOXPageLayoutPlist::getCcbiPathForKey(const std::string& key,
                                                                           const std::string& def, int index) const
{
    return getAlternativeForKey(key, def, index);
}

QOXPageLayoutPlist::ConfigPlistParam QOXPageLayoutPlist::getImagePathForKey(const std::string& key,
                                                                            const std::string& def, int index) const
{
    return getAlternativeForKey(key, def, index);
}

std::string QOXPageLayoutPlist::getDataWithIndex(const engine::Array* alternatives, const std::string& def, int index)
{
    if (!alternatives || index < 0) {
        return def;
    }
    auto* alternative =
        dynamic_cast<engine::Dictionary*>(alternatives->getObjectAtIndex(static_cast<std::size_t>(index)));
    if (!alternative) {
        return def;
    }
    auto* data = dynamic_cast<engine::String*>(alternative->objectForKey("data"));
    return data ? data->getString() : def;
}

std::string QOXPageLayoutPlist::getRandomData(const engine::Array* alternatives, const std::string& def)
{
    if (!alternatives) {
        return def;
    }
    struct Candidate {
        long long weight;
        const engine::String* data;
    };
    std::vector<Candidate> candidates;
    long long sum = 0;
    for (std::size_t i = 0; i < alternatives->count(); ++i) {
        auto* alternative = dynamic_cast<engine::Dictionary*>(alternatives->getObjectAtIndex(i));
        if (!alternative) {
            continue;
        }
        auto* data = dynamic_cast<const engine::String*>(alternative->objectForKey("data"));
        std::optional<long long> weight = weightOf(alternative->objectForKey("per"));
        // A weight of 0 or below could never be picked, and counted into the sum it would make the
        // walk below pick the wrong alternative or divide by a sum of 0.
        if (!data || !weight || *weight <= 0) {
            continue;
        }
        candidates.push_back({*weight, data});
        sum += *weight;
    }
    if (candidates.empty() || sum <= 0) {
        return def;
    }
    const long long r = engine::Random::lrand48() % sum;
    long long total = 0;
    for (const Candidate& candidate : candidates) {
        total += candidate.weight;
        if (total > r) {
            return candidate.data->getString();
        }
    }
    return def;
}
