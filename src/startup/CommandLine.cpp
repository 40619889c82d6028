// Parsing the command line options, and checking the names they give before anything opens.
#include "startup/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/Version.h"
#include "platform/Files.h"
#include "players/clsBotUI.h"
#include "scripting/Modes.h"

namespace {

// Parses the whole of value as a T in from_chars' plain decimal form, and throws unless every
// character was used and the result lies in the inclusive range min..max. A value too big for T
// fails as well, because from_chars then reports result_out_of_range. For example, --bots 16 gives
// "--bots needs a whole number from 0 to 15, not "16"", and "12abc" stops early at "abc" and fails
// the end check.
template <typename T>
T ParseWhole(const std::string& option, const std::string& value, T min, T max) {
    T result{};
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    // A leading "-" given to an unsigned T, a leading "+", or a space is rejected here too,
    // because from_chars accepts none of them.
    if (ec != std::errc() || end != value.data() + value.size() || result < min || result > max) {
        throw std::invalid_argument(option + " needs a whole number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + value + "\"");
    }
    return result;
}

constexpr int kMaxBots = 15;
constexpr int kMaxFragLimit = 32767;
constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = 16;
constexpr int kMaxPort = 65534;  // the session query takes the port after the game's

const std::string kMapExtension = ".vks";
const std::string kModeExtension = ".md";

// Puts ", " before every name but the first, so {"dm1", "dm2"} becomes "dm1, dm2" and an empty
// list becomes "".
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The names of the files of a game folder with this extension, without it.
std::vector<std::string> NamesOfFiles(const std::filesystem::path& programFolder, const std::string& gameFolder,
                                      const std::string& extension) {
    std::vector<std::string> names;
    // The name is cut by the extension's length, which relies on ListFiles returning only names
    // that match the "*" + extension pattern.
    for (const std::string& file : files::ListFiles(files::Resolve(programFolder, gameFolder), "*" + extension)) {
        names.push_back(file.substr(0, file.size() - extension.size()));
    }
    return names;
}

// A name that is none of the valid ones is an error that lists them; kinds and where they come
// from are said as "map" and "maps (mapy/*.vks)".
void RequireName(const std::string& option, const std::string& name, const std::vector<std::string>& valid,
                 bool anyCase, const std::string& kind, const std::string& kinds) {
    // With anyCase, "DM1" matches a file named "dm1"; without it, only the exact spelling matches.
    const bool known = std::any_of(valid.begin(), valid.end(), [&](const std::string& v) {
        return anyCase ? files::EqualsIgnoreCase(v, name) : v == name;
    });
    if (known) return;
    const std::string names = valid.empty() ? "there are no " + kinds : "the " + kinds + " are: " + JoinNames(valid);
    throw std::invalid_argument(option + " " + name + ": there is no such " + kind + "; " + names);
}

// A vector copy of kBotLevels, so that RequireName and JoinNames can take it.
std::vector<std::string> BotLevelNames() { return {kBotLevels.begin(), kBotLevels.end()}; }

}  // namespace

// Reads the words in order. A repeated option simply assigns again, so its last value wins. The
// combinations of options are not checked here; CheckCommandLine does that.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Takes the next word whatever it looks like and moves i past it, so the loop does not see
        // it again. With "--map --bots 3", the map becomes "--bots" and "3" is then an unknown
        // option. It throws when the option is the last word.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(option + " needs a value");
            return args[++i];
        };
        if (option == "--headless") {
            line.Headless = true;
        } else if (option == "--windowed") {
            line.Windowed = true;
        } else if (option == "--fixed-step") {
            line.FixedStep = true;
        } else if (option == "--help" || option == "-h") {
            line.Help = true;
        } else if (option == "--version") {
            line.Version = true;
        } else if (option == "--seed") {
            line.Seed = ParseWhole<uint64_t>(option, value(), 0, std::numeric_limits<uint64_t>::max());
        } else if (option == "--frames") {
            // Zero is allowed: the help text gives 0 the meaning "exit after start-up".
            line.Frames = ParseWhole<int64_t>(option, value(), 0, std::numeric_limits<int64_t>::max());
        } else if (option == "--map") {
            line.Map = value();
        } else if (option == "--bots") {
            line.Bots = ParseWhole<int>(option, value(), 0, kMaxBots);
        } else if (option == "--level") {
            line.Level = value();
        } else if (option == "--mode") {
            line.Mode = value();
        } else if (option == "--frag-limit") {
            line.FragLimit = ParseWhole<int>(option, value(), 1, kMaxFragLimit);
        } else if (option == "--dump-state") {
            line.DumpState = value();
        } else if (option == "--screenshot-at") {
            // Starts at 1: there is no pass 0 whose frame could be saved.
            line.ScreenshotAt = ParseWhole<int64_t>(option, value(), 1, std::numeric_limits<int64_t>::max());
        } else if (option == "--host") {
            line.Host = true;
        } else if (option == "--max-players") {
            line.MaxPlayers = ParseWhole<int>(option, value(), kMinPlayers, kMaxPlayers);
        } else if (option == "--title") {
            line.Title = value();
        } else if (option == "--join") {
            line.Join = value();
        } else if (option == "--sessions") {
            // The address is optional: a next word that is an option is not one.
            const bool address = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            // With "--sessions --port 5", Sessions is "" and --port is read on the next turn of
            // the loop. Only a next word starting with "--" is refused as the address, so a word
            // such as "-h" would be taken as one.
            line.Sessions = address ? args[++i] : std::string();
        } else if (option == "--port") {
            // The range fits uint16_t. The upper bound is kMaxPort, not 65535.
            line.Port = ParseWhole<uint16_t>(option, value(), 1, kMaxPort);
        } else if (option == "--name") {
            line.Name = value();
        } else if (option == "--autopilot") {
            line.Autopilot = value();
        } else {
            // Any word that is not a known option ends up here, including a stray word with no
            // option before it.
            throw std::invalid_argument("unknown option \"" + option + "\" (see --help)");
        }
    }
    return line;
}

// Each check throws at the first problem it finds, so the order of the checks decides which
// message a line with several mistakes gets.
void CheckCommandLine(const CommandLine& line, const std::filesystem::path& programFolder) {
    // Files are found without regard to letter case, so their names are matched the same way;
    // a level is a script procedure, whose name must be exact.
    if (line.Map) {
        // The folder is listed again on each call, so the names come from what is on disk at check
        // time.
        RequireName("--map", *line.Map, NamesOfFiles(programFolder, "\\mapy", kMapExtension), true, "map",
                    "maps (mapy/*" + kMapExtension + ")");
    }
    if (line.Mode) {
        // The name is matched after passing through ModeName, not as it was typed.
        RequireName("--mode", ModeName(*line.Mode), NamesOfFiles(programFolder, "\\skripta\\modes", kModeExtension),
                    true, "game mode", "game modes (skripta/modes/*" + kModeExtension + ")");
    }
    if (line.Level) RequireName("--level", *line.Level, BotLevelNames(), false, "bot level", "bot levels");
    if (line.Autopilot) RequireName("--autopilot", *line.Autopilot, BotLevelNames(), false, "bot level", "bot levels");
    // The title may be empty but the name may not; both refuse ";".
    if (line.Name && (line.Name->empty() || line.Name->find(';') != std::string::npos)) {
        throw std::invalid_argument("--name needs a name without \";\"");
    }
    if (line.Title && line.Title->find(';') != std::string::npos) {
        throw std::invalid_argument("--title needs a title without \";\"");
    }
    if (line.Host && line.Join) throw std::invalid_argument("--host and --join do not go together");
    if (line.Join) {
        // The last colon separates the port. ":5" (a colon first) is rejected. "host:" gives an
        // empty port, which ParseWhole rejects. "host" has no port and is not checked further.
        const auto colon = line.Join->rfind(':');
        if (line.Join->empty() || colon == 0) throw std::invalid_argument("--join needs ADDRESS[:PORT]");
        // Only the range check matters here, so the parsed value is dropped.
        if (colon != std::string::npos) ParseWhole<int>("--join's port", line.Join->substr(colon + 1), 1, kMaxPort);
    }
    if (line.Host && !line.Map) throw std::invalid_argument("--host needs --map");
    if (line.Map && line.Map->find('-') != std::string::npos && line.Host) {
        throw std::invalid_argument("--host: a map name with \"-\" cannot be told to the joining players");
    }
    if (line.Join && (line.Map || line.Mode || line.FragLimit)) {
        throw std::invalid_argument("--join takes the map, mode and frag limit from the host");
    }
    // --bots 0 passes this check. With --join it still fails below, because --join allows no
    // --map.
    if ((line.Host || line.Join) && line.Bots.value_or(0) > 0) {
        throw std::invalid_argument("--bots is for single-player games; a network game is played by its machines");
    }
    if (!line.Host && (line.MaxPlayers || line.Title)) throw std::invalid_argument("--max-players and --title go with --host");
    // After the names, so that a wrong one is told with the valid ones even without --map.
    if (!line.Map && (line.Bots || line.Level || line.Mode || line.FragLimit)) {
        throw std::invalid_argument("--bots, --level, --mode and --frag-limit go with --map");
    }
}

// The adjacent literals before JoinNames merge into one literal, so the + with the std::string
// yields a std::string, and the rest is appended to it. The level list is therefore built each
// time the text is asked for.
std::string CommandLineHelp() {
    return "Usage: korvel [options]\n"
           "With no option the game starts full screen with the main menu.\n"
           "\n"
           "  --headless           no window and no sound card (dummy drivers, software renderer)\n"
           "  --windowed           a window of the configured size instead of full screen\n"
           "  --fixed-step         each pass of the game loop is one logic tick (10 ms of play)\n"
           "  --seed N             seed of the random generator (repeatable runs)\n"
           "  --frames N           end a running game after N passes of its loop, then exit;\n"
           "                       with no game, exit after N passes of the menu (0: after start-up)\n"
           "  --map NAME           start a single-player game on this map at once\n"
           "  --bots N             with --map: number of computer players (0-15)\n"
           "  --level NAME         with --map: bot level (" + JoinNames(BotLevelNames()) + ")\n"
           "  --mode NAME          with --map: game mode (a file in skripta/modes)\n"
           "  --frag-limit N       with --map: frags that win the game\n"
           "  --dump-state FILE    at exit, write the state of the last game as JSON\n"
           "  --screenshot-at N    save a screenshot after pass N of the game loop, as the\n"
           "                       screenshot key does (screenshots/ in the program folder)\n"
           "  --host               with --map: host a network game at once\n"
           "  --max-players N      with --host: players the game takes (2-16, default 16)\n"
           "  --title TEXT         with --host: the session's title (default \"Hra - \" and your name)\n"
           "  --join ADDRESS[:PORT] join the game hosted there (map, mode and frag limit come from it)\n"
           "  --sessions [ADDRESS] list the games on the local network (or at ADDRESS) and exit\n"
           "  --port N             the game's UDP port (default: [net] port in config.cfg, else 23460)\n"
           "  --name NAME          your player's name for this run\n"
           "  --autopilot LEVEL    the bot logic of that level plays your player\n"
           "  --version            the game's version\n"
           "  --help               this text\n";
}

std::string CommandLineVersion() { return std::string("korvel ") + version::kVersion + "\n"; }
