#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <utility>
#include <vector>

// The options the player gives libmpv before it starts it, in the order they are set. Video is
// drawn into the native window `videoWindow`; without one, or with nullOutput, no video window
// is made. nullOutput also sends the sound nowhere.
[[nodiscard]] std::vector<std::pair<QByteArray, QByteArray>> MpvOptions(bool nullOutput,
                                                                        quintptr videoWindow);
