#pragma once

#include <string>
#include <string_view>

// The wire form of request bodies and query strings, shared by every builder of them (post data,
// request parameters, post parameters, URL queries), so a value can never add, split or end a field.
//
// The game server reads fields as they are: Base64 values go out with their "+", "/" and "=" as
// they stand, and "+" is not a space. Only "%", "&", "#" and the control characters (bytes 0x00 to
// 0x1F and 0x7F) inside a value are written as "%XX" (upper-case hexadecimal); the server decodes
// exactly those escapes. A key cannot be escaped that way without the server reading another name,
// so a key holding "&", "=", "?", "#", "%" or a control character is refused with a log line.
class FormEncoding {
public:
    // True when the key may name a field (see the class comment); the empty key is accepted.
    static bool isValidKey(std::string_view key);
    // isValidKey, with one log line naming what refused the key (`what`, such as "post parameter")
    // and the key in wire form when it is not valid.
    static bool acceptKey(std::string_view key, std::string_view what);
    // The value in wire form.
    static std::string encodeValue(std::string_view value);
    // The inverse of encodeValue: the escapes it writes (either case of hexadecimal) become their
    // bytes again; every other character, a "+" or any other "%" included, stays as it is.
    static std::string decodeValue(std::string_view text);

    // Appends key "=" value in wire form to `body`, after an "&" when `withSeparator` is set.
    // A refused key leaves the body as it was, logs one line and gives false.
    static bool appendField(std::string& body, std::string_view key, std::string_view value, bool withSeparator);

    // True when the body (fields joined by "&") has a field whose key is exactly `key`: the key
    // followed by "=" at the start of the body or right after an "&". A key merely ending in it
    // ("server=" for "ver") or a value holding it does not count.
    static bool hasField(std::string_view body, std::string_view key);
    // The body without the fields whose key is exactly `key` (as hasField finds them), the other
    // fields in their order.
    static std::string withoutField(std::string_view body, std::string_view key);

    // True for the bytes 0x00 to 0x1F and 0x7F.
    static bool isControlCharacter(char c);
};
