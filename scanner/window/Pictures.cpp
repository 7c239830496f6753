/*
 * Loads pictures by lower-cased name, so RUN reads :/dorvane/run.png.
 */
#include "scanner/window/Pictures.h"

using namespace Qt::StringLiterals;

QImage Pictures::Load(const QString& name) {
    return QImage(u":/dorvane/"_s + name.toLower() + u".png"_s);
}
