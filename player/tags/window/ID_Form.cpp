/*
 * Builds the tag window and passes the user's answers to the callbacks given through SetHandlers.
 * The OK button, a close request and Escape end in Finish, which reports but never hides or
 * deletes the window; that is left to the owner of the view. The same window can therefore be
 * refilled for one file after another. The child widgets belong to the dialog through Qt's parent
 * links.
 */
#include "player/tags/window/ID_Form.h"

#include "common/desktop/CodePageLabel.h"
#include "common/desktop/WhiteOnBlack.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The length limit also applies to text set from code: QLineEdit cuts a longer string when it is
// set.
QLineEdit* Box(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1StringView(name));
    box->setMaxLength(maxLength);
    return box;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the title and the close button
// asked for here remain.
ID_Form::ID_Form(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ID_Form"));
    setWindowTitle(QStringLiteral("ID TAG:"));
    setModal(false);
    setPalette(WhiteOnBlack(palette()));
    setAutoFillBackground(true);

    m_title = Box(this, "Title", TagFields::kTitleLength);
    m_artist = Box(this, "Artist", TagFields::kArtistLength);
    m_album = Box(this, "Album", TagFields::kAlbumLength);
    m_year = Box(this, "Year", TagFields::kYearLength);
    m_comment = Box(this, "Comment", TagFields::kCommentLength);
    // Room for 30 characters of an average width, as the boxes hold no more.
    const int boxWidth = m_title->fontMetrics().averageCharWidth() * 32;

    auto* grid = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {{"Title:", m_title},
                                                       {"Artist:", m_artist},
                                                       {"Album:", m_album},
                                                       {"Year:", m_year},
                                                       {"Comment:", m_comment}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        box->setMinimumWidth(boxWidth);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command2"));
    m_save = new QPushButton(tr("Save ID3"), this);
    m_save->setObjectName(QStringLiteral("Command1"));
    // Enter in one of the text boxes presses this button.
    m_save->setDefault(true);
    // The player shows tag text only here, so the page it is read in shows here too.
    m_codePage = new QLabel(this);
    m_codePage->setObjectName(QStringLiteral("CodePageLabel"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_save);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_codePage, 0, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addLayout(buttons);
    // After the loop row is 5, the first free row below the five boxes in rows 0 to 4.
    grid->addLayout(bottom, row, 1);

    setLayout(grid);
    // The window follows the layout's size hint, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, [this] { Finish(); });
    // The callback is looked up at the click, so handlers may be set or replaced after
    // construction; before that a click does nothing.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (m_onSave) {
            m_onSave();
        }
    });
}

ID_Form::~ID_Form() = default;

void ID_Form::SetHandlers(std::function<void()> finish, std::function<void()> save) {
    m_finish = std::move(finish);
    m_onSave = std::move(save);
}

void ID_Form::Show() {
    show();
}

void ID_Form::BringToFront() {
    // Shown first, since raising or activating a hidden window brings nothing to the screen.
    show();
    raise();
    activateWindow();
}

void ID_Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void ID_Form::SetFields(const TagFields& fields) {
    m_title->setText(fields.title);
    m_artist->setText(fields.artist);
    m_album->setText(fields.album);
    m_year->setText(fields.year);
    m_comment->setText(fields.comment);
}

void ID_Form::SetCodePage(common::CodePage page) {
    m_codePage->setText(CodePageLabel::Text(page));
}

TagFields ID_Form::Fields() const {
    // Filled by position, in the member order of TagFields.
    return {m_title->text(), m_artist->text(), m_album->text(), m_year->text(), m_comment->text()};
}

void ID_Form::Focus() {
    activateWindow();
    // The focus goes to the dialog itself and not to a box, which is one of the places from which
    // keyReleaseEvent lets Escape finish.
    setFocus(Qt::OtherFocusReason);
}

void ID_Form::closeEvent(QCloseEvent* event) {
    // The window goes only when the editor's logic unloads it; a close request by the user
    // finishes the file, as "OK" does.
    event->ignore();
    Finish();
}

void ID_Form::keyReleaseEvent(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    // Escape finishes only when no child has the focus or "Save ID3" has it. Otherwise the key
    // goes to QDialog, whose reject is overridden to do nothing, so Escape while typing does not
    // discard the text.
    if (event->key() == Qt::Key_Escape && (focus == nullptr || focus == this || focus == m_save)) {
        Finish();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

void ID_Form::Finish() {
    if (m_finish) {
        m_finish();
    }
}
