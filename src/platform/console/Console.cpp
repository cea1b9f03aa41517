/*
 * Commands sit in one shared map, keyed by the first word of their usage text. Running a line
 * splits it at whitespace, drops commands whose owner is gone, and hands the remaining words to
 * the command found, which turns them into arguments through the `Parse` overloads.
 */
#include "platform/console/Console.h"

#include "platform/object/Log.h"
#include "platform/object/Statics.h"

#include <charconv>
#include <iterator>
#include <map>
#include <sstream>

namespace quietus {
namespace {

struct ConsoleCommand {
    std::string usage;
    Owner owner;
    std::function<bool(std::span<const std::string>)> invoke;
};

struct ConsoleCommands {
    std::map<std::string, ConsoleCommand> byName;
};

template <class Number>
bool ParseWholeWord(const std::string& word, Number& value) {
    // `from_chars` stops at the first character that does not fit, so "12abc" ends early and is
    // refused, as are an empty word and a number out of range.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

} // namespace

void Console::AddCommand(std::string usage, Owner owner, Invoker invoke) {
    const std::string name = usage.substr(0, usage.find(' '));
    Statics::Get<ConsoleCommands>().byName[name] = {std::move(usage), std::move(owner), std::move(invoke)};
}

bool Console::Run(std::string_view line) {
    std::istringstream stream{std::string(line)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};

    auto& commands = Statics::Get<ConsoleCommands>().byName;
    std::erase_if(commands, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
    // An empty line has no front word to look up, so it lists the commands too.
    const auto found = words.empty() ? commands.end() : commands.find(words.front());
    if (found == commands.end()) {
        Log::Info("The commands are:");
        for (const auto& [name, command] : commands) {
            Log::Info("  {}", command.usage);
        }
        return false;
    }
    // A copy, since the command may itself add or run commands and so replace or erase this entry.
    const ConsoleCommand command = found->second;
    const bool understood = command.invoke(std::span(words).subspan(1));
    if (!understood) {
        Log::Info("Usage: {}", command.usage);
    }
    return understood;
}

bool Console::Parse(const std::string& word, int& value) {
    return ParseWholeWord(word, value);
}

bool Console::Parse(const std::string& word, float& value) {
    return ParseWholeWord(word, value);
}

bool Console::Parse(const std::string& word, std::string& value) {
    value = word;
    return true;
}

} // namespace quietus
