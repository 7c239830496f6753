#pragma once

#include <QIcon>

// The pictures of the main window's buttons and the program's icon, drawn at run time.
namespace ButtonPictures {

[[nodiscard]] QIcon FadeIn();
[[nodiscard]] QIcon FadeOut();
[[nodiscard]] QIcon Previous();
[[nodiscard]] QIcon Next();
[[nodiscard]] QIcon ProgramIcon();

} // namespace ButtonPictures
