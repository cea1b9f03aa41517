/*
 * Fits script lines to usage strings and runs the matching action. `Run` strips comments and
 * blanks and tries the commands in the order they were added. `Match` walks usage and line side by
 * side and stores the values under their usage words, from which the action reads them back as
 * text, numbers or counts.
 */
#include "playtest/CommandTable.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace quietus {

namespace {

// The "\r" lets scripts with Windows line endings read the same.
constexpr std::string_view kBlanks = " \t\r";
// Keeps the cast in `Count` within `int`, whose limit is about 2.1e9. The comparison also turns
// away "inf" and "nan", which `from_chars` accepts.
constexpr float kLargestNumber = 1e9f;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string_view FirstWord(std::string_view text) {
    return text.substr(0, text.find_first_of(kBlanks));
}

// Cuts by length alone, so `start` must be the beginning of `text`.
std::string_view After(std::string_view text, std::string_view start) {
    return Trimmed(text.substr(start.size()));
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc{} && end == text.data() + text.size();
    return isWhole && std::abs(number) <= kLargestNumber ? std::optional(number) : std::nullopt;
}

// An empty value never fits, which is how `Match` notices that the line has run out. The usage
// word itself must not be empty.
bool Fits(std::string_view usageWord, std::string_view value) {
    if (std::islower(usageWord.front())) {
        return value == usageWord;
    }
    return usageWord.size() == 1 ? ParseNumber(value).has_value() : !value.empty();
}

} // namespace

std::optional<Arguments> Arguments::Match(std::string_view usage, std::string_view line) {
    Arguments arguments;
    for (; !usage.empty(); usage = After(usage, FirstWord(usage))) {
        std::string_view word = FirstWord(usage);
        const bool isOptional = word.starts_with('[');
        const std::string_view value = word.find("...") == std::string_view::npos ? FirstWord(line) : line;
        word.remove_prefix(isOptional ? 1 : 0);
        word = word.substr(0, word.find_first_of(".]"));
        // With "until scene NAME [S]", the line "until scene Home" leaves S without a value and
        // still matches. "until scene Home x" skips S too, but the leftover "x" makes the match
        // fail.
        if (Fits(word, value)) {
            arguments._values.emplace(word, value);
            line = After(line, value);
        } else if (!isOptional) {
            return std::nullopt;
        }
    }
    return line.empty() ? std::optional(arguments) : std::nullopt;
}

float Arguments::Number(const std::string& word) const {
    // Meant for single-letter words, which `Fits` has already checked as numbers. An absent word
    // throws from `Text`.
    return ParseNumber(Text(word)).value();
}

float Arguments::Duration(const std::string& word, float whenAbsent) const {
    const float number = Has(word) ? Number(word) : whenAbsent;
    if (number < 0.f) {
        throw BadScript(fmt::format("{} must not be negative", word));
    }
    return number;
}

int Arguments::Count(const std::string& word) const {
    // An absent word counts as 0, the default of `Duration`.
    const float number = Duration(word);
    if (number != std::floor(number)) {
        throw BadScript(fmt::format("{} must be a whole number", word));
    }
    return static_cast<int>(number);
}

void CommandTable::Add(std::string usage, Action action) {
    _commands.push_back({std::move(usage), std::move(action)});
}

void CommandTable::Run(Playtest& game, std::string_view line) const {
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) {
        return;
    }
    // The first fit wins, so a broad usage added early hides a narrower one added after it.
    for (const Command& command : _commands) {
        if (const std::optional<Arguments> arguments = Arguments::Match(command.usage, line)) {
            return command.action(game, *arguments);
        }
    }

    const std::string usages = Usages(FirstWord(line));
    throw BadScript(usages.empty() ? fmt::format("there is no command \"{}\"", FirstWord(line))
                                   : fmt::format("\"{}\" is not one of:{}", line, usages));
}

std::string CommandTable::Usages(std::string_view firstWord) const {
    std::string usages;
    for (const Command& command : _commands) {
        if (firstWord.empty() || FirstWord(command.usage) == firstWord) {
            usages += "\n  " + command.usage;
        }
    }
    return usages;
}

} // namespace quietus
