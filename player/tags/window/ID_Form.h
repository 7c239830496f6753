#pragma once

#include "player/tags/TagEditorView.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The tag editor's window: five boxes for the fields of the tag, "OK" and the default button
// "Save ID3". A small tool window that stays out of the task bar and is never modal: the
// player's other windows stay usable while it is up.
class ID_Form final : public QDialog, public TagEditorView {
    Q_OBJECT

public:
    explicit ID_Form(QWidget* parent = nullptr);
    ~ID_Form() override;

    void SetHandlers(std::function<void()> finish, std::function<void()> save) override;
    void Show() override;
    void BringToFront() override;
    void SetCaption(const QString& caption) override;
    void SetFields(const TagFields& fields) override;
    void SetCodePage(common::CodePage page) override;
    [[nodiscard]] TagFields Fields() const override;
    void Focus() override;

    // The dialog's own Escape and Enter handling stays; only the reject it would do is left
    // to the editor's logic.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Finish();

    QLineEdit* m_title = nullptr;
    QLineEdit* m_artist = nullptr;
    QLineEdit* m_album = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_comment = nullptr;
    QLabel* m_codePage = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_save = nullptr;
    std::function<void()> m_finish;
    std::function<void()> m_onSave;
};
