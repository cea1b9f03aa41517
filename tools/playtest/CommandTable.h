#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quietus {

class Playtest;

// A line that cannot be understood.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command that was understood and could not be done.
struct CommandFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a line supplied, by the words of the usage (without brackets and dots).
class Arguments {
public:
    // None when the line does not fit the usage.
    static std::optional<Arguments> Match(std::string_view usage, std::string_view line);

    bool Has(const std::string& word) const { return _values.contains(word); }
    const std::string& Text(const std::string& word) const { return _values.at(word); }
    float Number(const std::string& word) const;
    // These two throw `BadScript` for a negative number, and `Count` for a fraction too.
    float Duration(const std::string& word, float whenAbsent = 0.f) const;
    int Count(const std::string& word) const;

private:
    std::map<std::string, std::string> _values;
};

// The words of a playtest script. A command is added with its usage, which is also its grammar:
//
//     table.Add("until scene NAME [S]", [](Playtest& game, const Arguments& arguments) { ... });
//
// A lower-case word stands for itself and a capitalised one for a value: a number when it is a single letter, else one
// word, or the rest of the line when it ends in "...". Brackets make a word optional.
class CommandTable {
public:
    using Action = std::function<void(Playtest&, const Arguments&)>;

    void Add(std::string usage, Action action);
    // Runs the first command that the line fits. A blank line or a comment does nothing.
    void Run(Playtest& game, std::string_view line) const;
    // One usage a line, of the commands that start with this word, or of all.
    std::string Usages(std::string_view firstWord = "") const;

private:
    struct Command {
        std::string usage;
        Action action;
    };

    std::vector<Command> _commands;
};

} // namespace quietus
