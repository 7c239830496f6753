#pragma once

// The numbers of the scanner's controls. Each widget carries its number as its object name, so
// a control can be found from its number (findChild<QWidget*>(u"1011"_s)).
namespace ControlIds {

inline constexpr int kUseQuotes = 1008;    // check box "Use \" limitation"
inline constexpr int kTemplate = 1011;     // the line template
inline constexpr int kProgress = 1012;     // progress bar of a run
inline constexpr int kRun = 1013;          // picture button RUN
inline constexpr int kAbout = 1014;        // picture button ABOUT
inline constexpr int kCool = 1015;         // "This rules..." in the about box
inline constexpr int kAppendMode = 1016;   // check box "Append database to file"
inline constexpr int kOff = 1017;          // picture button OFF
inline constexpr int kAboutPicture = 1018; // the about box's animation

} // namespace ControlIds
