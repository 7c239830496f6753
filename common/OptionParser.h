#pragma once

#include <string>
#include <vector>

namespace common {

// The command lines' options by the usual rules, through getopt_long: short options bundle
// ("-rn"), a long option may be shortened while it stays unambiguous ("--dry"), values follow
// as "-t X", "-tX", "--template X" or "--template=X", operands and options mix, and "--" ends
// the options.
class OptionParser {
public:
    enum class Value { None, Required };

    struct Option {
        std::string name; // long name, without "--"
        int id;           // the short letter where there is one, else any number above 255
        Value value = Value::None;
    };

    struct Found {
        int id;
        std::string value;
    };

    struct Result {
        std::vector<Found> options; // in the order given
        std::vector<std::string> operands;
        // Set when the arguments make no sense: "unknown option -x", "option --d is ambiguous
        // (--dry-run, --debug)", or, for a value missing, the option as typed in
        // `missingValueOf` and its id in `missingValueId`.
        std::string error;
        std::string missingValueOf;
        int missingValueId = 0;
    };

    explicit OptionParser(std::vector<Option> options);

    // `args` leaves out the program's name.
    [[nodiscard]] Result Parse(const std::vector<std::string>& args) const;

private:
    std::vector<Option> m_options;
};

} // namespace common
