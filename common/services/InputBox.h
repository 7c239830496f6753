#pragma once

#include <QString>

#include <optional>

// A one-line question with OK and Cancel: the typed text, nothing on Cancel.
class InputBox {
public:
    virtual ~InputBox() = default;
    [[nodiscard]] virtual std::optional<QString> Ask(const QString& title, const QString& prompt,
                                                     const QString& initial) = 0;
};
