/*
 * Opens the platform mailer for a support inquiry, filled with details from both stores, the
 * resource manager and the saved battle file. The controller only decides whether anything
 * happens, while the action segment picks the body text. The support address is one string shared
 * by the whole process, so a change to it applies to later inquiries. Problems found in the battle
 * file become a short code in the mail instead of stopping it.
 */
#include "Web/NativeSchemeActionMail.h"

#include "Battle/BattleDataManager.h"
#include "Core/Json/DataConverter.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <cstddef>

namespace {

constexpr const char* kOpenCountKey = "mailerOpenCount";
constexpr const char* kInquiryTexts = "texts/inquiry.plist";
// A battle-start document shorter than this cannot hold a stage.
constexpr std::size_t kShortestStageText = 51;

// The string is built on first use, so the setter works however early it is called. The reference
// is writable, and getter and setter share this one string.
std::string& supportAddress()
{
    static std::string address = NativeSchemeActionMail::kDefaultSupportAddress;
    return address;
}

} // namespace

void NativeSchemeActionMail::execute()
{
    if (controller() != "inquiry") {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int count = store->getIntegerForKey(kOpenCountKey, 0);
    const std::string userId = engine::SecureStore::getInstance()->getStringForKey("userId");
    const std::string versions =
        store->getStringForKey("dataVersion", "0.0.0") + "\n" + ResourcesManager::sharedManager()->getMasterVersion();
    // The count sent is the number of earlier openings: the first inquiry carries 0 and then
    // stores 1, whether or not the player sends the mail.
    quorel::plugin::PlatformSupport::openMailer(supportAddress(), count, userId, versions, battleFileStatus(),
                                                bodyForKey(actionSegment()));
    store->setIntegerForKey(kOpenCountKey, count + 1);
    store->flush();
}

const std::string& NativeSchemeActionMail::getSupportAddress()
{
    return supportAddress();
}

void NativeSchemeActionMail::setSupportAddress(const std::string& address)
{
    supportAddress() = address;
}

// Checks from the outside in, and the first failure decides the code: no file gives "1,0", a stage
// text of 50 characters "1,-5", and one of 51 just "1,". A save object or manager that cannot be
// created gives "1,-1".
std::string NativeSchemeActionMail::battleFileStatus()
{
    const std::string status = "1,";
    SaveData* save = SaveData::create(BattleDataManager::kBattleJsonFileName);
    SaveDataManager* manager = SaveDataManager::create();
    if (save == nullptr || manager == nullptr) {
        return status + "-1";
    }
    // Tested before loading, so that a file that does not exist is told apart from one without a
    // dictionary (-2).
    if (!save->isExist()) {
        return status + "0";
    }
    manager->load(save);
    engine::Dictionary* document = save->getDataDictionary();
    if (document == nullptr) {
        return status + "-2";
    }
    // The cast gives null both for a missing key and for a value that is not text, so both end as
    // -3.
    auto* stage = dynamic_cast<engine::String*>(document->objectForKey("stage_data_dic"));
    if (stage == nullptr) {
        return status + "-3";
    }
    if (stage->getString().empty()) {
        return status + "-4";
    }
    if (stage->getString().size() < kShortestStageText) {
        return status + "-5";
    }
    return status;
}

std::string NativeSchemeActionMail::bodyForKey(const std::string& key)
{
    engine::Dictionary* texts = ResourcesManager::sharedManager()->loadPlist(kInquiryTexts);
    auto* text = texts != nullptr ? dynamic_cast<engine::String*>(texts->objectForKey(key)) : nullptr;
    // A missing list, an unknown key, a value that is not text and an empty text all end here.
    if (text == nullptr || text->getString().empty()) {
        return kDefaultBody;
    }
    // The replacement works on a copy, so the text held by the loaded list keeps its two-character
    // "\n" pairs.
    std::string body = text->getString();
    DataConverter::replaceString(body, "\\n", "\n");
    return body;
}
