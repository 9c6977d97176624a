#pragma once

class KWJSON;

// The account keys a registration or take-over reply hands over ("user_data", "num_key",
// "str_key", "member_id"). Each that is present must be a text or a number: a null, a boolean, an
// object or an array would be stored as an empty or made-up key and lose the account, so such a
// reply is refused as unreadable instead. A key that is missing keeps its old reading (empty).
class RegistrationKeys {
public:
    static constexpr const char* kNames[] = {"user_data", "num_key", "str_key", "member_id"};

    // False, with a log line naming the key, when a present key has another type.
    static bool areWellTyped(const KWJSON& reply);
};
