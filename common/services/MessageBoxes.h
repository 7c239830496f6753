#pragma once

#include <QString>

// Message boxes of the suite's windows, so that tests can read and answer them. A box waits
// until the user has answered it.
class MessageBoxes {
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };

    virtual ~MessageBoxes() = default;

    // One OK button.
    virtual void Show(Icon icon, const QString& title, const QString& text) = 0;
    // One OK button, without waiting: the call returns at once and the box stays until the user
    // closes it. For what the user should know while the program goes on.
    virtual void Notify(Icon icon, const QString& title, const QString& text) {
        Show(icon, title, text);
    }
    // Yes and No; true for Yes.
    [[nodiscard]] virtual bool AskYesNo(Icon icon, const QString& title, const QString& text) = 0;
    // One OK button and a check box captioned `offer`; true when the user ticked it. A box
    // that cannot offer it shows the text alone.
    [[nodiscard]] virtual bool ShowOffering(Icon icon, const QString& title, const QString& text,
                                            const QString& offer) {
        (void)offer;
        Show(icon, title, text);
        return false;
    }
    // One OK button and a "Details" button that shows `details`, one item a line.
    virtual void ShowWithDetails(Icon icon, const QString& title, const QString& text,
                                 const QString& details) {
        (void)details;
        Show(icon, title, text);
    }
    // Yes and No with No as the default button, for a Yes that cannot be taken back: a stray
    // Enter must not answer it.
    [[nodiscard]] virtual bool AskYesNoDefaultNo(Icon icon, const QString& title,
                                                 const QString& text) {
        return AskYesNo(icon, title, text);
    }
};
