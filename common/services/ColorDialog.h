#pragma once

#include <QtGlobal>

#include <optional>

// The colour chooser: the chosen colour as 0x00BBGGRR, nothing when the user cancels.
class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    [[nodiscard]] virtual std::optional<quint32> ChooseColor() = 0;
};
