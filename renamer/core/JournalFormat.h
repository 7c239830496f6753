#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an undo journal: one line per event, fields separated by tabs. A file name may
// hold any byte but "/" and NUL, so every byte that could break a line or a field ("%", the C0
// controls, DEL) is written as "%" and two hex digits; all other bytes stay as they are.
//
//   quillet-journal <TAB> 1 <TAB> seconds since 1970 <TAB> the run's folder
//   R <TAB> directory <TAB> old name <TAB> new name     written before the rename is made
//   F <TAB> entry                                      that rename was refused: nothing changed
//   U <TAB> entry                                      that rename has been undone
//   L <TAB> entry <TAB> reason                         an undo tried it and left it alone
//
// An entry is the 0-based number of an R line. A line may end in CR LF (a journal copied
// through another system); runs of NULs between lines are room a killed run had reserved.
namespace quillet::JournalFormat {

inline constexpr std::string_view kMagic = "quillet-journal";
inline constexpr std::string_view kVersion = "1";

[[nodiscard]] std::string Escape(std::string_view bytes);
// Nothing for a broken escape.
[[nodiscard]] std::optional<std::string> Unescape(std::string_view text);

[[nodiscard]] std::string HeaderLine(std::int64_t time, std::string_view runDirectory);
[[nodiscard]] std::string RenameLine(std::string_view directory, std::string_view oldName,
                                     std::string_view newName);
[[nodiscard]] std::string RefusedLine(std::size_t entry);
[[nodiscard]] std::string UndoneLine(std::size_t entry);
[[nodiscard]] std::string LeftAloneLine(std::size_t entry, std::string_view reason);

// A line without its line feed, cut at its tabs and unescaped; nothing when a field is broken.
[[nodiscard]] std::optional<std::vector<std::string>> SplitLine(std::string_view line);

} // namespace quillet::JournalFormat
