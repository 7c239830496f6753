#pragma once

#include "common/CodePage.h"

#include <QLabel>

class CodePageMenu;
class SettingsStore;

// The active code page of tag text, shown in a window, so that its lines can be told from a
// command line's. The page is the suite's setting: the label shows it again each time its
// window comes to the front, since another program of the suite may have changed it, and at
// once when the user chooses a page in `menu`.
class CodePageLabel : public QLabel {
    Q_OBJECT

public:
    CodePageLabel(SettingsStore& settings, CodePageMenu& menu, QWidget* window,
                  QWidget* parent = nullptr);

    void SetPage(common::CodePage page);
    // What it shows for `page`, such as "Tags: Windows-1251".
    [[nodiscard]] static QString Text(common::CodePage page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettingsStore& m_settings;
};
