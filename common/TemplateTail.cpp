/*
 * Builds the warning for template text that UnwrittenTail reports as left out, quoting that text
 * and showing the sign that would keep it.
 */
#include "common/TemplateTail.h"

#include "common/CommandLineText.h"
#include "common/PrintableText.h"
#include "common/TagPlaceholders.h"

namespace common {

std::string UnwrittenTailWarning(std::string_view program, std::string_view templateText) {
    const std::string_view tail = UnwrittenTail(templateText);
    if (tail.empty()) {
        return {};
    }
    const std::string sign(kPlaceholderSignUtf8);
    // The quoted tail goes through WithoutControls, so control characters in a template do not
    // reach the terminal.
    return std::string(program) + Tr(": the template's text after its last placeholder, \"") +
           WithoutControls(tail) + Tr("\", is not written; end the template with \"") + sign +
           Tr("\" to keep it\n");
}

} // namespace common
