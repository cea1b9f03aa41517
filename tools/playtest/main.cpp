/*
 * Command-line entry point that plays a script against the game and reports the outcome as an exit
 * code. main fills the options and the script path through the parser, picks a file or standard
 * input, and hands both to RunScript, which owns the game for the length of the run. Bad usage and
 * bad scripts give 2, other failures 1.
 */
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace quietus {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;
constexpr int kHighestLevel = 1'000'000;

// An option whose text one of the game's own parsers reads.
template <class T>
void AddParsed(CLI::App& parser, const std::string& name, T& value, std::optional<T> (*parse)(std::string_view),
               const std::string& example, const std::string& description) {
    // The parser calls this later, after AddParsed has returned, so name, parse and example are
    // copied. Only value is a reference, and it must outlive the parsing.
    const auto read = [=, &value](const std::string& text) {
        const std::optional<T> parsed = parse(text);
        if (!parsed) {
            // ValidationError is a ParseError, so a malformed value ends in main's catch and exits
            // with 2.
            throw CLI::ValidationError(name, "expected something like " + example);
        }
        value = *parsed;
    };
    parser.add_option_function<std::string>(name, read, description)->type_name(example);
}

// The parser keeps references to options and script, so both must still exist when parse runs.
void DeclareOptions(CLI::App& parser, PlaytestOptions& options, std::string& script) {
    parser.failure_message(CLI::FailureMessage::help);
    parser.footer("Commands:" + AllCommands().Usages());
    parser.add_option("--data-dir", options.dataFolder, "Where saves are kept; a fresh folder by default");
    parser.add_option("--content", options.contentFolder, "The game's content folder")->check(CLI::ExistingDirectory);
    parser.add_option("--seed", options.seed, "Seeds the random source");
    AddParsed(parser, "--size", options.size, Surface::ParseSize, "540x960", "The surface's size");
    AddParsed(parser, "--date", options.date, DateTime::Parse, "2026-03-10T10:00:00", "The calendar at launch");
    parser.add_option("--level", options.level, "Starts on this global level")->check(CLI::Range(1, kHighestLevel));
    parser.add_option("--room", options.room, "Starts in this room of the test sequence");
    parser.add_option("--scene", options.game.firstScene, "Starts in this scene instead of booting");
    // A lone "-" normally fails the ExistingFile check, hence the alternative that accepts it.
    parser.add_option("script", script, "A file of commands, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
}

int RunScript(PlaytestOptions options, std::istream& script) {
    try {
        Playtest game(std::move(options));
        game.Run(script);
        game.Quit();
        // Checked after Quit so that errors logged while quitting count too. A script whose
        // commands all succeed still fails if the game logged an error.
        if (!game.Errors().empty()) {
            throw CommandFailure(fmt::format("the game logged {} error(s)", game.Errors().size()));
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        // The cast gives null for anything but a BadScript, which separates a faulty script (2)
        // from a failed run (1).
        return dynamic_cast<const BadScript*>(&error) ? kExitBadUsage : kExitFailure;
    }
}

} // namespace
} // namespace quietus

int main(int argc, char** argv) {
    using namespace quietus;

    PlaytestOptions options{.output = &std::cout};
    std::string script;
    CLI::App parser("Plays Quietus from a script, with no window.", "playtest");
    DeclareOptions(parser, options, script);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the error and returns 0 for a help request; the library's other
        // codes become 2.
        return parser.exit(error) == 0 ? 0 : kExitBadUsage;
    }

    std::ifstream file;
    if (script != "-") {
        file.open(script);
    }
    return RunScript(std::move(options), script == "-" ? std::cin : file);
}
