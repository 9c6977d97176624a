#include "Web/AccountSwitch.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Json/KWJSON.h"

#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kTag = "AccountSwitch";

} // namespace

AccountSwitch::Login AccountSwitch::Login::fromReply(const std::string& replyText, const KWJSON& reply)
{
    return Login{replyText, reply.getStringByKey("user_data", ""), reply.getStringByKey("num_key", ""),
                 reply.getStringByKey("str_key", ""), reply.getStringByKey("member_id", "")};
}

bool AccountSwitch::Login::isComplete() const
{
    return !blob.empty() && !userData.empty() && !numKey.empty() && !strKey.empty() && !userId.empty();
}

bool AccountSwitch::storeLogin(const Login& login)
{
    engine::SecureStore* credentials = engine::SecureStore::getInstance();
    credentials->setStringForKey("preRequestData", login.blob);
    credentials->setStringForKey("userData", login.userData);
    credentials->setStringForKey("numKey", login.numKey);
    credentials->setStringForKey("strKey", login.strKey);
    credentials->setStringForKey("userId", login.userId);
    return credentials->flush();
}

bool AccountSwitch::switchTo(const Login& login)
{
    const bool written = storeLogin(login);
    if (!written) {
        engine::Log::warning(kTag, "the new account's credentials could not be written; they are kept for this run");
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("battleContinueCount", 0);
    settings->setBoolForKey("tutoBattleFLg", false);
    settings->setStringForKey("homeGuestHistory", "");
    settings->flush();
    // Nothing of the old account's battle may reach the new one.
    forgetBattles();
    return written;
}

void AccountSwitch::forgetBattles()
{
    if (Battle::System* system = Battle::System::sharedSystem();
        system != nullptr && system->getDataManager() != nullptr) {
        system->getDataManager()->deleteAll();
    }
    Battle::System::Destroy();
}
