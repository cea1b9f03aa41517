#pragma once

#include "platform/object/Callback.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quietus {

// The developer console's commands. A command lasts as long as its owner, and all answers go to the log.
//
//     Console::Add<std::string, int>("AddResource resourceType amount", {this, &Cheats::AddResource});
class Console {
public:
    // The usage is the command's name, then a word for each argument: an int, a float or a string.
    template <class... Args>
    static void Add(std::string usage, const std::type_identity_t<Callback<Args...>>& command) {
        AddCommand(std::move(usage), command.GetOwner(), [command](std::span<const std::string> words) {
            return Call(command, words, std::index_sequence_for<Args...>());
        });
    }

    // False, with the usage logged and nothing changed, for an unknown command or a wrong argument.
    static bool Run(std::string_view line);

private:
    using Invoker = std::function<bool(std::span<const std::string>)>;

    template <class... Args, std::size_t... Index>
    static bool Call(const Callback<Args...>& command, std::span<const std::string> words,
                     std::index_sequence<Index...>) {
        std::tuple<Args...> arguments;
        if (words.size() != sizeof...(Args) || !(Parse(words[Index], std::get<Index>(arguments)) && ...)) {
            return false;
        }
        std::apply(command, arguments);
        return true;
    }

    static bool Parse(const std::string& word, int& value);
    static bool Parse(const std::string& word, float& value);
    static bool Parse(const std::string& word, std::string& value);
    static void AddCommand(std::string usage, Owner owner, Invoker invoke);
};

} // namespace quietus
