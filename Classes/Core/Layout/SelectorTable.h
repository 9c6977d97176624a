#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"

#include <map>
#include <string>
#include <type_traits>

// Resolves the selector names of a layout file through a screen's table of its own handlers, for
// screens whose buttons each call one member taking the sender. An unknown name gives the empty
// handler, so the reader can ask elsewhere.
class SelectorTable {
public:
    SelectorTable() = delete;

    template <typename T> using Action = void (T::*)(engine::Ref* sender);
    template <typename T> using Table = std::map<std::string, Action<T>>;

    template <typename T>
    static engine::MenuItemHandler menuItem(T* screen, const Table<std::type_identity_t<T>>& table,
                                            const std::string& selectorName)
    {
        auto found = table.find(selectorName);
        if (found == table.end()) {
            return {};
        }
        Action<T> action = found->second;
        return [screen, action](engine::Ref* sender) { (screen->*action)(sender); };
    }

    template <typename T>
    static engine::ControlHandler control(T* screen, const Table<std::type_identity_t<T>>& table,
                                          const std::string& selectorName)
    {
        auto found = table.find(selectorName);
        if (found == table.end()) {
            return {};
        }
        Action<T> action = found->second;
        return [screen, action](engine::Ref* sender, int) { (screen->*action)(sender); };
    }
};
