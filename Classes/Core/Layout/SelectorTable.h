#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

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
    // A handler that also hears which control event happened.
    template <typename T> using EventAction = void (T::*)(engine::Ref* sender, engine::Control::EventType event);
    template <typename T> using EventTable = std::map<std::string, EventAction<T>>;

    template <typename T>
    static engine::MenuItemHandler menuItem(T* screen, const Table<std::type_identity_t<T>>& table,
                                            const std::string& selectorName)
    {
        const Action<T>* found = find(table, selectorName);
        if (found == nullptr) {
            return {};
        }
        return [screen, action = *found](engine::Ref* sender) { (screen->*action)(sender); };
    }

    template <typename T>
    static engine::ControlHandler control(T* screen, const Table<std::type_identity_t<T>>& table,
                                          const std::string& selectorName)
    {
        const Action<T>* found = find(table, selectorName);
        if (found == nullptr) {
            return {};
        }
        return [screen, action = *found](engine::Ref* sender, int) { (screen->*action)(sender); };
    }

    template <typename T>
    static engine::ControlHandler controlWithEvent(T* screen, const EventTable<std::type_identity_t<T>>& table,
                                                   const std::string& selectorName)
    {
        const EventAction<T>* found = find(table, selectorName);
        if (found == nullptr) {
            return {};
        }
        return [screen, action = *found](engine::Ref* sender, int event) {
            (screen->*action)(sender, static_cast<engine::Control::EventType>(event));
        };
    }

private:
    // The handler listed under the name; null when none is.
    template <typename Handler>
    static const Handler* find(const std::map<std::string, Handler>& table, const std::string& selectorName)
    {
        auto found = table.find(selectorName);
        return found != table.end() ? &found->second : nullptr;
    }
};
