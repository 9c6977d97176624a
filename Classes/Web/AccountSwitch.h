#pragma once

#include <string>

class KWJSON;

// Puts another account on this device, as a hand-over or a developer's impersonation ends: the
// server's reply becomes the device's login, the account's local state starts afresh and nothing
// of the old account's battles is left. The login is written only to engine::SecureStore (the
// protected store registration uses too), never to the key-value store, and no part of it reaches
// a log line.
class AccountSwitch {
public:
    // The login a reply hands over: the reply's text as the server sent it (still Base64; every
    // request sends it back as "ldata") and its "user_data", "num_key", "str_key" and "member_id"
    // (empty when missing).
    struct Login {
        std::string blob;
        std::string userData;
        std::string numKey;
        std::string strKey;
        std::string userId;

        static Login fromReply(const std::string& replyText, const KWJSON& reply);
        // False when any part is empty: such a login could not sign in again.
        bool isComplete() const;
    };

    // Writes the login ("preRequestData", "userData", "numKey", "strKey", "userId") to the
    // protected store and flushes it; false when it could not be written to disk. Registration
    // stores its first login through here too.
    static bool storeLogin(const Login& login);

    // Stores the login (storeLogin), resets the
    // account's local state ("battleContinueCount" 0, "tutoBattleFLg" false, "homeGuestHistory"
    // empty) and forgets the battles. False when the protected store could not be written to disk:
    // the login then lasts for this run only (a log line says so).
    static bool switchTo(const Login& login);

    // Deletes every battle file and save of the battle data manager and tears the battle system
    // down; it is rebuilt when next needed.
    static void forgetBattles();
};
