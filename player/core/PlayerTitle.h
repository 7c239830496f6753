#pragma once

#include <QString>

// The title of the player's message boxes.
inline const QString kPlayerTitle = QStringLiteral("Velmora98");
