#pragma once

#include <QImage>
#include <QString>

// The scanner's pictures, drawn by the project (pictures/MakePictures.cpp) and shipped as
// resources: RUN, ABOUT, OFF and COOL are 43 x 20, SHOWTIME is 200 x 125, ICON is the
// program's icon.
namespace Pictures {

[[nodiscard]] QImage Load(const QString& name);

} // namespace Pictures
