/*
 * Turns a table of options and a list of arguments into option ids with their values, plus
 * operands, leaving the matching to getopt_long. Parse builds the tables getopt wants and a
 * writable copy of the arguments, then calls it until it returns -1. The first error ends the
 * parse with a message. getopt keeps its state in globals such as optind and optarg, so two parses
 * must not run at the same time.
 */
#include "common/OptionParser.h"

#include "common/CommandLineText.h"

#include <getopt.h>

namespace common {
namespace {

// The long option that `typed` ("--na" or "--na=value") names, as getopt_long reads it.
std::string LongName(const std::string& typed) {
    const std::string name = typed.substr(2);
    return name.substr(0, name.find('='));
}

} // namespace

OptionParser::OptionParser(std::vector<Option> options)
    : m_options(std::move(options)) {}

OptionParser::Result OptionParser::Parse(const std::vector<std::string>& args) const {
    // Leading ':' tells a missing value from an unknown option.
    std::string shortOptions = ":";
    std::vector<option> longOptions;
    for (const auto& opt : m_options) {
        // An id from 1 to 255 is also the option's short letter; others have the long form only.
        if (opt.id > 0 && opt.id < 256) {
            shortOptions += static_cast<char>(opt.id);
            if (opt.value == Value::Required) {
                shortOptions += ':';
            }
        }
        longOptions.push_back({opt.name.c_str(),
                               opt.value == Value::Required ? required_argument : no_argument,
                               nullptr, opt.id});
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long reorders the pointers, never the texts; argv[0] is only a name.
    std::vector<std::string> texts;
    texts.reserve(args.size() + 1);
    texts.emplace_back("program");
    texts.insert(texts.end(), args.begin(), args.end());
    // Pointers are taken only now that `texts` is full: growing it later could move the strings
    // and leave them dangling.
    std::vector<char*> argv;
    for (auto& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    Result result;
    // 0 starts getopt afresh, whatever an earlier parse in this process left behind.
    optind = 0;
    // Keeps getopt from printing messages of its own.
    opterr = 0;
    for (;;) {
        // optind is 0 only before the first call, when reading starts at argument 1. It stays put
        // while letters of a bundle such as "-ab" remain.
        const int previous = optind == 0 ? 1 : optind;
        const int id =
            ::getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (id == -1) {
            break;
        }
        // The argument that getopt just read: for a bundle of short options, the bundle.
        const std::string typed =
            optind > previous ? std::string(argv[optind - 1]) : std::string(argv[previous]);
        const bool longForm = typed.starts_with("--");
        if (id == '?' || id == ':') {
            if (id == ':') {
                result.missingValueOf =
                    longForm ? typed : std::string("-") + static_cast<char>(optopt);
                result.missingValueId = optopt;
                result.error = result.missingValueOf + Tr(" needs a value");
                return result;
            }
            if (!longForm) {
                result.error = Tr("unknown option -") + std::string(1, static_cast<char>(optopt));
                return result;
            }
            const std::string name = LongName(typed);
            std::string candidates;
            for (const auto& opt : m_options) {
                // getopt accepts shortened long names, so every option that begins with the typed
                // text is a candidate.
                if (opt.name.starts_with(name)) {
                    candidates += (candidates.empty() ? "--" : ", --") + opt.name;
                }
            }
            // A comma means at least two candidates: with options "name" and "narrow", "--na"
            // yields "--name, --narrow".
            if (!name.empty() && candidates.find(',') != std::string::npos) {
                result.error = Tr("option --") + name + Tr(" is ambiguous (") + candidates + ')';
            } else if (!candidates.empty() && typed.find('=') != std::string::npos) {
                result.error = Tr("option ") + candidates + Tr(" takes no value");
            } else {
                result.error = Tr("unknown option ") + typed;
            }
            return result;
        }
        // optarg is null for an option without a value, which is stored as an empty string.
        result.options.push_back({id, optarg != nullptr ? std::string(optarg) : std::string()});
    }
    // The operands are what is left from optind on, including whatever followed "--".
    for (int i = optind; i < argc; ++i) {
        result.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
    }
    return result;
}

} // namespace common
