#pragma once

#include "common/services/MessageBoxes.h"

#include <QList>

// Message boxes that only keep what they were asked to show; questions are answered No.
class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        Icon icon;
        QString title;
        QString text;
    };
    QList<Shown> shown;

    void Show(Icon icon, const QString& title, const QString& text) override {
        shown.append({icon, title, text});
    }
    [[nodiscard]] bool AskYesNo(Icon icon, const QString& title, const QString& text) override {
        shown.append({icon, title, text});
        return false;
    }
};
